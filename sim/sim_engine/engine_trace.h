// The engine's ray traces (IEngineTrace): against the world's geometry while a level runs
// and against the boxes of the entities the game files in the spatial partition.
#pragma once

#include "engine/IEngineTrace.h"

namespace sim
{
class EdictTable;
class SpatialPartition;

class EngineTrace final : public IEngineTrace
{
public:
    EngineTrace(EdictTable &edicts, const SpatialPartition &partition) : edicts_(edicts), partition_(partition) {}

    int GetPointContents(const Vector &position, IHandleEntity **entity) override;
    int GetPointContents_Collideable(ICollideable *collideable, const Vector &position) override;
    void ClipRayToEntity(const Ray_t &ray, unsigned int mask, IHandleEntity *entity, trace_t *trace) override;
    void ClipRayToCollideable(const Ray_t &ray, unsigned int mask, ICollideable *collideable,
                              trace_t *trace) override;
    // The nearest thing the line meets whose contents share a bit with `mask`: world brushes
    // (CONTENTS_SOLID) unless the filter's trace type is entities only, then the entities the
    // filter lets through unless it is world only (a null filter lets everything through); on
    // a tie the world, then the lower edict. An entity is met at the box its collideable
    // reports around its origin, without regard to its angles, while it is solid: as
    // CONTENTS_MONSTER in a character's collision group, else as CONTENTS_SOLID. A ray
    // starting inside a solid stops at once (fraction 0). Swept boxes are not offered.
    // Only the entities the partition holds near the line are looked at, as the real engine
    // looks only at those in the leaves the line crosses: they are offered to the filter in
    // edict order, and one the game never filed is not met.
    void TraceRay(const Ray_t &ray, unsigned int mask, ITraceFilter *filter, trace_t *trace) override;
    void SetupLeafAndEntityListRay(const Ray_t &ray, CTraceListData &traceData) override;
    void SetupLeafAndEntityListBox(const Vector &boxMins, const Vector &boxMaxs, CTraceListData &traceData) override;
    void TraceRayAgainstLeafAndEntityList(const Ray_t &ray, CTraceListData &traceData, unsigned int mask,
                                          ITraceFilter *filter, trace_t *trace) override;
    void SweepCollideable(ICollideable *collideable, const Vector &absStart, const Vector &absEnd,
                          const QAngle &angles, unsigned int mask, ITraceFilter *filter, trace_t *trace) override;
#if defined(_WIN32)
    void EnumerateEntities(const Vector &absMins, const Vector &absMaxs, IEntityEnumerator *enumerator) override;
    void EnumerateEntities(const Ray_t &ray, bool triggers, IEntityEnumerator *enumerator) override;
#else
    void EnumerateEntities(const Ray_t &ray, bool triggers, IEntityEnumerator *enumerator) override;
    void EnumerateEntities(const Vector &absMins, const Vector &absMaxs, IEntityEnumerator *enumerator) override;
#endif
    ICollideable *GetCollideable(IHandleEntity *entity) override;
    int GetStatByIndex(int index, bool clear) override;
    void GetBrushesInAABB(const Vector &mins, const Vector &maxs, CUtlVector<int> *output,
                          int contentsMask) override;
    CPhysCollide *GetCollidableFromDisplacementsInAABB(const Vector &mins, const Vector &maxs) override;
    bool GetBrushInfo(int brush, CUtlVector<const cplane_t *> *planes, int *contents) override;
    bool PointOutsideWorld(const Vector &point) override;
    int GetLeafContainingPoint(const Vector &point) override;

private:
    EdictTable &edicts_;
    const SpatialPartition &partition_;
};
} // namespace sim
