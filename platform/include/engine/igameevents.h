// Game events ("round_start", "round_end", ...), created by the game and fired through the engine.
// Threading: everything runs on the server's main thread.
#pragma once

#include "interface.h"
#include "table_destructor.h"

#define GAME_EVENT_MANAGER_INTERFACE_VERSION "GAMEEVENTSMANAGER002"

class bf_read;
class bf_write;

class IGameEvent
{
public:
    TABLE_DESTRUCTOR(IGameEvent) {}
    virtual const char *GetName() const = 0; // may be null
    virtual bool IsReliable() const = 0;
    virtual bool IsLocal() const = 0; // never sent to clients
    // Whether the event has the field `keyName` (null: any field).
    virtual bool IsEmpty(const char *keyName = 0) = 0;
    virtual bool GetBool(const char *keyName = 0, bool defaultValue = false) = 0;
    virtual int GetInt(const char *keyName = 0, int defaultValue = 0) = 0;
    virtual float GetFloat(const char *keyName = 0, float defaultValue = 0.0f) = 0;
    virtual const char *GetString(const char *keyName = 0, const char *defaultValue = "") = 0;
    virtual void SetBool(const char *keyName, bool value) = 0;
    virtual void SetInt(const char *keyName, int value) = 0;
    virtual void SetFloat(const char *keyName, float value) = 0;
    virtual void SetString(const char *keyName, const char *value) = 0;
};

class IGameEventListener2
{
public:
    TABLE_DESTRUCTOR(IGameEventListener2) {}
    virtual void FireGameEvent(IGameEvent *event) = 0;
};

class IGameEventManager2 : public IBaseInterface
{
public:
    TABLE_DESTRUCTOR_OVERRIDE(IGameEventManager2) {}
    // Reads event descriptions from a resource file; the number read.
    virtual int LoadEventsFromFile(const char *fileName) = 0;
    virtual void Reset() = 0;
    virtual bool AddListener(IGameEventListener2 *listener, const char *name, bool serverSide) = 0;
    virtual bool FindListener(IGameEventListener2 *listener, const char *name) = 0;
    virtual void RemoveListener(IGameEventListener2 *listener) = 0;
    // Null for an unknown event, or one nobody listens to unless `force` is set.
    virtual IGameEvent *CreateEvent(const char *name, bool force = false) = 0;
    // Delivers the event and releases it.
    virtual bool FireEvent(IGameEvent *event, bool dontBroadcast = false) = 0;
    virtual bool FireEventClientSide(IGameEvent *event) = 0;
    virtual IGameEvent *DuplicateEvent(IGameEvent *event) = 0;
    // Releases an event that was created and not fired.
    virtual void FreeEvent(IGameEvent *event) = 0;
    virtual bool SerializeEvent(IGameEvent *event, bf_write *buffer) = 0;
    virtual IGameEvent *UnserializeEvent(bf_read *buffer) = 0;
};
