// An entity handle: an entry index and the serial number the entry had when the handle was
// taken, so that a handle to a removed entity no longer matches its entry's next occupant.
#pragma once

#include "engine/const.h"

class CBaseHandle
{
public:
    CBaseHandle() : m_Index(INVALID_EHANDLE_INDEX) {}
    explicit CBaseHandle(unsigned long value) : m_Index(value) {}
    CBaseHandle(int entry, int serialNumber) { Init(entry, serialNumber); }

    void Init(int entry, int serialNumber)
    {
        m_Index = static_cast<unsigned long>(entry) | (static_cast<unsigned long>(serialNumber) << NUM_ENT_ENTRY_BITS);
    }
    bool IsValid() const { return m_Index != INVALID_EHANDLE_INDEX; }
    int GetEntryIndex() const { return static_cast<int>(m_Index & ENT_ENTRY_MASK); }
    int ToInt() const { return static_cast<int>(m_Index); }

    bool operator==(const CBaseHandle &other) const { return m_Index == other.m_Index; }
    bool operator!=(const CBaseHandle &other) const { return m_Index != other.m_Index; }

protected:
    unsigned long m_Index;
};
