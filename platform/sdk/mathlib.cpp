#include "mathlib/mathlib.h"

#include <math.h>

void AngleVectors(const QAngle &angles, Vector *forward, Vector *right, Vector *up)
{
    const float toRad = 3.14159265358979323846f / 180.0f;
    const float sp = sinf(angles.x * toRad), cp = cosf(angles.x * toRad);
    const float sy = sinf(angles.y * toRad), cy = cosf(angles.y * toRad);

    if (forward)
        *forward = Vector(cp * cy, cp * sy, -sp);
    // The roll turns only the other two: every frame asks for the forward vector alone.
    if (!right && !up)
        return;
    const float sr = sinf(angles.z * toRad), cr = cosf(angles.z * toRad);
    if (right)
        *right = Vector(-sr * sp * cy + cr * sy, -sr * sp * sy - cr * cy, -sr * cp);
    if (up)
        *up = Vector(cr * sp * cy + sr * sy, cr * sp * sy - sr * cy, cr * cp);
}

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
