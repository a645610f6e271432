#include "mathlib/mathlib.h"

#include <float.h>
#include <math.h>

float VectorNormalize(Vector &v)
{
    const float length = sqrtf(v.x * v.x + v.y * v.y + v.z * v.z);
    // Divided by a hair more than the length, so that a zero vector needs no test of its own.
    const float inv = 1.0f / (length + FLT_EPSILON);
    v.x *= inv;
    v.y *= inv;
    v.z *= inv;
    return length;
}
