// Reaching an entity's fields and methods the way a plug-in does: by the game's data
// description map and by virtual-table slot, without the game's headers.
#pragma once

#include <string.h>

#include "engine/vphysics_interface.h"
#include "entity_slots.h"
#include "game/datamap.h"
#include "mathlib/vector.h"
#include "member_call.h"

namespace entity_access
{
// The field's offset from the start of the object `map` describes: through embedded members
// (their own offset plus the field's) and base maps, names compared without case; placeholder
// entries describe nothing. -1 when the chain lacks the field.
int FindOffset(const datamap_t *map, const char *name);

inline datamap_t *DataMapOf(void *entity)
{
    return member_call::CallSlot<datamap_t *>(entity, kSlots.getDataDescMap);
}

// Null when the entity's map chain lacks the field.
inline unsigned char *FieldOf(void *entity, const char *name)
{
    const int offset = FindOffset(DataMapOf(entity), name);
    return offset > 0 ? static_cast<unsigned char *>(entity) + offset : nullptr;
}

template <class T> bool Write(void *entity, const char *name, T value)
{
    unsigned char *at = FieldOf(entity, name);
    if (at)
        memcpy(at, &value, sizeof(value));
    return at != nullptr;
}

template <class T> T Read(void *entity, const char *name)
{
    T value{};
    if (unsigned char *at = FieldOf(entity, name))
        memcpy(&value, at, sizeof(value));
    return value;
}

inline IPhysicsObject *PhysicsObjectOf(void *entity)
{
    return Read<IPhysicsObject *>(entity, "m_pPhysicsObject");
}

inline void Teleport(void *entity, const Vector *origin, const QAngle *angles, const Vector *velocity)
{
    member_call::CallSlot<void>(entity, kSlots.teleport, origin, angles, velocity);
}
} // namespace entity_access
