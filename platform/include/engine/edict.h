// Edicts: the engine's slots for networked entities, and the parts of an entity the engine sees.
#pragma once

#include "engine/ICollideable.h"
#include "engine/basehandle.h"
#include "engine/const.h"
#include "engine/globalvars.h"
#include "engine/iservernetworkable.h"
#include "engine/iserverunknown.h"
#include "mathlib/vector.h"

// Edict state flags.
#define FL_EDICT_CHANGED (1 << 0) // the game changed the entity's networked state
#define FL_EDICT_FREE (1 << 1)    // no entity: the edict may be handed out again
#define FL_EDICT_FULL (1 << 2)    // the entity is a full server entity
#define FL_EDICT_FULLCHECK (0 << 0)
#define FL_EDICT_ALWAYS (1 << 3)   // sent to every client
#define FL_EDICT_DONTSEND (1 << 4) // sent to no client
#define FL_EDICT_PVSCHECK (1 << 5) // sent to the clients whose view it is in
#define FL_EDICT_PENDING_DORMANT_CHECK (1 << 6)
#define FL_EDICT_DIRTY_PVS_INFORMATION (1 << 7)
#define FL_FULL_EDICT_CHANGED (1 << 8) // every networked field counts as changed

class CBaseEdict
{
public:
    IServerNetworkable *GetNetworkable() { return m_pNetworkable; }
    IServerUnknown *GetUnknown() { return m_pUnk; }
    // Hands the edict to an entity, or with null takes it back; the state flags start afresh.
    void SetEdict(IServerUnknown *unknown, bool fullEdict)
    {
        m_pUnk = unknown;
        m_fStateFlags = unknown && fullEdict ? FL_EDICT_FULL : 0;
    }
    // The networkable part's class name; empty when the edict carries no entity.
    const char *GetClassName() const
    {
        if (!m_pUnk || !m_pNetworkable)
            return "";
        return m_pNetworkable->GetClassName();
    }
    bool IsFree() const { return (m_fStateFlags & FL_EDICT_FREE) != 0; }
    void SetFree() { m_fStateFlags |= FL_EDICT_FREE; }

    int m_fStateFlags;
    int m_NetworkSerialNumber; // the game's serial number for the entity's handle
    IServerNetworkable *m_pNetworkable;

protected:
    IServerUnknown *m_pUnk;
};

struct edict_t : public CBaseEdict
{
    float freetime; // server time at which the edict was last freed
};
