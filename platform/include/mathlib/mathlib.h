// Vector math of the SDK that the plug-in compiles in.
#pragma once

#include <math.h>

#include "mathlib/vector.h"

// The unit vector that a set of angles (pitch, yaw and roll, in degrees) looks along; the
// roll does not turn it. Inline: every frame update asks it of each holder.
inline void AngleVectors(const QAngle &angles, Vector *forward)
{
    const float toRad = 3.14159265358979323846f / 180.0f;
    const float sp = sinf(angles.x * toRad), cp = cosf(angles.x * toRad);
    const float sy = sinf(angles.y * toRad), cy = cosf(angles.y * toRad);
    *forward = Vector(cp * cy, cp * sy, -sp);
}

// Scales `v` to unit length, give or take FLT_EPSILON, and returns its former length; a zero
// vector stays zero.
float VectorNormalize(Vector &v);
