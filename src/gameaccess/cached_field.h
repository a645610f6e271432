// An entity field reached through the cached offset of one accessor (vfuncs.h), and the
// reads and writes every accessor shares.
#pragma once

#include <string.h>

#include "gameaccess/vfuncs.h"

// One accessor's field. `offset` is 0 until a look-up finds the field, then kept for the life
// of the process and used for every class: the game keeps each of these fields in a base
// class that all entities having it share.
struct CachedField
{
    const char *name;
    int offset;
};

inline int OffsetIn(CBaseEntity *entity, CachedField &field)
{
    if (field.offset == 0)
        field.offset = VFuncs::UTIL_FindOffsetDMap(VFuncs::GetDataDescMap(entity), field.name);
    return field.offset;
}

// Fields are copied byte-wise: the game decides their alignment, not this code.
template <typename T>
void StoreAt(CBaseEntity *entity, int offset, T value)
{
    memcpy(reinterpret_cast<char *>(entity) + offset, &value, sizeof value);
}

template <typename T>
bool WriteField(CBaseEntity *entity, CachedField &field, T value)
{
    const int offset = OffsetIn(entity, field);
    if (offset == 0)
        return false;
    StoreAt(entity, offset, value);
    return true;
}

// T's zero value while the field is unknown (for a handle: no entity).
template <typename T>
T ReadField(CBaseEntity *entity, CachedField &field)
{
    T value{};
    const int offset = OffsetIn(entity, field);
    if (offset != 0)
        memcpy(&value, reinterpret_cast<const char *>(entity) + offset, sizeof value);
    return value;
}
