// The level's solid geometry. Map files carry entities only, so every map stands in the same
// arena: a floor at height 0 and four walls around it, open to the sky above.
#pragma once

#include "mathlib/vector.h"

namespace sim
{
struct WorldBrush
{
    Vector mins;
    Vector maxs;
};

constexpr float kArenaHalfWidth = 1024.0f; // the walls' inner faces stand at +-1024 on x and y
constexpr float kArenaWallHeight = 512.0f;

extern const WorldBrush kArenaBrushes[];
extern const int kArenaBrushCount;
} // namespace sim
