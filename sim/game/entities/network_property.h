// An entity's networked side: the part its edict holds. It keeps the entity's edict pointer,
// which plug-ins read straight from the entity object at a fixed offset (see base_entity.h).
#pragma once

#include "engine/edict.h"

class CBaseEntity;

class NetworkProperty : public IServerNetworkable
{
public:
    explicit NetworkProperty(CBaseEntity *entity)
        : m_entity(entity), m_netClass(nullptr), m_edict(nullptr)
    {
    }
    TABLE_DESTRUCTOR_OVERRIDE(NetworkProperty) {}

    IHandleEntity *GetEntityHandle() override;
    ServerClass *GetServerClass() override;
    int GetEFlags() const override;
    void AddEFlags(int eFlags) override;
    edict_t *GetEdict() const override;
    const char *GetClassName() const override;
    void Release() override;
    int AreaNum() const override;
    CBaseNetworkable *GetBaseNetworkable() override;
    CBaseEntity *GetBaseEntity() override;
    PVSInfo_t *GetPVSInfo() override;

    // The targeted game build keeps two pointers ahead of the edict pointer, which puts that
    // 12 bytes into the property (after the table pointer).
    CBaseEntity *m_entity;
    const void *m_netClass; // the class's network description in the real game; unused here
    edict_t *m_edict;       // null while the entity has no edict
};
