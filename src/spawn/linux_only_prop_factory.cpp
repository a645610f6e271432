// The prop factory's operation that only the Linux deliverable offers; nothing calls it.
#include "gameaccess/cached_field.h"
#include "gameaccess/entity_enums.h"
#include "gameaccess/sigsym.h"
#include "gameaccess/vfuncs.h"

namespace
{
// The game's NPC state for a creature that follows a script.
const int kNpcStateScript = 3;
} // namespace

CBaseEntity *CSigSym::SpawnMonster(const char *model, Vector *origin)
{
    CBaseEntity *monster = CreateEntityByName("monster_generic", -1);
    if (!monster)
        return nullptr;
    VFuncs::SetModel(monster, model);
    VFuncs::Teleport(monster, origin, nullptr, nullptr);
    VFuncs::SetSolid(monster, SOLID_VPHYSICS);
    VFuncs::CreateVPhysics(monster);
    // Looked up afresh at every call: only this operation writes the field.
    if (datamap_t *map = VFuncs::GetDataDescMap(monster))
    {
        const int offset = VFuncs::UTIL_FindOffsetDMap(map, "m_NPCState");
        if (offset != 0)
            StoreAt(monster, offset, kNpcStateScript);
    }
    return monster;
}
