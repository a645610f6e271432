// The spawn commands: props from the model list in front of the issuer, the list itself, and a
// test vehicle or an entity of any class. Replies go to the issuer's console only.
#include "spawn/spawn_commands.h"

#include <string.h>

#include "config/model_list.h"
#include "config/options.h"
#include "core/quorvel_plugin.h"
#include "engine/eiface.h"
#include "engine/vphysics_interface.h"
#include "gameaccess/entity_enums.h"
#include "gameaccess/vfuncs.h"
#include "mathlib/mathlib.h"
#include "services/command_arguments.h"
#include "services/plugin_services.h"
#include "spawn/model_selection.h"
#include "spawn/spawn_ownership.h"
#include "tier1/strtools.h"

namespace
{
const char kVehicleClass[] = "prop_vehicle_driveable";

// 128 units along the issuer's view, in single precision: the distance first, then the sum.
Vector SpawnPoint(edict_t *issuer)
{
    CBaseEntity *entity = VFuncs::EntityOfEdict(issuer);
    const Vector eyes = VFuncs::EyePosition(static_cast<CBasePlayer *>(entity));
    Vector forward;
    AngleVectors(VFuncs::EyeAngles(entity), &forward);
    const Vector ahead = forward * 128.0f;
    return Vector(eyes.x + ahead.x, eyes.y + ahead.y, eyes.z + ahead.z);
}

void Reply(edict_t *issuer, const char *text)
{
    g_Services.engine->ClientPrintf(issuer, text);
}

// The vehicle the test spawn builds: the game ships no such model or script, and still makes
// the entity.
struct VehicleKey
{
    const char *key;
    const char *value;
};
const VehicleKey kVehicleKeys[] = {
    {"model", "models/hoggm/hoggm.mdl"},
    {"solid", "6"},
    {"vehiclescript", "scripts/hog.txt"},
    {"spawnflags", "256"},
    {"VehicleLocked", "0"},
    {"actionScale", "1"},
    {"screenspacefade", "0"},
    {"fadescale", "1"},
    {"fademindist", "-1"},
};

CBaseEntity *SpawnVehicle(const char *model, Vector *origin)
{
    CBaseEntity *vehicle = g_QuorvelPlugin.sigsym.CreateEntityByName(kVehicleClass, -1);
    if (!vehicle)
        return nullptr;
    CPropVehicleDriveable *driveable = static_cast<CPropVehicleDriveable *>(vehicle);
    VFuncs::SetModel(vehicle, model);
    VFuncs::SetVehicleType(driveable, VEHICLE_TYPE_CAR_WHEELS);
    VFuncs::SetCollisionGroup(vehicle, COLLISION_GROUP_VEHICLE);
    for (const VehicleKey &key : kVehicleKeys)
        VFuncs::KeyValue(vehicle, key.key, key.value);
    VFuncs::Teleport(vehicle, origin, nullptr, nullptr);
    VFuncs::Spawn(vehicle);
    VFuncs::Activate(vehicle);
    return vehicle;
}

// Whether the issuer already has as many entities of his spawning in the map as the
// configuration's limit for one player allows; he is told so, with the limit.
bool AtOwnLimit(edict_t *issuer)
{
    if (optMaxSpawnsPerPlayer <= 0 || SpawnsInMap(issuer) < optMaxSpawnsPerPlayer)
        return false;
    char line[96];
    V_snprintf(line, sizeof line, "Error: Unable to spawn entity.  You have reached your limit of %d props.\n",
               optMaxSpawnsPerPlayer);
    Reply(issuer, line);
    return true;
}
} // namespace

void Cmd_GrabSpawn(edict_t *issuer, const CommandArguments &args)
{
    const char *selector = args.Arg(1);
    const char *mass = args.Arg(2);
    // The limit comes first: a bad selector at the limit still hears of the limit.
    if (g_Services.engine->GetEntityCount() >= optMaxEntityCount)
    {
        Reply(issuer, "Error: Unable to spawn entity.  Map entity limit exceeded.\n");
        return;
    }
    if (AtOwnLimit(issuer))
        return;
    const int index = SelectModel(selector);
    if (!IsValidModel(index))
    {
        Reply(issuer, "Error: Specified model index is out of range.\n");
        return;
    }
    Vector origin = SpawnPoint(issuer);
    CBaseEntity *prop =
        g_QuorvelPlugin.sigsym.SpawnPhysicsProp(models[index].path, &origin, nullptr, nullptr, false, "prop_physics");
    if (!prop)
        return;
    RecordSpawn(issuer, prop);
    // 1 or less, or no number at all, leaves the mass the model gives.
    const int newMass = V_atoi(mass);
    if (*mass && newMass > 1)
    {
        if (IPhysicsObject *physics = VFuncs::UTIL_GetPhysicsObject(prop))
            physics->SetMass(static_cast<float>(newMass));
    }
}

void Cmd_GrabSpawnList(edict_t *issuer, const CommandArguments &args)
{
    const char *filter = args.Arg(1);
    for (int i = 0; i < modelcount; ++i)
    {
        if (*filter && !strstr(models[i].name, filter))
            continue;
        char line[192]; // a longer line is cut
        V_snprintf(line, sizeof line, "%d\t%-16s\t%s\n", i, models[i].name, models[i].path);
        Reply(issuer, line);
    }
}

// No entity limit and no mass: a tool for letter a only. A player's own limit, though, counts
// whatever he made.
void Cmd_GrabTestSpawn(edict_t *issuer, const CommandArguments &args)
{
    if (AtOwnLimit(issuer))
        return;
    const int index = SelectModel(args.Arg(1));
    const char *className = args.Arg(2);
    Vector origin = SpawnPoint(issuer);
    if (!IsValidModel(index) || strlen(className) < 2)
    {
        Reply(issuer, "Error: Specified model index is out of range or invalid classname.\n");
        return;
    }
    CBaseEntity *made = V_stricmp(className, kVehicleClass) == 0
                            ? SpawnVehicle(models[index].path, &origin)
                            : g_QuorvelPlugin.sigsym.SpawnPhysicsProp(models[index].path, &origin, nullptr, nullptr,
                                                                      false, className);
    RecordSpawn(issuer, made);
}
