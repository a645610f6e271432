// A growable array of plain values. Storage is taken on the first insertion, kept by
// RemoveAll and given back by Purge or the destructor, always in the module that owns the
// array (never hand one across a module boundary). Built over storage of the caller's, it
// takes none: it holds as many elements as that storage does, refuses more and frees nothing.
#pragma once

#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <type_traits>

template <typename T>
class CUtlVector
{
    // Elements are moved with realloc and memcpy, so only plain values are allowed.
    static_assert(std::is_trivially_copyable<T>::value, "CUtlVector holds trivially copyable values only");

public:
    CUtlVector() = default;
    // Over `allocationCount` elements at `memory`, which outlives the array; the first
    // `numElements` of them are its elements.
    CUtlVector(T *memory, int allocationCount, int numElements = 0)
        : m_pElements(memory), m_Size(numElements), m_Capacity(allocationCount), m_External(true)
    {
    }
    ~CUtlVector() { Purge(); }
    CUtlVector(const CUtlVector &) = delete;
    CUtlVector &operator=(const CUtlVector &) = delete;

    int Count() const { return m_Size; }
    bool IsEmpty() const { return m_Size == 0; }
    int NumAllocated() const { return m_Capacity; } // elements the storage holds

    // Callers check the index against Count().
    T &Element(int i) { return m_pElements[i]; }
    const T &Element(int i) const { return m_pElements[i]; }
    T &operator[](int i) { return m_pElements[i]; }
    const T &operator[](int i) const { return m_pElements[i]; }

    // The new element's index, or -1 when no storage could be had (the array is unchanged).
    // By value: an element of this array may be passed, and growing would free it first.
    int AddToTail(T value)
    {
        if (m_Size == m_Capacity && !Grow())
            return -1;
        memcpy(&m_pElements[m_Size], &value, sizeof(T));
        return m_Size++;
    }

    // Empties the array and keeps its storage for reuse.
    void RemoveAll() { m_Size = 0; }

    // Empties the array and frees its storage; storage of the caller's is kept for reuse.
    void Purge()
    {
        m_Size = 0;
        if (m_External)
            return;
        free(m_pElements);
        m_pElements = nullptr;
        m_Capacity = 0;
    }

private:
    bool Grow()
    {
        if (m_External)
            return false; // the caller's storage is all there is
        const int maxCapacity = static_cast<int>(INT_MAX / sizeof(T));
        if (m_Capacity >= maxCapacity)
            return false;
        int capacity = m_Capacity == 0 ? 4 : (m_Capacity > maxCapacity / 2 ? maxCapacity : m_Capacity * 2);
        T *elements = static_cast<T *>(realloc(m_pElements, static_cast<size_t>(capacity) * sizeof(T)));
        if (!elements)
            return false;
        m_pElements = elements;
        m_Capacity = capacity;
        return true;
    }

    T *m_pElements = nullptr;
    int m_Size = 0;
    int m_Capacity = 0;
    bool m_External = false;
};
