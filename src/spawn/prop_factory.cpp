// Entities made and removed through the game's own functions (the resolver's pointers), and
// a physics prop assembled by calls and field writes the game would make itself. The prop is
// never spawned or activated: these steps are its whole set-up.
#include "engine/edict.h"
#include "gameaccess/entity_enums.h"
#include "gameaccess/sigsym.h"
#include "gameaccess/vfuncs.h"

namespace
{
// The edict state bits the game sets for a prop that has just changed whole.
const int kNewPropEdictFlags = FL_EDICT_CHANGED | FL_EDICT_DIRTY_PVS_INFORMATION | FL_FULL_EDICT_CHANGED;
} // namespace

CBaseEntity *CSigSym::CreateEntityByName(const char *className, int forceEdictIndex)
{
    return sig_CreateEntityByName ? sig_CreateEntityByName(className, forceEdictIndex) : nullptr;
}

void CSigSym::Remove(CBaseEntity *entity)
{
    if (sig_RemoveEntity)
        sig_RemoveEntity(entity);
}

CBaseEntity *CSigSym::SpawnPhysicsProp(const char *model, Vector *origin, QAngle *angles, Vector *velocity,
                                       bool debris, const char *className)
{
    CBaseEntity *prop = CreateEntityByName(className, -1);
    if (!prop)
        return nullptr;
    VFuncs::SetModel(prop, model);
    VFuncs::Teleport(prop, origin, angles, velocity);
    VFuncs::CreateVPhysics(prop);
    // A field the class does not have is simply not set.
    VFuncs::SetCollisionGroup(prop, debris ? COLLISION_GROUP_DEBRIS : COLLISION_GROUP_NONE);
    VFuncs::SetMoveType(prop, MOVETYPE_VPHYSICS);
    VFuncs::SetMoveCollide(prop, MOVECOLLIDE_DEFAULT);
    VFuncs::SetSolid(prop, SOLID_BBOX);
    if (edict_t *edict = VFuncs::EdictOfEntity(prop))
        edict->m_fStateFlags |= kNewPropEdictFlags;
    VFuncs::KeyValue(prop, "model", model);
    VFuncs::KeyValue(prop, "rendercolor", "255 255 255");
    VFuncs::KeyValue(prop, "renderamt", "255");
    VFuncs::KeyValue(prop, "rendermode", "0");
    // Again, now that the keys are in.
    VFuncs::Teleport(prop, origin, angles, velocity);
    return prop;
}
