// What a trace is asked (Ray_t) and the surface it reports (csurface_t).
#pragma once

#include "mathlib/vector.h"

// The material of a surface a trace met.
struct csurface_t
{
    const char *name;
    short surfaceProps;
    unsigned short flags;
};

// A box swept from a start along a delta; a ray is the box of no extent.
struct Ray_t
{
    Vector m_Start;       // the box's centre at the start
    Vector m_Delta;       // from the start to the end
    Vector m_StartOffset; // from m_Start back to the caller's start point
    Vector m_Extents;     // half the box's size on each axis
    bool m_IsRay;         // the extents are zero
    bool m_IsSwept;       // the delta is not zero

    // A line from `start` to `end`.
    void Init(const Vector &start, const Vector &end)
    {
        m_Delta = end - start;
        m_IsSwept = m_Delta.LengthSqr() != 0.0f;
        m_Extents = Vector(0.0f, 0.0f, 0.0f);
        m_IsRay = true;
        m_StartOffset = Vector(0.0f, 0.0f, 0.0f);
        m_Start = start;
    }
};
