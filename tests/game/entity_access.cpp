/*
 * Searches a chain of data description maps for a named field and returns its byte offset, going
 * through embedded members recursively before it turns to the base map.
 */
#include "entity_access.h"

#include <ctype.h>

namespace entity_access
{
namespace
{
bool SameName(const char *a, const char *b)
{
    for (; *a && *b; ++a, ++b)
        if (tolower(static_cast<unsigned char>(*a)) != tolower(static_cast<unsigned char>(*b)))
            return false;
    // Equal only when both texts end together, so a mere prefix does not match.
    return *a == *b;
}
} // namespace

int FindOffset(const datamap_t *map, const char *name)
{
    for (; map; map = map->baseMap)
    {
        for (int i = 0; i < map->dataNumFields; ++i)
        {
            const typedescription_t &field = map->dataDesc[i];
            if (field.fieldType == FIELD_VOID)
                continue;
            if (field.fieldType == FIELD_EMBEDDED)
            {
                // The inner offset counts from the member's start: 8 inside a member at 100 gives
                // 108.
                const int inner = FindOffset(field.td, name);
                if (inner >= 0)
                    return field.fieldOffset[TD_OFFSET_NORMAL] + inner;
            }
            if (SameName(field.fieldName, name))
                return field.fieldOffset[TD_OFFSET_NORMAL];
        }
    }
    return -1;
}
} // namespace entity_access
