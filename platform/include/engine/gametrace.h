// The result of a trace through the game's world, as the engine fills it in.
#pragma once

#include "engine/cmodel.h"
#include "engine/trace.h"

class CBaseEntity;

class CGameTrace : public CBaseTrace
{
public:
    CGameTrace() {}
    CGameTrace(const CGameTrace &) = delete;

    float fractionleftsolid; // where the trace left the solid it started in
    csurface_t surface;      // the surface that was met
    int hitgroup;            // the body part met; 0 for none in particular
    short physicsbone;       // the physics bone of a studio model that was met
    CBaseEntity *m_pEnt;     // what was met: the world's entity for the world; null for nothing
    int hitbox;              // the studio model's box that was met
};

typedef CGameTrace trace_t;
