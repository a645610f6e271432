// The game's entity methods, called by their slots in the targeted game build.
#include "gameaccess/class_result_call.h"
#include "gameaccess/entity_layout.h"
#include "gameaccess/vfuncs.h"
#include "gameaccess/virtual_call.h"

datamap_t *VFuncs::GetDataDescMap(CBaseEntity *entity)
{
    // OffsetIn comes through here whenever a field's offset is not cached yet, so a wrong slot
    // number would break the field accessors as well as this method.
    return VirtualMethod<datamap_t *()>::Call(entity, EntitySlots::GetDataDescMap.Current());
}

Vector VFuncs::EyePosition(CBasePlayer *player)
{
    // Vector is a class returned by value, which the two platforms' compilers hand back
    // differently; a plain VirtualMethod call would not fit the Windows game.
    return ClassResultMethod<Vector()>::Call(player, EntitySlots::EyePosition.Current());
}

const QAngle &VFuncs::EyeAngles(CBaseEntity *entity)
{
    // A reference comes back as a plain address, so this call needs no ClassResultMethod, unlike
    // EyePosition.
    return VirtualMethod<const QAngle &()>::Call(entity, EntitySlots::EyeAngles.Current());
}

void VFuncs::Teleport(CBaseEntity *entity, const Vector *origin, const QAngle *angles, const Vector *velocity)
{
    // The signature is spelled out by hand and must agree with the game's method, since a call by
    // slot number gets no check from the compiler.
    VirtualMethod<void(const Vector *, const QAngle *, const Vector *)>::Call(
        entity, EntitySlots::Teleport.Current(), origin, angles, velocity);
}

bool VFuncs::KeyValue(CBaseEntity *entity, const char *key, const char *value)
{
    return VirtualMethod<bool(const char *, const char *)>::Call(entity, EntitySlots::KeyValue.Current(), key, value);
}

void VFuncs::SetModel(CBaseEntity *entity, const char *model)
{
    VirtualMethod<void(const char *)>::Call(entity, EntitySlots::SetModel.Current(), model);
}

bool VFuncs::CreateVPhysics(CBaseEntity *entity)
{
    return VirtualMethod<bool()>::Call(entity, EntitySlots::CreateVPhysics.Current());
}

void VFuncs::Activate(CBaseEntity *entity)
{
    VirtualMethod<void()>::Call(entity, EntitySlots::Activate.Current());
}

void VFuncs::Spawn(CBaseEntity *entity)
{
    VirtualMethod<void()>::Call(entity, EntitySlots::Spawn.Current());
}
