// The engine's edicts: edict 0 the world, 1..maxClients the clients, the rest handed to
// entities. A free edict has FL_EDICT_FREE set; freeing one bumps its serial number so that
// handles to its former entity go stale.
#pragma once

#include "engine/edict.h"

namespace sim
{
class EdictTable
{
public:
    EdictTable();

    void SetMaxClients(int maxClients) { maxClients_ = maxClients; }
    int MaxClients() const { return maxClients_; }

    // `forceIndex` -1: the lowest free edict above the clients' edicts; 0 or more: that edict.
    // Null when none is free or the index is out of range.
    edict_t *Allocate(int forceIndex);
    // Marks the edict free, detaches its entity and bumps its serial number. Edicts that are
    // not ours or already free are left alone.
    void Free(edict_t *edict);
    // Detaches the entity but keeps the edict in use (a connected client's edict).
    static void Detach(edict_t *edict);

    edict_t *At(int index);
    // -1 for a pointer that is not one of ours.
    int IndexOf(const edict_t *edict) const;
    // One past the highest edict in use.
    int HighestInUse() const;
    edict_t *Base() { return edicts_; }

private:
    static void Take(edict_t &edict);

    edict_t edicts_[MAX_EDICTS];
    int maxClients_ = 0;
};
} // namespace sim
