#include "entities/entity_list.h"

#include "entities/base_entity.h"

namespace
{
CBaseEntity *g_entities[MAX_EDICTS];
} // namespace

CBaseEntity *EntityAt(int index)
{
    if (index < 0 || index >= MAX_EDICTS)
        return nullptr;
    return g_entities[index];
}

CBaseEntity *EntityOfEdict(const edict_t *edict)
{
    if (!edict || !edict->m_pUnk)
        return nullptr;
    return edict->m_pUnk->GetBaseEntity();
}

CBaseEntity *EntityFromHandle(const CBaseHandle &handle)
{
    const int index = handle.GetEntryIndex();
    CBaseEntity *entity = index ? EntityAt(index) : nullptr;
    return entity && entity->m_RefEHandle == handle ? entity : nullptr;
}

void AttachEntity(CBaseEntity *entity, edict_t *edict, int index)
{
    edict->m_pNetworkable = &entity->m_Network;
    edict->m_pUnk = entity;
    entity->m_Network.m_pPev = edict;
    entity->m_RefEHandle = CBaseHandle(index, edict->m_NetworkSerialNumber);
    g_entities[index] = entity;
}

edict_t *DetachEntity(CBaseEntity *entity)
{
    edict_t *edict = entity->m_Network.m_pPev;
    if (!edict)
        return nullptr;
    const int index = entity->m_RefEHandle.GetEntryIndex();
    if (g_entities[index] == entity)
        g_entities[index] = nullptr;
    if (edict->m_pUnk == entity)
    {
        edict->m_pNetworkable = nullptr;
        edict->m_pUnk = nullptr;
    }
    entity->m_Network.m_pPev = nullptr;
    return edict;
}
