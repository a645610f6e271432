// From edicts to entities and back, and entity handles.
#include <string.h>

#include "engine/edict.h"
#include "engine/eiface.h"
#include "gameaccess/entity_layout.h"
#include "gameaccess/vfuncs.h"
#include "services/plugin_services.h"

CBaseEntity *VFuncs::EntityOfEdict(edict_t *edict)
{
    IServerUnknown *unknown = edict ? edict->GetUnknown() : nullptr;
    return unknown ? unknown->GetBaseEntity() : nullptr;
}

edict_t *VFuncs::EdictOfEntity(CBaseEntity *entity)
{
    if (!entity)
        return nullptr;
    edict_t *edict = nullptr;
    memcpy(&edict, reinterpret_cast<const char *>(entity) + kEntityEdictOffset, sizeof edict);
    return edict;
}

Vector VFuncs::CollisionOrigin(edict_t *edict)
{
    IServerUnknown *unknown = edict ? edict->GetUnknown() : nullptr;
    ICollideable *collideable = unknown ? unknown->GetCollideable() : nullptr;
    return collideable ? collideable->GetCollisionOrigin() : Vector();
}

CBaseEntity *VFuncs::EntityOfHandle(uint32_t handle)
{
    // Index 0 is the world, which no handle designates: an empty field needs no engine call.
    const int index = CBaseHandle(handle).GetEntryIndex();
    if (index == 0)
        return nullptr;
    edict_t *edict = g_Services.engine->PEntityOfEntIndex(index);
    if (!edict || edict->IsFree())
        return nullptr;
    return EntityOfEdict(edict);
}
