// Ray traces through the world and its entities.
// Threading: every call is made on the server's main thread.
#pragma once

#include "engine/bspflags.h"
#include "engine/cmodel.h"
#include "engine/gametrace.h"
#include "tier1/utlvector.h"

#define ENGINE_TRACE_INTERFACE_VERSION "EngineTraceServer003"

class CPhysCollide;
class CTraceListData;
class ICollideable;
class IHandleEntity;
class QAngle;
class Vector;
struct cplane_t;

// What a trace tests: the world, the entities or both (each entity through the filter).
enum TraceType_t
{
    TRACE_EVERYTHING = 0,
    TRACE_WORLD_ONLY,
    TRACE_ENTITIES_ONLY,
    TRACE_EVERYTHING_FILTER_PROPS, // static props are offered to the filter too
};

// Which entities a trace may stop at.
class ITraceFilter
{
public:
    virtual bool ShouldHitEntity(IHandleEntity *entity, int contentsMask) = 0;
    virtual TraceType_t GetTraceType() const = 0;
};

// The base of the usual filters: the world and every entity the filter lets through.
class CTraceFilter : public ITraceFilter
{
public:
    TraceType_t GetTraceType() const override { return TRACE_EVERYTHING; }
};

// The world alone.
class CTraceFilterWorldOnly : public ITraceFilter
{
public:
    bool ShouldHitEntity(IHandleEntity *, int) override { return false; }
    TraceType_t GetTraceType() const override { return TRACE_WORLD_ONLY; }
};

// Every entity counts, the tracer's own included.
class CTraceFilterHitAll : public CTraceFilter
{
public:
    bool ShouldHitEntity(IHandleEntity *, int) override { return true; }
};

// Visited once for each entity an enumeration finds; false ends it.
class IEntityEnumerator
{
public:
    virtual bool EnumEntity(IHandleEntity *entity) = 0;
};

class IEngineTrace
{
public:
    virtual int GetPointContents(const Vector &position, IHandleEntity **entity = nullptr) = 0;
    virtual int GetPointContents_Collideable(ICollideable *collideable, const Vector &position) = 0;
    virtual void ClipRayToEntity(const Ray_t &ray, unsigned int mask, IHandleEntity *entity, trace_t *trace) = 0;
    virtual void ClipRayToCollideable(const Ray_t &ray, unsigned int mask, ICollideable *collideable,
                                      trace_t *trace) = 0;
    // The nearest thing the ray meets whose contents share a bit with `mask`.
    virtual void TraceRay(const Ray_t &ray, unsigned int mask, ITraceFilter *filter, trace_t *trace) = 0;
    virtual void SetupLeafAndEntityListRay(const Ray_t &ray, CTraceListData &traceData) = 0;
    virtual void SetupLeafAndEntityListBox(const Vector &boxMins, const Vector &boxMaxs, CTraceListData &traceData) = 0;
    virtual void TraceRayAgainstLeafAndEntityList(const Ray_t &ray, CTraceListData &traceData, unsigned int mask,
                                                  ITraceFilter *filter, trace_t *trace) = 0;
    virtual void SweepCollideable(ICollideable *collideable, const Vector &absStart, const Vector &absEnd,
                                  const QAngle &angles, unsigned int mask, ITraceFilter *filter, trace_t *trace) = 0;
#if defined(_WIN32)
    // Microsoft's compiler gives an overload group one place, the last declared first.
    virtual void EnumerateEntities(const Vector &absMins, const Vector &absMaxs, IEntityEnumerator *enumerator) = 0;
    virtual void EnumerateEntities(const Ray_t &ray, bool triggers, IEntityEnumerator *enumerator) = 0;
#else
    virtual void EnumerateEntities(const Ray_t &ray, bool triggers, IEntityEnumerator *enumerator) = 0;
    virtual void EnumerateEntities(const Vector &absMins, const Vector &absMaxs, IEntityEnumerator *enumerator) = 0;
#endif
    virtual ICollideable *GetCollideable(IHandleEntity *entity) = 0;
    virtual int GetStatByIndex(int index, bool clear) = 0;
    virtual void GetBrushesInAABB(const Vector &mins, const Vector &maxs, CUtlVector<int> *output,
                                  int contentsMask = 0xFFFFFFFF) = 0;
    virtual CPhysCollide *GetCollidableFromDisplacementsInAABB(const Vector &mins, const Vector &maxs) = 0;
    virtual bool GetBrushInfo(int brush, CUtlVector<const cplane_t *> *planes, int *contents) = 0;
    virtual bool PointOutsideWorld(const Vector &point) = 0;
    virtual int GetLeafContainingPoint(const Vector &point) = 0;

protected:
    ~IEngineTrace() {}
};
