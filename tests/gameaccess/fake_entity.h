// An object shaped like a game entity as far as the access layer looks at one: a virtual
// table whose GetDataDescMap slot answers the object's own map, then plain bytes where the
// map places its fields. Lets a test choose each class's map freely.
#pragma once

#include <stddef.h>
#include <string.h>

#include "engine/edict.h"
#include "game/datamap.h"
#include "gameaccess/entity_layout.h"
#include "gameaccess/vfuncs.h"

struct FakeEntity
{
    static const unsigned char kUntouched = 0xAA;

    explicit FakeEntity(datamap_t *classMap) : vtable(Table()), map(classMap)
    {
        memset(bytes, kUntouched, sizeof bytes);
    }

    // Reached only through the table, by the access layer's slot call.
    datamap_t *GetDataDescMap()
    {
        ++mapCalls;
        return map;
    }

    CBaseEntity *Entity() { return reinterpret_cast<CBaseEntity *>(this); }

    // Offset of `bytes[i]` from the object's start, for the maps' field descriptions.
    static int At(int i) { return static_cast<int>(offsetof(FakeEntity, bytes)) + i; }
    unsigned char *Byte(int offset) { return reinterpret_cast<unsigned char *>(this) + offset; }

    template <typename T>
    T Read(int offset)
    {
        T value;
        memcpy(&value, Byte(offset), sizeof value);
        return value;
    }
    template <typename T>
    void Write(int offset, T value)
    {
        memcpy(Byte(offset), &value, sizeof value);
    }

    // Bytes from `offset` on that no write has changed.
    int UntouchedFrom(int offset, int count)
    {
        int n = 0;
        while (n < count && Byte(offset)[n] == kUntouched)
            ++n;
        return n;
    }

    void *const *vtable; // first, where the game's objects keep theirs
    datamap_t *map;
    int mapCalls = 0;
    unsigned char bytes[kEntityEdictOffset + 16];

private:
    static void *const *Table()
    {
        static void *table[EntitySlots::GetDataDescMap.Current() + 1];
        // The first word of a member function pointer is the code address (Itanium ABI).
        datamap_t *(FakeEntity::*method)() = &FakeEntity::GetDataDescMap;
        memcpy(&table[EntitySlots::GetDataDescMap.Current()], &method, sizeof(void *));
        return table;
    }
};

// A one-field class map.
struct OneFieldMap
{
    OneFieldMap(const char *name, int offset)
    {
        field.fieldType = FIELD_INTEGER;
        field.fieldName = name;
        field.fieldOffset[TD_OFFSET_NORMAL] = offset;
        map.dataDesc = &field;
        map.dataNumFields = 1;
    }
    typedescription_t field = {};
    datamap_t map = {};
};
