/*
 * Defines the arena's five solid boxes, whose walls and floor are 64 units thick.
 */
#include "sim_engine/world_geometry.h"

namespace sim
{
namespace
{
const float kInner = kArenaHalfWidth;
const float kOuter = kArenaHalfWidth + 64.0f;
const float kTop = kArenaWallHeight;
} // namespace

// The x walls run the full -1088 to 1088 in y; the y walls stop at x = -1024 and 1024, so the
// corners are filled without overlap.
const WorldBrush kArenaBrushes[] = {
    {Vector(-kOuter, -kOuter, -64.0f), Vector(kOuter, kOuter, 0.0f)}, // floor
    {Vector(kInner, -kOuter, 0.0f), Vector(kOuter, kOuter, kTop)},     // +x wall
    {Vector(-kOuter, -kOuter, 0.0f), Vector(-kInner, kOuter, kTop)},   // -x wall
    {Vector(-kInner, kInner, 0.0f), Vector(kInner, kOuter, kTop)},     // +y wall
    {Vector(-kInner, -kOuter, 0.0f), Vector(kInner, -kInner, kTop)},   // -y wall
};
const int kArenaBrushCount = sizeof(kArenaBrushes) / sizeof(kArenaBrushes[0]);
} // namespace sim
