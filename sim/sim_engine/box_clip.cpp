/*
 * Clips a ray against a box seen as three slabs, one per axis: the ray is in the box from its
 * latest slab entry to its earliest slab exit. ClipRayToBox finds that span as shares of m_Delta
 * and fills a BoxHit, from which HitPosition computes the point.
 */
#include "sim_engine/box_clip.h"

namespace sim
{
namespace
{
float &Axis(Vector &v, int axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

float Axis(const Vector &v, int axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
} // namespace

bool ClipRayToBox(const Ray_t &ray, const Vector &mins, const Vector &maxs, BoxHit &hit)
{
    bool inside = true;
    float enter = -1e30f;
    float leave = 1e30f;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis)
    {
        const float start = Axis(ray.m_Start, axis);
        const float delta = Axis(ray.m_Delta, axis);
        const float low = Axis(mins, axis);
        const float high = Axis(maxs, axis);
        if (!(start > low && start < high))
            inside = false;
        // Without movement on this axis the divisions below would be by zero; the ray stays either
        // within the slab or outside it all along.
        if (delta == 0.0f)
        {
            if (start < low || start > high)
                return false;
            continue;
        }
        const float nearFace = delta > 0.0f ? low : high;
        const float farFace = delta > 0.0f ? high : low;
        // For a slab from 0 to 10, a start at -10 and a delta of 40 give tNear 0.25 and tFar 0.5.
        const float tNear = (nearFace - start) / delta;
        const float tFar = (farFace - start) / delta;
        if (tNear > enter)
        {
            enter = tNear;
            enterAxis = axis;
        }
        if (tFar < leave)
            leave = tFar;
    }
    if (inside)
    {
        hit = BoxHit{0.0f, true, leave, -1, 0.0f, Vector()};
        return true;
    }
    // An entry later than the exit, such as 0.75 against 0.5, means one slab was left before
    // another was reached. An entry at exactly 0 is kept, which stops a ray heading inwards from a
    // face.
    if (enterAxis < 0 || enter < 0.0f || enter >= 1.0f || enter > leave)
        return false;
    const bool positive = Axis(ray.m_Delta, enterAxis) > 0.0f;
    hit.fraction = enter;
    hit.startsolid = false;
    hit.leave = 0.0f;
    hit.axis = enterAxis;
    hit.face = positive ? Axis(mins, enterAxis) : Axis(maxs, enterAxis);
    hit.normal = Vector();
    Axis(hit.normal, enterAxis) = positive ? -1.0f : 1.0f;
    return true;
}

Vector HitPosition(const Ray_t &ray, const BoxHit &hit)
{
    Vector position = ray.m_Start + ray.m_Delta * hit.fraction;
    if (hit.axis >= 0)
        Axis(position, hit.axis) = hit.face;
    return position;
}
} // namespace sim
