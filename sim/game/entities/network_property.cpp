#include "entities/network_property.h"

#include "entities/base_entity.h"

IHandleEntity *NetworkProperty::GetEntityHandle()
{
    return m_entity;
}

edict_t *NetworkProperty::GetEdict() const
{
    return m_edict;
}

const char *NetworkProperty::GetClassName() const
{
    return m_entity->m_entityClass ? m_entity->m_entityClass : "";
}
