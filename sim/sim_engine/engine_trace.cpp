/*
 * Finds the nearest box a line meets, among the arena's fixed brushes and the entities near the
 * line, and fills the caller's trace from it. TraceRay offers the brushes first, then the entities
 * the partition returns, to one Nearest, so the order of the offers decides ties. Nothing is
 * stored between calls: origins, boxes and solidity are read from the collideables each time, but
 * an entity is found only where the partition has it filed. The remaining queries stop at
 * SIM_NOT_OFFERED.
 */
#include "sim_engine/engine_trace.h"

#include "common/not_offered.h"
#include "sim_engine/box_clip.h"
#include "sim_engine/edict_table.h"
#include "sim_engine/spatial_partition.h"
#include "sim_engine/world_geometry.h"

namespace sim
{
namespace
{
// The game's collision groups of characters, whose boxes traces meet as CONTENTS_MONSTER.
const int kPlayerCollisionGroup = 5;
const int kNpcCollisionGroup = 9;

// What the engine reports of the surfaces it meets: the arena's brushes share one material;
// an entity's box is its model's.
const char *const kArenaSurface = "ARENA/CONCRETE";
const char *const kModelSurface = "**studio**";
const char *const kNoSurface = "**empty**";

struct Nearest
{
    // Must be tested before hit is read: until the first offer, hit describes no box, and its
    // fraction must not be compared with a candidate's.
    bool found = false;
    BoxHit hit{};
    int contents = CONTENTS_EMPTY;
    IServerUnknown *what = nullptr;

