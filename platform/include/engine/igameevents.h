// Game events ("round_start", "round_end", ...), created by the game and fired through the engine.
#pragma once

#include "table_destructor.h"

#define GAME_EVENT_MANAGER_INTERFACE_VERSION "GAMEEVENTSMANAGER002"

class IGameEvent
{
public:
    TABLE_DESTRUCTOR(IGameEvent) {}
    virtual const char *GetName() const = 0; // may be null
};

class IGameEventManager2
{
public:
    virtual IGameEvent *CreateEvent(const char *name, bool force = false) = 0;
    // Delivers the event and releases it.
    virtual bool FireEvent(IGameEvent *event, bool dontBroadcast = false) = 0;
    virtual void FreeEvent(IGameEvent *event) = 0;

protected:
    ~IGameEventManager2() {}
};
