// Edicts: the engine's slots for networked entities, and the parts of an entity the engine sees.
#pragma once

#include "engine/globalvars.h"
#include "mathlib/vector.h"
#include "table_destructor.h"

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
    static constexpr int kIndexBits = 12;
    static constexpr unsigned long kIndexMask = (1ul << kIndexBits) - 1;
    static constexpr int kSerialMask = (1 << (32 - kIndexBits)) - 1; // the bits above the index

    CBaseHandle() : value_(0) {}
    CBaseHandle(int entryIndex, int serialNumber)
        : value_(static_cast<unsigned long>(entryIndex) | (static_cast<unsigned long>(serialNumber) << kIndexBits))
    {
    }

    int Index() const { return static_cast<int>(value_ & kIndexMask); }
    int Serial() const { return static_cast<int>(value_ >> kIndexBits); }
    unsigned long Value() const { return value_; }
    bool operator==(const CBaseHandle &other) const { return value_ == other.value_; }

private:
    unsigned long value_;
};

class IHandleEntity
{
public:
    TABLE_DESTRUCTOR(IHandleEntity) {}
    virtual void SetRefHandle(const CBaseHandle &handle) = 0;
    virtual const CBaseHandle &GetRefHandle() const = 0;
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
    // The box traces meet, as corners relative to the origin, in world axes.
    virtual const Vector &BoxMins() const = 0;
    virtual const Vector &BoxMaxs() const = 0;
    // CONTENTS_ bits (IEngineTrace.h); CONTENTS_EMPTY for what traces pass through.
    virtual int GetContents() const = 0;

protected:
    ~ICollideable() {}
};

struct edict_t
{
    int stateFlags;
    int serialNumber; // bumped by the engine each time the edict is freed
    IServerNetworkable *networkable;
    IServerUnknown *unknown;

    bool IsFree() const { return (stateFlags & FL_EDICT_FREE) != 0; }
    IServerNetworkable *GetNetworkable() const { return networkable; }
    IServerUnknown *GetUnknown() const { return unknown; }
    // The networkable part's class name; empty when the edict carries no entity.
    const char *GetClassName() const
    {
        if (!unknown || !networkable)
            return "";
        return networkable->GetClassName();
    }
};
