// The grab commands, run once the issuer has passed the command's access test. Each acts on
// the issuer's own record; only the freeze pair touches an entity itself, and only grab_help
// prints.
#include "grab/grab_commands.h"

#include "core/quorvel_plugin.h"
#include "engine/eiface.h"
#include "engine/vphysics_interface.h"
#include "gameaccess/physics_class.h"
#include "gameaccess/vfuncs.h"
#include "grab/hold_distance.h"
#include "services/command_arguments.h"
#include "tier1/strtools.h"

namespace
{
const int kDistanceStep = 32;
const int kPhysCannonDistance = 192;

int ClientIndexOf(edict_t *player)
{
    return g_QuorvelPlugin.engine->IndexOfEdict(player);
}

GrabInfo *RecordOf(edict_t *player)
{
    return GrabRecordOf(ClientIndexOf(player));
}

// The prop of the issuer's last accepted grab, held or not; null when it is gone (another on
// its edict is not it) or no prop.
CBaseEntity *RecordedProp(edict_t *player)
{
    GrabInfo *record = RecordOf(player);
    edict_t *target = record ? GrabbedEdict(*record) : nullptr;
    if (!target || !IsPhysicsClass(target->GetClassName()))
        return nullptr;
    return VFuncs::EntityOfEdict(target);
}

void MoveHoldPoint(edict_t *player, int change)
{
    if (GrabInfo *record = RecordOf(player))
        record->distance = MoveDistance(record->distance, change);
}

// Carried out at the record's next update while it holds something; dropped by the next grab.
void RequestThrow(edict_t *player)
{
    if (GrabInfo *record = RecordOf(player))
        record->shoot = true;
}
} // namespace

void Cmd_PGrab(edict_t *issuer, const CommandArguments &)
{
    g_QuorvelPlugin.StartGrab(issuer);
}

void Cmd_MGrab(edict_t *issuer, const CommandArguments &)
{
    g_QuorvelPlugin.StopGrab(ClientIndexOf(issuer));
}

void Cmd_GrabToggle(edict_t *issuer, const CommandArguments &args)
{
    GrabInfo *record = RecordOf(issuer);
    if (!record)
        return;
    if (record->grabbing)
    {
        g_QuorvelPlugin.StopGrab(ClientIndexOf(issuer));
        return;
    }
    if (V_atoi(args.Arg(1)) == 1)
        record->alignAngles = true;
    g_QuorvelPlugin.StartGrab(issuer);
}

void Cmd_GrabForward(edict_t *issuer, const CommandArguments &)
{
    MoveHoldPoint(issuer, kDistanceStep);
}

void Cmd_GrabReverse(edict_t *issuer, const CommandArguments &)
{
    MoveHoldPoint(issuer, -kDistanceStep);
}

void Cmd_GrabShoot(edict_t *issuer, const CommandArguments &)
{
    RequestThrow(issuer);
}

void Cmd_GrabHelp(edict_t *issuer, const CommandArguments &)
{
    g_QuorvelPlugin.engine->ClientPrintf(issuer, CommandUsage());
}

// A frozen prop stays frozen after a release, which leaves motion alone.
void Cmd_GrabFreeze(edict_t *issuer, const CommandArguments &)
{
    CBaseEntity *prop = RecordedProp(issuer);
    if (!prop)
        return;
    if (IPhysicsObject *physics = VFuncs::UTIL_GetPhysicsObject(prop))
        physics->EnableMotion(false);
    const Vector still;
    VFuncs::Teleport(prop, nullptr, nullptr, &still);
}

void Cmd_GrabUnFreeze(edict_t *issuer, const CommandArguments &)
{
    CBaseEntity *prop = RecordedProp(issuer);
    IPhysicsObject *physics = prop ? VFuncs::UTIL_GetPhysicsObject(prop) : nullptr;
    if (physics)
        physics->EnableMotion(true);
}

// Bound to one key: hold at a fixed distance while it is down, throw when it is let go.
void Cmd_PPhysCannon(edict_t *issuer, const CommandArguments &)
{
    g_QuorvelPlugin.StartGrab(issuer);
    if (GrabInfo *record = RecordOf(issuer))
        record->distance = kPhysCannonDistance;
}

void Cmd_MPhysCannon(edict_t *issuer, const CommandArguments &)
{
    RequestThrow(issuer);
}
