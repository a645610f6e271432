// Finding an entity field by name in the game's data description maps.
#include "game/datamap.h"
#include "gameaccess/vfuncs.h"
#include "tier1/strtools.h"

namespace
{
// The first field called `name` in `map` and its base maps, in the search order of vfuncs.h.
// `offset` receives its offset from the start of the object `map` describes: an embedded
// member's map counts from the member's start, so the member's own offset is added.
typedescription_t *FindField(const char *name, datamap_t *map, int &offset)
{
    for (; map; map = map->baseMap)
    {
        for (int i = 0; i < map->dataNumFields; ++i)
        {
            typedescription_t &field = map->dataDesc[i];
            if (field.fieldType == FIELD_VOID)
                continue;
            if (field.fieldType == FIELD_EMBEDDED)
            {
                int offsetInMember = 0;
                if (typedescription_t *nested = FindField(name, field.td, offsetInMember))
                {
                    offset = field.fieldOffset[TD_OFFSET_NORMAL] + offsetInMember;
                    return nested;
                }
            }
            if (V_stricmp(field.fieldName, name) == 0)
            {
                offset = field.fieldOffset[TD_OFFSET_NORMAL];
                return &field;
            }
        }
    }
    return nullptr;
}
} // namespace

typedescription_t *VFuncs::UTIL_FindFieldByName(const char *name, datamap_t *map)
{
    int offset = 0;
    return FindField(name, map, offset);
}

int VFuncs::UTIL_FindOffsetDMap(datamap_t *map, const char *name)
{
    int offset = 0;
    return FindField(name, map, offset) ? offset : 0;
}
