// Where a ray meets an axis-aligned box: the one piece of geometry behind every trace. The
// ray is a line: its extents are not looked at.
#pragma once

#include "engine/cmodel.h"

namespace sim
{
struct BoxHit
{
    float fraction;  // share of the ray travelled to the box
    bool startsolid; // the ray starts inside the box
    float leave;     // starting inside: the share travelled when the ray leaves it (1 or more: never)
    int axis;        // of the face entered: 0 x, 1 y, 2 z (-1 when starting inside)
    float face;      // that face's coordinate on its axis
    Vector normal;   // that face's outward normal
};

// False when the ray misses the box, only grazes it from a face it starts on, or reaches it
// no sooner than at its very end. Starting strictly inside is a hit at fraction 0; starting
// on a face counts as outside, so a body resting on a floor slides along it freely but
// cannot sink into it.
bool ClipRayToBox(const Ray_t &ray, const Vector &mins, const Vector &maxs, BoxHit &hit);

// The ray's point at `hit`, exactly on the entered face (no rounding drift into the box).
Vector HitPosition(const Ray_t &ray, const BoxHit &hit);
} // namespace sim
