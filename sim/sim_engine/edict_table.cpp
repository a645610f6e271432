/*
 * Hands out edicts from a fixed array and takes them back. The free flag decides whether an edict
 * can be given out, while freetime only ranks the free ones: Free stamps it, Allocate weighs it
 * and RestAll overrides it. Take is the one step that puts an edict in use, and it keeps
 * takenBound_ high enough for HighestInUse.
 */
#include "sim_engine/edict_table.h"

#include <stdint.h>

namespace sim
{
EdictTable::EdictTable()
{
    for (edict_t &edict : edicts_)
    {
        edict.SetEdict(nullptr, false);
        edict.m_pNetworkable = nullptr;
        edict.m_NetworkSerialNumber = 0;
        edict.SetFree();
    }
    RestAll();
}

edict_t *EdictTable::Take(int index)
{
    edict_t &edict = edicts_[index];
    // Resetting the state flags also clears the free flag, which is what puts the edict in use.
    Detach(&edict);
    if (index >= takenBound_)
        takenBound_ = index + 1;
    return &edict;
}

edict_t *EdictTable::Allocate(int forceIndex, float now)
{
    if (forceIndex >= 0)
    {
        if (forceIndex >= MAX_EDICTS)
            return nullptr;
        // A forced edict that is already in use is returned as it is, its entity still attached.
        if (edicts_[forceIndex].IsFree())
            Take(forceIndex);
        return &edicts_[forceIndex];
    }
    int restless = -1; // the lowest free edict not yet at rest
    for (int i = maxClients_ + 1; i < MAX_EDICTS; ++i)
    {
        if (!edicts_[i].IsFree())
            continue;
        // At time 10.0, with edict 5 freed at 9.8 and edict 6 at 9.0, edict 6 is taken; had
        // neither rested 0.5 seconds, 5 would be.
        if (now - edicts_[i].freetime >= kRestSeconds)
            return Take(i);
        if (restless < 0)
            restless = i;
    }
    if (restless < 0)
        return nullptr;
    return Take(restless);
}

void EdictTable::Free(edict_t *edict, float freedAt)
{
    const int index = IndexOf(edict);
    if (index < 0 || edict->IsFree())
        return;
    // Detaching has to come first, since it would wipe the free flag set next.
    Detach(edict);
    edict->SetFree();
    edict->freetime = freedAt;
    // The mask wraps the number to 0 after its highest value, keeping it within its bits.
    edict->m_NetworkSerialNumber = (edict->m_NetworkSerialNumber + 1) & ((1 << NUM_SERIAL_NUM_BITS) - 1);
}

void EdictTable::RestAll()
{
    for (edict_t &edict : edicts_)
        edict.freetime = kLongAgo;
}

void EdictTable::Detach(edict_t *edict)
{
    edict->SetEdict(nullptr, false);
    edict->m_pNetworkable = nullptr;
}

edict_t *EdictTable::At(int index)
{
    if (index < 0 || index >= MAX_EDICTS)
        return nullptr;
    return &edicts_[index];
}

int EdictTable::IndexOf(const edict_t *edict) const
{
    // Compared as addresses: the pointer may come from anywhere.
    const uintptr_t base = reinterpret_cast<uintptr_t>(edicts_);
    const uintptr_t at = reinterpret_cast<uintptr_t>(edict);
    // The remainder test turns away pointers into the middle of an edict.
    if (at < base || at >= base + sizeof(edicts_) || (at - base) % sizeof(edict_t) != 0)
        return -1;
    return static_cast<int>((at - base) / sizeof(edict_t));
}

int EdictTable::HighestInUse() const
{
    // takenBound_ never shrinks, so edicts freed since are stepped over on the way down.
    for (int i = takenBound_ - 1; i >= 0; --i)
        if (!edicts_[i].IsFree())
            return i + 1;
    return 0;
}
} // namespace sim
