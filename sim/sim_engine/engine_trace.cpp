#include "sim_engine/engine_trace.h"

#include "sim_engine/box_clip.h"
#include "sim_engine/edict_table.h"
#include "sim_engine/world_geometry.h"

namespace sim
{
namespace
{
struct Nearest
{
    bool found = false;
    BoxHit hit{};
    int contents = CONTENTS_EMPTY;
    IServerUnknown *what = nullptr;

    void Offer(const BoxHit &candidate, int candidateContents, IServerUnknown *candidateWhat)
    {
        if (found && candidate.fraction >= hit.fraction)
            return;
        found = true;
        hit = candidate;
        contents = candidateContents;
        what = candidateWhat;
    }
};
} // namespace

void EngineTrace::TraceRay(const Ray_t &ray, unsigned int mask, ITraceFilter *filter, CGameTrace *trace)
{
    if (!trace)
        return;
    Nearest nearest;
    BoxHit hit;

    // The world exists while its entity does.
    IServerUnknown *world = edicts_.At(0)->GetUnknown();
    if (world && (mask & CONTENTS_SOLID))
    {
        for (int i = 0; i < kArenaBrushCount; ++i)
            if (ClipRayToBox(ray, kArenaBrushes[i].mins, kArenaBrushes[i].maxs, hit))
                nearest.Offer(hit, CONTENTS_SOLID, world);
    }

    const int end = edicts_.HighestInUse();
    for (int index = 1; index < end; ++index)
    {
        const edict_t *edict = edicts_.At(index);
        IServerUnknown *unknown = edict->IsFree() ? nullptr : edict->GetUnknown();
        ICollideable *collideable = unknown ? unknown->GetCollideable() : nullptr;
        if (!collideable)
            continue;
        const int contents = collideable->GetContents();
        if (!(contents & mask))
            continue;
        if (filter && !filter->ShouldHitEntity(unknown, static_cast<int>(mask)))
            continue;
        const Vector &origin = collideable->GetCollisionOrigin();
        if (ClipRayToBox(ray, origin + collideable->BoxMins(), origin + collideable->BoxMaxs(), hit))
            nearest.Offer(hit, contents, unknown);
    }

    CGameTrace result{};
    result.startpos = ray.start;
    result.endpos = ray.start + ray.delta;
    result.fraction = 1.0f;
    if (nearest.found)
    {
        result.endpos = HitPosition(ray, nearest.hit);
        result.fraction = nearest.hit.fraction;
        result.startsolid = nearest.hit.startsolid;
        result.normal = nearest.hit.normal;
        result.contents = nearest.contents;
        result.m_pEnt = nearest.what->GetBaseEntity();
    }
    *trace = result;
}
} // namespace sim
