#include "entities/entity_factory.h"

#include <string.h>

#include "engine_interfaces.h"
#include "entities/base_entity.h"
#include "entities/entity_list.h"
#include "entities/generic_monster.h"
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
    bool serverOnly = false; // takes no edict
};

const EntityClass kClasses[] = {
    {"worldspawn", Create<WorldEntity>},
    {"player", Create<CBasePlayer>},
    {"prop_physics", Create<PhysicsProp>},
    {"prop_physics_override", Create<PhysicsProp>},
    {"prop_physics_multiplayer", Create<PhysicsProp>},
    {"prop_vehicle_driveable", Create<CPropVehicleDriveable>},
    {"monster_generic", Create<GenericMonster>},
    {"weapon_physcannon", Create<CBaseCombatWeapon>},
    {"weapon_crowbar", Create<CBaseCombatWeapon>},
    {"weapon_pistol", Create<CBaseCombatWeapon>},
    // Points in the map: only where they are matters.
    {"info_player_deathmatch", Create<CBaseEntity>},
    {"info_target", Create<CBaseEntity>},
    // Logic that the map's other entities trigger; the engine needs to know nothing of it.
    {"logic_relay", Create<CBaseEntity>, true},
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

// Entities removed during the frame, in the order they were removed. Each entity is listed
// once and lives until it is freed, so the list never outgrows the live entities.
CBaseEntity *g_removed[MAX_EDICTS + kMaxServerOnlyEntities];
int g_removedCount;

// Calls made on entities after their removal, and the latest of them.
int g_callsAfterRemoval;
char g_latestCallAfterRemoval[160];

void Unlist(CBaseEntity *entity)
{
    for (int i = 0; i < g_removedCount; ++i)
    {
        if (g_removed[i] == entity)
        {
            memmove(&g_removed[i], &g_removed[i + 1], (g_removedCount - i - 1) * sizeof(g_removed[0]));
            --g_removedCount;
            return;
        }
    }
}

// The engine decides what happens to the edict: a connected client keeps its own.
void FreeEntity(CBaseEntity *entity)
{
    if (edict_t *edict = DetachEntity(entity))
        g_engine->RemoveEdict(edict);
    else
        ForgetServerOnlyEntity(entity);
    DeleteThroughTable(entity);
}

// A class that takes no edict, whatever edict the caller asked for.
CBaseEntity *CreateServerOnly(const char *className)
{
    const EntityClass *entry = FindClass(className);
    CBaseEntity *entity = entry->create();
    if (!AddServerOnlyEntity(entity))
    {
        DeleteThroughTable(entity);
        return nullptr;
    }
    entity->m_entityClass = PoolString(className);
    return entity;
}
} // namespace

CBaseEntity *CreateEntityOnEdict(const char *className, edict_t *edict)
{
    const EntityClass *entry = FindClass(className);
    if (!entry || !edict || !g_engine || edict->GetUnknown())
        return nullptr;
    const int index = g_engine->IndexOfEdict(edict);
    if (index < 0 || index >= MAX_EDICTS)
        return nullptr;
    CBaseEntity *entity = entry->create();
    entity->m_entityClass = PoolString(className);
    AttachEntity(entity, edict, index);
    return entity;
}

CBaseEntity *CreateEntityOnFreeEdict(const char *className)
{
    const EntityClass *entry = FindClass(className);
    if (!entry || !g_engine)
        return nullptr;
    if (entry->serverOnly)
        return CreateServerOnly(className);
    return CreateEntityOnEdict(className, g_engine->CreateEdict(-1));
}

CBaseEntity *CreateEntityOnEdictIndex(const char *className, int edictIndex)
{
    const EntityClass *entry = FindClass(className);
    if (!entry || !g_engine)
        return nullptr;
    if (entry->serverOnly)
        return CreateServerOnly(className);
    return CreateEntityOnEdict(className, g_engine->CreateEdict(edictIndex));
}

void RemoveNetworkedEntity(IServerNetworkable *network)
{
    CBaseEntity *entity = network ? static_cast<NetworkProperty *>(network)->m_entity : nullptr;
    if (!entity || entity->IsMarkedForDeletion())
        return;
    // What others wrote before the removal is theirs; the flag is the game's own.
    const EntityWork work(entity);
    entity->m_iEFlags |= EFL_KILLME;
    entity->UpdateOnRemove();
    g_removed[g_removedCount++] = entity;
}

void RemoveEntityNow(CBaseEntity *entity)
{
    if (!entity)
        return;
    if (entity->IsMarkedForDeletion())
        Unlist(entity);
    else
        entity->UpdateOnRemove();
    FreeEntity(entity);
}

// Freeing asks nothing of the entities, so no removal can join the list meanwhile.
void FreeRemovedEntities()
{
    for (int i = 0; i < g_removedCount; ++i)
        FreeEntity(g_removed[i]);
    g_removedCount = 0;
}

void NoteCallAfterRemoval(const CBaseEntity *entity, const char *entry)
{
    ++g_callsAfterRemoval;
    V_snprintf(g_latestCallAfterRemoval, sizeof(g_latestCallAfterRemoval), "%s on #%d %s", entry,
               entity->m_handle.GetEntryIndex(), entity->m_entityClass ? entity->m_entityClass : "?");
}

int CallsAfterRemoval(char *latest, int size)
{
    if (latest && size > 0)
        V_strncpy(latest, g_latestCallAfterRemoval, size);
    return g_callsAfterRemoval;
}

void RemoveAllEntities()
{
    FreeRemovedEntities();
    for (int i = 0; i < MAX_EDICTS; ++i)
        if (CBaseEntity *entity = EntityAt(i))
            RemoveEntityNow(entity);
    while (CBaseEntity *entity = ServerOnlyEntityAt(0))
        RemoveEntityNow(entity);
    // Characters removed above had their weapons removed the game's way.
    FreeRemovedEntities();
}
