// Building blocks of the classes' data description maps. Offsets are the members' own, from
// the start of the described class (for an embedded member's map: from the start of that
// member), as the compiler lays the class out for the build at hand. The entries fill the
// record as the game's do: the save flag set, no packed offset, no operations of their own.
#pragma once

#include <stddef.h>

#include "game/datamap.h"

// A described field's save flag.
#define DATA_SAVED 0x0002

#define DATA_FIELD(type, Class, member) DATA_ARRAY(type, Class, member, 1)

#define DATA_ARRAY(type, Class, member, count)                                                    \
    {                                                                                             \
        type, #member, {static_cast<int>(offsetof(Class, member)), 0}, count, DATA_SAVED, nullptr, \
            nullptr, {}, nullptr, static_cast<int>(sizeof(Class::member)), nullptr, 0, 0.0f       \
    }

// A member object whose own map describes its fields.
#define DATA_EMBEDDED(Class, member, MemberClass)                                                 \
    {                                                                                             \
        FIELD_EMBEDDED, #member, {static_cast<int>(offsetof(Class, member)), 0}, 1, DATA_SAVED,   \
            nullptr, nullptr, {}, &MemberClass::s_DataMap, static_cast<int>(sizeof(Class::member)), \
            nullptr, 0, 0.0f                                                                      \
    }

// An entry that describes no data; readers skip it.
#define DATA_PLACEHOLDER(name)                                                                    \
    {                                                                                             \
        FIELD_VOID, name, {0, 0}, 0, 0, nullptr, nullptr, {}, nullptr, 0, nullptr, 0, 0.0f      \
    }

#define DATA_FIELD_COUNT(fields) static_cast<int>(sizeof(fields) / sizeof((fields)[0]))

// A class's map: its fields, its name, its base class's map (or null). The game works out the
// chains' check and the packed offsets when it first saves, which this one never does.
#define DATA_MAP(fields, className, baseMap)                                                     \
    {                                                                                             \
        fields, DATA_FIELD_COUNT(fields), className, baseMap, false, false, 0                     \
    }