    void Offer(const BoxHit &candidate, int candidateContents, IServerUnknown *candidateWhat)
    {
        // Equal fractions keep the earlier offer: with a brush at 0.5 already held, an entity at
        // 0.5 is dropped and one at 0.4 replaces it.
        if (found && candidate.fraction >= hit.fraction)
            return;
        found = true;
        hit = candidate;
        contents = candidateContents;
        what = candidateWhat;
    }
};

// CONTENTS_EMPTY for what traces pass through.
int ContentsOf(const ICollideable &collideable)
{
    // An empty result has no bits, so no mask can match it and the entity is dropped before the
    // filter is asked.
    if (collideable.GetSolid() == SOLID_NONE || (collideable.GetSolidFlags() & FSOLID_NOT_SOLID))
        return CONTENTS_EMPTY;
    const int group = collideable.GetCollisionGroup();
    return group == kPlayerCollisionGroup || group == kNpcCollisionGroup ? CONTENTS_MONSTER : CONTENTS_SOLID;
}

// The entities the partition holds near the line, in edict order: each that the mask and the
// filter let through is met at its box.
void OfferNearbyEntities(EdictTable &edicts, const SpatialPartition &partition, const Ray_t &ray, unsigned int mask,
                         ITraceFilter *filter, Nearest &nearest)
{
    EdictSet near;
    partition.EdictsNearRay(ray, PARTITION_ENGINE_NON_STATIC_EDICTS, near);
    const int end = edicts.HighestInUse();
    BoxHit hit;
    // Starts at 1 because edict 0 is the world, whose brushes TraceRay handles itself.
    for (int index = 1; index < end; ++index)
    {
        if (!near.Has(index))
            continue;
        edict_t *edict = edicts.At(index);
        // The partition's set gives only indices, so the edict is checked again here: one that is
        // free or has no collideable is passed over.
        IServerUnknown *unknown = edict->IsFree() ? nullptr : edict->GetUnknown();
        ICollideable *collideable = unknown ? unknown->GetCollideable() : nullptr;
        if (!collideable)
            continue;
        const int contents = ContentsOf(*collideable);
        if (!(contents & mask))
            continue;
        // The mask is tested first, so the filter is not asked about entities whose contents
        // cannot count.
        if (filter && !filter->ShouldHitEntity(unknown, static_cast<int>(mask)))
            continue;
        const Vector &origin = collideable->GetCollisionOrigin();
        if (ClipRayToBox(ray, origin + collideable->OBBMins(), origin + collideable->OBBMaxs(), hit))
            nearest.Offer(hit, contents, unknown);
    }
}

// The plane of the face a line entered; all zero when it started inside.
cplane_t PlaneOf(const BoxHit &hit, const Vector &endpos)
{
    cplane_t plane{};
    if (hit.axis < 0)
        return plane;
    plane.normal = hit.normal;
    // The distance is taken from endpos: a normal of (-1, 0, 0) and an endpos with x = 100 give
    // dist -100, type 0 and signbits 1.
    plane.dist = hit.normal.Dot(endpos);
    plane.type = static_cast<unsigned char>(hit.axis);
    plane.signbits = static_cast<unsigned char>((hit.normal.x < 0.0f ? 1 : 0) | (hit.normal.y < 0.0f ? 2 : 0) |
                                                (hit.normal.z < 0.0f ? 4 : 0));
    return plane;
}
} // namespace

int EngineTrace::GetPointContents(const Vector &, IHandleEntity **)
{
    SIM_NOT_OFFERED();
}

int EngineTrace::GetPointContents_Collideable(ICollideable *, const Vector &)
{
    SIM_NOT_OFFERED();
}

void EngineTrace::ClipRayToEntity(const Ray_t &, unsigned int, IHandleEntity *, trace_t *)
{
    SIM_NOT_OFFERED();
}

void EngineTrace::ClipRayToCollideable(const Ray_t &, unsigned int, ICollideable *, trace_t *)
{
    SIM_NOT_OFFERED();
}

void EngineTrace::TraceRay(const Ray_t &ray, unsigned int mask, ITraceFilter *filter, trace_t *trace)
{
    if (!trace)
        return;
    if (!ray.m_IsRay)
        NotOffered("IEngineTrace::TraceRay of a swept box");
    const TraceType_t type = filter ? filter->GetTraceType() : TRACE_EVERYTHING;
    Nearest nearest;

    // The world exists while its entity does.
    IServerUnknown *world = edicts_.At(0)->GetUnknown();
    // The brushes answer only to CONTENTS_SOLID: a mask of CONTENTS_MONSTER alone passes through
    // the arena. The filter decides here by its trace type; ShouldHitEntity is not called for the
    // world.
    if (world && type != TRACE_ENTITIES_ONLY && (mask & CONTENTS_SOLID))
    {
        BoxHit hit;
        for (int i = 0; i < kArenaBrushCount; ++i)
            if (ClipRayToBox(ray, kArenaBrushes[i].mins, kArenaBrushes[i].maxs, hit))
                nearest.Offer(hit, CONTENTS_SOLID, world);
    }

    // Must follow the brushes, or an entity touching a wall would win the tie against it.
    if (type != TRACE_WORLD_ONLY)
        OfferNearbyEntities(edicts_, partition_, ray, mask, filter, nearest);

    // Every field, as the engine fills a trace: the caller's object may hold anything.
    trace->startpos = ray.m_Start + ray.m_StartOffset;
    trace->endpos = trace->startpos + ray.m_Delta;
    trace->plane = cplane_t{};
    trace->fraction = 1.0f;
    trace->contents = CONTENTS_EMPTY;
    trace->dispFlags = 0;
    trace->allsolid = false;
    trace->startsolid = false;
    trace->fractionleftsolid = 0.0f;
    trace->surface = csurface_t{kNoSurface, 0, 0};
    trace->hitgroup = 0;
    trace->physicsbone = 0;
    trace->m_pEnt = nullptr;
    trace->hitbox = 0;
    // A miss leaves the defaults: fraction 1, the full end position and no entity.
    if (!nearest.found)
        return;
    trace->endpos = HitPosition(ray, nearest.hit);
    trace->plane = PlaneOf(nearest.hit, trace->endpos);
    trace->fraction = nearest.hit.fraction;
    trace->contents = nearest.contents;
    trace->startsolid = nearest.hit.startsolid;
    // For a line that starts inside, leave is where it exits the box: 0.3 gives fractionleftsolid
    // 0.3, while 1.7 means it ends before getting out, so allsolid is set and the value is capped
    // at 1.
    trace->allsolid = nearest.hit.startsolid && nearest.hit.leave >= 1.0f;
    if (nearest.hit.startsolid)
        trace->fractionleftsolid = nearest.hit.leave < 1.0f ? nearest.hit.leave : 1.0f;
    trace->surface.name = nearest.what == world ? kArenaSurface : kModelSurface;
    // The pointer is set whenever found is: brushes are offered only with a non-null world,
    // entities only with a non-null unknown.
    trace->m_pEnt = nearest.what->GetBaseEntity();
}

void EngineTrace::SetupLeafAndEntityListRay(const Ray_t &, CTraceListData &)
{
    SIM_NOT_OFFERED();
}

void EngineTrace::SetupLeafAndEntityListBox(const Vector &, const Vector &, CTraceListData &)
{
    SIM_NOT_OFFERED();
}

void EngineTrace::TraceRayAgainstLeafAndEntityList(const Ray_t &, CTraceListData &, unsigned int, ITraceFilter *,
                                                   trace_t *)
{
    SIM_NOT_OFFERED();
}

void EngineTrace::SweepCollideable(ICollideable *, const Vector &, const Vector &, const QAngle &, unsigned int,
                                   ITraceFilter *, trace_t *)
{
    SIM_NOT_OFFERED();
}

void EngineTrace::EnumerateEntities(const Ray_t &, bool, IEntityEnumerator *)
{
    SIM_NOT_OFFERED();
}

void EngineTrace::EnumerateEntities(const Vector &, const Vector &, IEntityEnumerator *)
{
    SIM_NOT_OFFERED();
}

ICollideable *EngineTrace::GetCollideable(IHandleEntity *)
{
    SIM_NOT_OFFERED();
}

int EngineTrace::GetStatByIndex(int, bool)
{
    SIM_NOT_OFFERED();
}

void EngineTrace::GetBrushesInAABB(const Vector &, const Vector &, CUtlVector<int> *, int)
{
    SIM_NOT_OFFERED();
}

CPhysCollide *EngineTrace::GetCollidableFromDisplacementsInAABB(const Vector &, const Vector &)
{
    SIM_NOT_OFFERED();
}

bool EngineTrace::GetBrushInfo(int, CUtlVector<const cplane_t *> *, int *)
{
    SIM_NOT_OFFERED();
}

bool EngineTrace::PointOutsideWorld(const Vector &)
{
    SIM_NOT_OFFERED();
}

int EngineTrace::GetLeafContainingPoint(const Vector &)
{
    SIM_NOT_OFFERED();
}
} // namespace sim
