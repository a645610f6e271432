#include "mathlib/mathlib.h"

#include <math.h>

float VectorNormalize(Vector &v)
{
    const float length = sqrtf(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length > 0.0f)
    {
        const float inv = 1.0f / length;
        v.x *= inv;
        v.y *= inv;
        v.z *= inv;
    }
    return length;
}
