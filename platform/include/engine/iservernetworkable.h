// The networked side of a server-side entity, which its edict holds.
#pragma once

#include "engine/ihandleentity.h"

class CBaseEntity;
class CBaseNetworkable;
class ServerClass;
struct PVSInfo_t;
struct edict_t;

class IServerNetworkable
{
public:
    virtual IHandleEntity *GetEntityHandle() = 0;
    virtual ServerClass *GetServerClass() = 0;
    virtual int GetEFlags() const = 0;
    virtual void AddEFlags(int eFlags) = 0;
    virtual edict_t *GetEdict() const = 0;
    virtual const char *GetClassName() const = 0;
    virtual void Release() = 0;
    virtual int AreaNum() const = 0;
    virtual CBaseNetworkable *GetBaseNetworkable() = 0;
    virtual CBaseEntity *GetBaseEntity() = 0;
    virtual PVSInfo_t *GetPVSInfo() = 0;
    // Last in the table: the platform declares it after every method. Protected there; public
    // here, where the Windows entry calls it from outside the class.
    TABLE_DESTRUCTOR(IServerNetworkable) {}
};
