// An entity's networked side: the part its edict holds. It keeps the entity's edict pointer,
// which plug-ins read straight from the entity object at a fixed offset (see base_entity.h).
#pragma once

#include "engine/edict.h"

class CBaseEntity;

class CServerNetworkProperty : public IServerNetworkable
{
public:
    explicit CServerNetworkProperty(CBaseEntity *outer) : m_pPev(nullptr), m_pOuter(outer) {}

    IHandleEntity *GetEntityHandle() override;
    edict_t *GetEdict() const override;
    const char *GetClassName() const override;

    edict_t *m_pPev; // first member: the entity's edict, null when it has none
    CBaseEntity *m_pOuter;
};
