// Building blocks of the classes' data description maps. Offsets are the members' own, from
// the start of the described class (for an embedded member's map: from the start of that
// member), as the compiler lays the class out for the build at hand.
#pragma once

#include <stddef.h>

#include "game/datamap.h"

#define DATA_FIELD(type, Class, member) DATA_ARRAY(type, Class, member, 1)

#define DATA_ARRAY(type, Class, member, count)                                                    \
    {                                                                                             \
        type, #member, {static_cast<int>(offsetof(Class, member))}, count, nullptr           \
    }

// A member object whose own map describes its fields.
#define DATA_EMBEDDED(Class, member, MemberClass)                                                 \
    {                                                                                             \
        FIELD_EMBEDDED, #member, {static_cast<int>(offsetof(Class, member))}, 1,             \
            &MemberClass::s_DataMap                                                               \
    }

// An entry that describes no data; readers skip it.
#define DATA_PLACEHOLDER(name)                                                                    \
    {                                                                                             \
        FIELD_VOID, name, {0}, 0, nullptr                                                   \
    }

#define DATA_FIELD_COUNT(fields) static_cast<int>(sizeof(fields) / sizeof((fields)[0]))
