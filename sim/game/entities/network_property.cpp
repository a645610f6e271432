#include "entities/network_property.h"

#include "entities/base_entity.h"

IHandleEntity *CServerNetworkProperty::GetEntityHandle()
{
    return m_entity;
}

edict_t *CServerNetworkProperty::GetEdict() const
{
    return m_edict;
}

const char *CServerNetworkProperty::GetClassName() const
{
    return m_entity->m_entityClass ? m_entity->m_entityClass : "";
}
