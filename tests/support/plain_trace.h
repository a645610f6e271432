// The nearest solid box a ray meets, looked for on every edict in turn, with no broad phase:
// what the engine's trace must agree with, in its tests and in the crowded map's benchmark.
#pragma once

#include "sim_engine/box_clip.h"

namespace sim
{
class Engine;
}

// Edicts 1 up to, not including, `limit`, in order, the lower edict winning a tie. The
// nearest one's index, with `nearest` filled; 0 when the line meets none.
int PlainNearestEdict(sim::Engine &engine, const Ray_t &ray, int limit, sim::BoxHit &nearest);
