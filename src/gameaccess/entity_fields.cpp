// Entity fields read and written at the offsets the game's data description maps give.
#include "engine/edict.h"
#include "gameaccess/cached_field.h"
#include "gameaccess/vfuncs.h"

namespace
{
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
CachedField entityFlagsField = {"m_iEFlags", 0};
} // namespace

// The result of WriteField is dropped, so a caller is not told when the entity's map lacks the
// field and nothing was written.
void VFuncs::SetGravity(CBaseEntity *entity, float gravity)
{
    WriteField(entity, gravityField, gravity);
}

IPhysicsObject *VFuncs::UTIL_GetPhysicsObject(CBaseEntity *entity)
{
    return ReadField<IPhysicsObject *>(entity, physicsObjectField);
}

// Written as four bytes, unlike the three setters below: the width of the cast is the number of
// bytes StoreAt copies into the entity.
bool VFuncs::SetCollisionGroup(CBaseEntity *entity, Collision_Group_t group)
{
    return WriteField(entity, collisionGroupField, static_cast<int32_t>(group));
}

bool VFuncs::SetMoveType(CBaseEntity *entity, MoveType_t moveType)
{
    // The enum is int-based, so without the cast to one byte the copy would be four bytes long and
    // overwrite the three that follow the field.
    return WriteField(entity, moveTypeField, static_cast<uint8_t>(moveType));
}

bool VFuncs::SetMoveCollide(CBaseEntity *entity, MoveCollide_t moveCollide)
{
    return WriteField(entity, moveCollideField, static_cast<uint8_t>(moveCollide));
}

bool VFuncs::SetSolid(CBaseEntity *entity, SolidType_t solidType)
{
    return WriteField(entity, solidTypeField, static_cast<uint8_t>(solidType));
}

// A null attacker does not clear the field: EdictOfEntity gives null for it, and the function
// returns before the write.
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
    const uint32_t handle = static_cast<uint32_t>(networkable->GetEntityHandle()->GetRefEHandle().ToInt());
    StoreAt(entity, offset, handle);
}

CBaseEntity *VFuncs::GetPhysicsAttacker(CBaseEntity *entity)
{
    // An unknown field reads as handle 0, whose entry index is 0, so EntityOfHandle answers null
    // without asking the engine.
    return EntityOfHandle(ReadField<uint32_t>(entity, getPhysicsAttackerField));
}

void VFuncs::SetLastPhysicsInfluenceTime(CBaseEntity *entity, float time)
{
    WriteField(entity, physicsInfluenceTimeField, time);
}

const char *VFuncs::GetModelName(CBaseEntity *entity)
{
    // The field's bytes are taken as a character pointer; the text itself is not copied, and the
    // result is null while the field is unknown.
    return ReadField<const char *>(entity, modelNameField);
}

void VFuncs::SetVehicleType(CPropVehicleDriveable *vehicle, unsigned int vehicleType)
{
    WriteField(vehicle, vehicleTypeField, static_cast<uint32_t>(vehicleType));
}

bool VFuncs::IsMarkedForDeletion(CBaseEntity *entity)
{
    // Tests bit 0 alone: flags of 5 give true, flags of 4 give false. An unknown field reads as 0,
    // so the entity then counts as not marked.
    return (ReadField<int32_t>(entity, entityFlagsField) & EFL_KILLME) != 0;
}
