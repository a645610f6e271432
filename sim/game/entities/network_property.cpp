/*
 * Answers the engine's questions about an entity's handle, edict and class name from the stored
 * entity and edict pointers. The remaining entries of the interface end in SIM_NOT_OFFERED.
 */
#include "entities/network_property.h"

#include "common/not_offered.h"
#include "entities/base_entity.h"

IHandleEntity *NetworkProperty::GetEntityHandle()
{
    return m_entity;
}

ServerClass *NetworkProperty::GetServerClass()
{
    SIM_NOT_OFFERED();
}

int NetworkProperty::GetEFlags() const
{
    SIM_NOT_OFFERED();
}

void NetworkProperty::AddEFlags(int)
{
    SIM_NOT_OFFERED();
}

edict_t *NetworkProperty::GetEdict() const
{
    return m_edict;
}

const char *NetworkProperty::GetClassName() const
{
    // An entity without a class name gives empty text, so callers need no null check.
    return m_entity->m_entityClass ? m_entity->m_entityClass : "";
}

void NetworkProperty::Release()
{
    SIM_NOT_OFFERED();
}

int NetworkProperty::AreaNum() const
{
    SIM_NOT_OFFERED();
}

CBaseNetworkable *NetworkProperty::GetBaseNetworkable()
{
    SIM_NOT_OFFERED();
}

CBaseEntity *NetworkProperty::GetBaseEntity()
{
    SIM_NOT_OFFERED();
}

PVSInfo_t *NetworkProperty::GetPVSInfo()
{
    SIM_NOT_OFFERED();
}
