// What the engine knows of a server-side entity: where its other faces are.
#pragma once

#include "engine/ihandleentity.h"

class CBaseEntity;
class ICollideable;
class IServerNetworkable;

class IServerUnknown : public IHandleEntity
{
public:
    virtual ICollideable *GetCollideable() = 0;
    virtual IServerNetworkable *GetNetworkable() = 0;
    virtual CBaseEntity *GetBaseEntity() = 0;
};
