#include "entities/network_property.h"

#include "entities/base_entity.h"

IHandleEntity *CServerNetworkProperty::GetEntityHandle()
{
    return m_pOuter;
}

edict_t *CServerNetworkProperty::GetEdict() const
{
    return m_pPev;
}

const char *CServerNetworkProperty::GetClassName() const
{
    return m_pOuter->m_iClassname ? m_pOuter->m_iClassname : "";
}
