// The engine's edicts: edict 0 the world, 1..maxClients the clients, the rest handed to
// entities. A free edict has FL_EDICT_FREE set; freeing one bumps its serial number so that
// handles to its former entity go stale, and notes the time in its freetime. An edict freed
// during a level rests a while before it is handed out again, so that whatever still holds it
// sees no entity rather than another one; a level's end frees its edicts for reuse at once.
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

    // Server time an edict rests after it is freed.
    static constexpr float kRestSeconds = 0.5f;

    // `forceIndex` -1: the lowest free edict above the clients' edicts that is at rest at
    // server time `now`, or else the lowest free one; 0 or more: that edict. Null when none is
    // free or the index is out of range.
    edict_t *Allocate(int forceIndex, float now);
    // Marks the edict free as of server time `freedAt`, detaches its entity and bumps its
    // serial number; its state flags start afresh. Edicts that are not ours or already free are left alone.
    void Free(edict_t *edict, float freedAt);
    // Every free edict at rest at once, as at a level's end.
    void RestAll();
    // Detaches the entity but keeps the edict in use (a connected client's edict); the state
    // flags start afresh.
    static void Detach(edict_t *edict);

    edict_t *At(int index);
    // -1 for a pointer that is not one of ours.
    int IndexOf(const edict_t *edict) const;
    // One past the highest edict in use.
    int HighestInUse() const;
    edict_t *Base() { return edicts_; }

private:
    edict_t *Take(int index);

    // A time of freeing after which an edict is at rest however early it is now.
    static constexpr float kLongAgo = -1e30f;

    edict_t edicts_[MAX_EDICTS];
    int maxClients_ = 0;
    // One past the highest edict ever taken: the search for the highest in use, which every
    // trace makes, starts there.
    int takenBound_ = 0;
};
} // namespace sim
