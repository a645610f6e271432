// The part of a trace's result every tracer in the engine shares: where it went and what
// it met.
#pragma once

#include "mathlib/vector.h"

// A plane: points p with normal.Dot(p) == dist.
struct cplane_t
{
    Vector normal;
    float dist;
    unsigned char type;     // 0, 1, 2 for a plane facing along x, y, z; 3 and up for others
    unsigned char signbits; // bit i set when normal's component i is negative
    unsigned char pad[2];
};

class CBaseTrace
{
public:
    CBaseTrace() {}
    CBaseTrace(const CBaseTrace &) = delete;

    Vector startpos;
    Vector endpos;              // where the trace stopped
    cplane_t plane;             // of the face that was met; not valid when allsolid
    float fraction;             // share of the way travelled, 0 to 1; 1 when nothing was met
    int contents;               // of what was met
    unsigned short dispFlags;   // displacement surface bits
    bool allsolid;              // the whole way lies inside a solid
    bool startsolid;            // the start lies inside a solid
};
