#include "entities/entity_factory.h"

#include "engine_interfaces.h"
#include "entities/base_entity.h"
#include "entities/entity_list.h"
#include "entities/physics_prop.h"
#include "entities/player.h"
#include "entities/vehicle.h"
#include "entities/weapon.h"
#include "entities/world.h"
#include "string_pool.h"
#include "tier1/strtools.h"

namespace
{
template <class T> CBaseEntity *Create()
{
    return new T();
}

struct EntityClass
{
    const char *name;
    CBaseEntity *(*create)();
};

const EntityClass kClasses[] = {
    {"worldspawn", Create<WorldEntity>},
    {"player", Create<CBasePlayer>},
    {"prop_physics", Create<PhysicsProp>},
    {"prop_physics_override", Create<PhysicsProp>},
    {"prop_physics_multiplayer", Create<PhysicsProp>},
    {"prop_vehicle_driveable", Create<CPropVehicleDriveable>},
    {"weapon_physcannon", Create<CBaseCombatWeapon>},
    {"weapon_crowbar", Create<CBaseCombatWeapon>},
    {"weapon_pistol", Create<CBaseCombatWeapon>},
    // Points in the map: only where they are matters.
    {"info_player_deathmatch", Create<CBaseEntity>},
    {"info_target", Create<CBaseEntity>},
};

const EntityClass *FindClass(const char *name)
{
    if (!name)
        return nullptr;
    for (const EntityClass &entry : kClasses)
        if (V_stricmp(entry.name, name) == 0)
            return &entry;
    return nullptr;
}
} // namespace

CBaseEntity *CreateEntityOnEdict(const char *className, edict_t *edict)
{
    const EntityClass *entry = FindClass(className);
    if (!entry || !edict || !g_engine || edict->unknown)
        return nullptr;
    const int index = g_engine->IndexOfEdict(edict);
    if (index < 0 || index >= MAX_EDICTS)
        return nullptr;
    CBaseEntity *entity = entry->create();
    entity->m_entityClass = PoolString(className);
    AttachEntity(entity, edict, index);
    return entity;
}

CBaseEntity *CreateEntityByName(const char *className, int forceEdictIndex)
{
    if (!FindClass(className) || !g_engine)
        return nullptr;
    edict_t *edict = g_engine->CreateEdict(forceEdictIndex);
    return CreateEntityOnEdict(className, edict);
}

void UTIL_Remove(CBaseEntity *entity)
{
    if (!entity)
        return;
    entity->UpdateOnRemove();
    // The engine decides what happens to the edict: a connected client keeps its own.
    if (edict_t *edict = DetachEntity(entity))
        g_engine->RemoveEdict(edict);
    delete entity;
}

void RemoveAllEntities()
{
    for (int i = 0; i < MAX_EDICTS; ++i)
        if (CBaseEntity *entity = EntityAt(i))
            UTIL_Remove(entity);
}
