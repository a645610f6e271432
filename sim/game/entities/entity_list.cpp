/*
 * Records which entities are live and ties each networked one to its edict. Entities with an edict
 * sit in a table by edict index; server-only ones sit in a packed list of their own. AttachEntity
 * and DetachEntity keep table, edict, handle and partition in step, and the serial numbers let
 * EntityFromHandle reject handles to earlier occupants.
 */
#include "entities/entity_list.h"

#include "entities/base_entity.h"

namespace
{
CBaseEntity *g_entities[MAX_EDICTS];
// Per edict index, bumped each time an entity leaves it, so that the next entity there gets a
// handle of its own even on an edict that never became free (a client's).
int g_serials[MAX_EDICTS];
CBaseEntity *g_serverOnly[kMaxServerOnlyEntities];
int g_serverOnlyCount;
} // namespace

bool AddServerOnlyEntity(CBaseEntity *entity)
{
    // On failure the entity stays the caller's; CreateServerOnly deletes it.
    if (g_serverOnlyCount == kMaxServerOnlyEntities)
        return false;
    g_serverOnly[g_serverOnlyCount++] = entity;
    return true;
}

void ForgetServerOnlyEntity(CBaseEntity *entity)
{
    for (int i = 0; i < g_serverOnlyCount; ++i)
    {
        if (g_serverOnly[i] == entity)
        {
            // The last entry fills the hole, so A B C without A becomes C B. Positions change on
            // removal, which is why RemoveAllEntities keeps asking for position 0.
            g_serverOnly[i] = g_serverOnly[--g_serverOnlyCount];
            return;
        }
    }
}

CBaseEntity *ServerOnlyEntityAt(int position)
{
    return position >= 0 && position < g_serverOnlyCount ? g_serverOnly[position] : nullptr;
}

bool IsLiveEntity(const void *address)
{
    if (!address)
        return false;
    // Compares addresses without reading through them, so a pointer to a freed entity may be asked
    // about.
    for (const CBaseEntity *entity : g_entities)
        if (entity == address)
            return true;
    for (int i = 0; i < g_serverOnlyCount; ++i)
        if (g_serverOnly[i] == address)
            return true;
    return false;
}

CBaseEntity *EntityAt(int index)
{
    if (index < 0 || index >= MAX_EDICTS)
        return nullptr;
    return g_entities[index];
}

CBaseEntity *EntityOfEdict(edict_t *edict)
{
    IServerUnknown *unknown = edict ? edict->GetUnknown() : nullptr;
    return unknown ? unknown->GetBaseEntity() : nullptr;
}

CBaseEntity *EntityFromHandle(const CBaseHandle &handle)
{
    const int index = handle.GetEntryIndex();
    CBaseEntity *entity = index ? EntityAt(index) : nullptr;
    // A handle with index 5 and serial 2 fails once the entity at 5 carries serial 3.
    return entity && entity->m_handle == handle ? entity : nullptr;
}

void AttachEntity(CBaseEntity *entity, edict_t *edict, int index)
{
    edict->m_pNetworkable = &entity->m_network;
    edict->SetEdict(entity, true);
    entity->m_network.m_edict = edict;
    entity->m_handle = CBaseHandle(index, g_serials[index]);
    g_entities[index] = entity;
    // Comes last, when the entity already has its edict and handle.
    entity->m_Collision.EnterPartition();
}

edict_t *DetachEntity(CBaseEntity *entity)
{
    edict_t *edict = entity->m_network.m_edict;
    // Tells FreeEntity that this is a server-only entity, to be dropped from the other list.
    if (!edict)
        return nullptr;
    entity->m_Collision.LeavePartition();
    const int index = entity->m_handle.GetEntryIndex();
    if (g_entities[index] == entity)
        g_entities[index] = nullptr;
    // Wraps within the handle's serial bits: with 3 bits, 7 would be followed by 0.
    g_serials[index] = (g_serials[index] + 1) & ((1 << NUM_SERIAL_NUM_BITS) - 1);
    // Clears the edict only while it still carries this entity.
    if (edict->GetUnknown() == entity)
    {
        edict->SetEdict(nullptr, false);
        edict->m_pNetworkable = nullptr;
    }
    entity->m_network.m_edict = nullptr;
    return edict;
}
