// Entity fields read and written at the offsets the game's data description maps give.
#include <string.h>

#include "engine/edict.h"
#include "gameaccess/vfuncs.h"
#include "metamod/ISmmPlugin.h"
#include "services/plugin_services.h"
#include "tier1/strtools.h"

namespace
{
// One accessor's field. `offset` is 0 until a look-up finds the field, then kept for the life
// of the process and used for every class: the game keeps each of these fields in a base
// class that all entities having it share.
struct CachedField
{
    const char *name;
    int offset;
};

// Separate caches even where two accessors name the same field.
CachedField gravityField = {"m_flGravity", 0};
CachedField physicsObjectField = {"m_pPhysicsObject", 0};
CachedField collisionGroupField = {"m_CollisionGroup", 0};
CachedField moveTypeField = {"m_MoveType", 0};
CachedField moveCollideField = {"m_MoveCollide", 0};
CachedField solidTypeField = {"m_nSolidType", 0};
CachedField setPhysicsAttackerField = {"m_hPhysicsAttacker", 0};
CachedField getPhysicsAttackerField = {"m_hPhysicsAttacker", 0};
CachedField physicsInfluenceTimeField = {"m_flLastPhysicsInfluenceTime", 0};
CachedField modelNameField = {"m_ModelName", 0};
CachedField vehicleTypeField = {"m_nVehicleType", 0};
#if !defined(_WIN32)
CachedField solidFlagsField = {"m_usSolidFlags", 0};
CachedField vehiclePhysicsField = {"m_VehiclePhysics", 0};
CachedField viewModelIndexField = {"m_nViewModelIndex", 0};
CachedField worldModelIndexField = {"m_iWorldModelIndex", 0};
CachedField activeWeaponField = {"m_hActiveWeapon", 0};
CachedField impactEnergyScaleField = {"m_impactEnergyScale", 0};
CachedField healthField = {"m_iHealth", 0};
#endif

int OffsetIn(CBaseEntity *entity, CachedField &field)
{
    if (field.offset == 0)
        field.offset = VFuncs::UTIL_FindOffsetDMap(VFuncs::GetDataDescMap(entity), field.name);
    return field.offset;
}

// Fields are copied byte-wise: the game decides their alignment, not this code.
template <typename T>
void Store(CBaseEntity *entity, int offset, T value)
{
    memcpy(reinterpret_cast<char *>(entity) + offset, &value, sizeof value);
}

template <typename T>
bool Write(CBaseEntity *entity, CachedField &field, T value)
{
    const int offset = OffsetIn(entity, field);
    if (offset == 0)
        return false;
    Store(entity, offset, value);
    return true;
}

// T's zero value while the field is unknown (for a handle: no entity).
template <typename T>
T Read(CBaseEntity *entity, CachedField &field)
{
    T value{};
    const int offset = OffsetIn(entity, field);
    if (offset != 0)
        memcpy(&value, reinterpret_cast<const char *>(entity) + offset, sizeof value);
    return value;
}

} // namespace

void VFuncs::SetGravity(CBaseEntity *entity, float gravity)
{
    Write(entity, gravityField, gravity);
}

IPhysicsObject *VFuncs::UTIL_GetPhysicsObject(CBaseEntity *entity)
{
    return Read<IPhysicsObject *>(entity, physicsObjectField);
}

bool VFuncs::SetCollisionGroup(CBaseEntity *entity, Collision_Group_t group)
{
    return Write(entity, collisionGroupField, static_cast<int32_t>(group));
}

bool VFuncs::SetMoveType(CBaseEntity *entity, MoveType_t moveType)
{
    return Write(entity, moveTypeField, static_cast<uint8_t>(moveType));
}

bool VFuncs::SetMoveCollide(CBaseEntity *entity, MoveCollide_t moveCollide)
{
    return Write(entity, moveCollideField, static_cast<uint8_t>(moveCollide));
}

bool VFuncs::SetSolid(CBaseEntity *entity, SolidType_t solidType)
{
    return Write(entity, solidTypeField, static_cast<uint8_t>(solidType));
}

void VFuncs::SetPhysicsAttacker(CBaseEntity *entity, CBaseEntity *attacker)
{
    const int offset = OffsetIn(entity, setPhysicsAttackerField);
    if (offset == 0)
        return;
    // The attacker's own reference handle, as its edict's networkable part reports it. An
    // attacker without an edict has none: the field is left alone rather than read through null.
    edict_t *attackerEdict = EdictOfEntity(attacker);
    IServerNetworkable *networkable = attackerEdict ? attackerEdict->GetNetworkable() : nullptr;
    if (!networkable)
        return;
    const uint32_t handle = static_cast<uint32_t>(networkable->GetEntityHandle()->GetRefHandle().Value());
    Store(entity, offset, handle);
}

CBaseEntity *VFuncs::GetPhysicsAttacker(CBaseEntity *entity)
{
    return EntityOfHandle(Read<uint32_t>(entity, getPhysicsAttackerField));
}

void VFuncs::SetLastPhysicsInfluenceTime(CBaseEntity *entity, float time)
{
    Write(entity, physicsInfluenceTimeField, time);
}

const char *VFuncs::GetModelName(CBaseEntity *entity)
{
    return Read<const char *>(entity, modelNameField);
}

void VFuncs::SetVehicleType(CPropVehicleDriveable *vehicle, unsigned int vehicleType)
{
    Write(vehicle, vehicleTypeField, static_cast<uint32_t>(vehicleType));
}

#if !defined(_WIN32)
bool VFuncs::SetSolidFlags(CBaseEntity *entity, int solidFlags)
{
    return Write(entity, solidFlagsField, static_cast<uint16_t>(solidFlags));
}

void *VFuncs::UTIL_GetVehiclePhysics(CPropVehicleDriveable *vehicle)
{
    return Read<void *>(vehicle, vehiclePhysicsField);
}

void VFuncs::SetWeaponViewModelIndex(CBaseEntity *weapon, int modelIndex)
{
    // Both offsets come from one map, so they are refreshed together.
    if (viewModelIndexField.offset == 0 || worldModelIndexField.offset == 0)
    {
        if (datamap_t *map = GetDataDescMap(weapon))
        {
            viewModelIndexField.offset = UTIL_FindOffsetDMap(map, viewModelIndexField.name);
            worldModelIndexField.offset = UTIL_FindOffsetDMap(map, worldModelIndexField.name);
        }
    }
    char line[255];
    V_snprintf(line, sizeof line, "[DEBUG] m_nViewModelIndex Offset = %d | m_iWorldModelIndex Offset = %d\n",
               viewModelIndexField.offset, worldModelIndexField.offset);
    g_Services.host->ConPrintf("%s", line);
    if (viewModelIndexField.offset != 0)
        Store(weapon, viewModelIndexField.offset, static_cast<int32_t>(modelIndex));
    if (worldModelIndexField.offset != 0)
        Store(weapon, worldModelIndexField.offset, static_cast<int32_t>(modelIndex));
}

CBaseEntity *VFuncs::GetPlayerActiveWeapon(CBaseEntity *player)
{
    return EntityOfHandle(Read<uint32_t>(player, activeWeaponField));
}

void VFuncs::SetDamageScale(CBaseEntity *entity, float scale)
{
    Write(entity, impactEnergyScaleField, scale);
}

void VFuncs::SetHealth(CBaseEntity *entity, int health)
{
    Write(entity, healthField, static_cast<int32_t>(health));
}
#endif
