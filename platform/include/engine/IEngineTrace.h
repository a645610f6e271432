// Ray traces through the world and its entities.
// Threading: every call is made on the server's main thread.
#pragma once

#include "mathlib/vector.h"

#define ENGINE_TRACE_INTERFACE_VERSION "EngineTraceServer003"

class CBaseEntity;
class IHandleEntity;

// Contents: what a solid is made of. A trace stops at whatever its mask shares a bit with.
#define CONTENTS_EMPTY 0
#define CONTENTS_SOLID 0x1
#define CONTENTS_WINDOW 0x2
#define CONTENTS_MOVEABLE 0x4000
#define CONTENTS_MONSTER 0x2000000 // players and other characters
#define CONTENTS_DEBRIS 0x4000000
#define CONTENTS_HITBOX 0x40000000

// What a bullet stops at.
#define MASK_SHOT (CONTENTS_SOLID | CONTENTS_MOVEABLE | CONTENTS_MONSTER | CONTENTS_WINDOW | CONTENTS_DEBRIS | CONTENTS_HITBOX)

// A straight line from `start` to `start + delta`.
struct Ray_t
{
    Vector start;
    Vector delta;

    void Init(const Vector &from, const Vector &to)
    {
        start = from;
        delta = to - from;
    }
};

// Which entities a trace may stop at; the world is always tested.
class ITraceFilter
{
public:
    virtual bool ShouldHitEntity(IHandleEntity *entity, int contentsMask) = 0;

protected:
    ~ITraceFilter() {}
};

// Every entity counts, the tracer's own included.
class CTraceFilterHitAll : public ITraceFilter
{
public:
    bool ShouldHitEntity(IHandleEntity *, int) override { return true; }
};

// The world alone.
class CTraceFilterWorldOnly : public ITraceFilter
{
public:
    bool ShouldHitEntity(IHandleEntity *, int) override { return false; }
};

// Where a trace stopped. With nothing hit: `fraction` 1, `endpos` the ray's end, `m_pEnt` null.
class CGameTrace
{
public:
    Vector startpos;
    Vector endpos;
    float fraction;   // share of the ray travelled, 0 to 1
    bool startsolid;  // the ray started inside what it hit (`fraction` 0)
    Vector normal;    // of the face that was hit; zero when nothing was or the ray started inside
    int contents;     // of what was hit
    CBaseEntity *m_pEnt; // what was hit: the world's entity for the world
};

class IEngineTrace
{
public:
    virtual void TraceRay(const Ray_t &ray, unsigned int mask, ITraceFilter *filter, CGameTrace *trace) = 0;

protected:
    ~IEngineTrace() {}
};
