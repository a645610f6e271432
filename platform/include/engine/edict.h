// Edicts: the engine's slots for networked entities, and the parts of an entity the engine sees.
#pragma once

#include "mathlib/vector.h"

#define MAX_EDICTS 2048

// Edict state flags.
#define FL_EDICT_FREE (1 << 1)

class CBaseEntity;
class ICollideable;
class IServerNetworkable;
struct edict_t;

// An entity handle: low 12 bits the edict index, upper bits a serial number that changes
// whenever the edict is reused.
class CBaseHandle
{
public:
    enum
    {
        INDEX_BITS = 12,
        INDEX_MASK = (1 << INDEX_BITS) - 1,
    };

    CBaseHandle() : m_Index(0) {}
    CBaseHandle(int entryIndex, int serialNumber)
        : m_Index(static_cast<unsigned long>(entryIndex) | (static_cast<unsigned long>(serialNumber) << INDEX_BITS))
    {
    }

    int GetEntryIndex() const { return static_cast<int>(m_Index & INDEX_MASK); }
    int GetSerialNumber() const { return static_cast<int>(m_Index >> INDEX_BITS); }
    unsigned long ToInt() const { return m_Index; }
    bool operator==(const CBaseHandle &other) const { return m_Index == other.m_Index; }

private:
    unsigned long m_Index;
};

class IHandleEntity
{
public:
    virtual ~IHandleEntity() {}
    virtual void SetRefEHandle(const CBaseHandle &handle) = 0;
    virtual const CBaseHandle &GetRefEHandle() const = 0;
};

// What the engine knows of a server-side entity.
class IServerUnknown : public IHandleEntity
{
public:
    virtual ICollideable *GetCollideable() = 0;
    virtual IServerNetworkable *GetNetworkable() = 0;
    virtual CBaseEntity *GetBaseEntity() = 0;
};

// The networked side of an entity, held by its edict.
class IServerNetworkable
{
public:
    virtual IHandleEntity *GetEntityHandle() = 0;
    virtual edict_t *GetEdict() const = 0;
    virtual const char *GetClassName() const = 0;

protected:
    ~IServerNetworkable() {}
};

// An entity's collision representation.
class ICollideable
{
public:
    virtual const Vector &GetCollisionOrigin() const = 0;
    virtual const QAngle &GetCollisionAngles() const = 0;

protected:
    ~ICollideable() {}
};

struct edict_t
{
    int m_fStateFlags;
    int m_NetworkSerialNumber; // bumped by the engine each time the edict is freed
    IServerNetworkable *m_pNetworkable;
    IServerUnknown *m_pUnk;

    bool IsFree() const { return (m_fStateFlags & FL_EDICT_FREE) != 0; }
    IServerNetworkable *GetNetworkable() const { return m_pNetworkable; }
    IServerUnknown *GetUnknown() const { return m_pUnk; }
    // The networkable part's class name; empty when the edict carries no entity.
    const char *GetClassName() const
    {
        if (!m_pUnk || !m_pNetworkable)
            return "";
        return m_pNetworkable->GetClassName();
    }
};

// The server's global variables, shared by the engine with the game and the plug-ins.
class CGlobalVars
{
public:
    float realtime;
    int framecount;
    float curtime;   // server time in seconds
    float frametime; // length of the current frame
    int maxClients;
    int tickcount;
    float interval_per_tick;
};
