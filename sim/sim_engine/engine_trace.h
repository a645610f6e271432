// The engine's ray traces (IEngineTrace): against the world's geometry while a level runs
// and against the boxes of the entities on the edicts.
#pragma once

#include "engine/IEngineTrace.h"

namespace sim
{
class EdictTable;

class EngineTrace final : public IEngineTrace
{
public:
    explicit EngineTrace(EdictTable &edicts) : edicts_(edicts) {}

    // The nearest thing the ray meets whose contents share a bit with `mask`: world brushes
    // (CONTENTS_SOLID), then entities the filter lets through (a null filter lets every one
    // through); on a tie the world, then the lower edict. An entity is met at the box its
    // collideable reports around its origin, without regard to its angles.
    void TraceRay(const Ray_t &ray, unsigned int mask, ITraceFilter *filter, CGameTrace *trace) override;

private:
    EdictTable &edicts_;
};
} // namespace sim
