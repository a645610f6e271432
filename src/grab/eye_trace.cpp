// What a player aims at: a line from just in front of the eyes along the view.
#include "core/quorvel_plugin.h"
#include "engine/IEngineTrace.h"
#include "gameaccess/vfuncs.h"
#include "grab/eye_trace.h"
#include "mathlib/mathlib.h"

namespace
{
const float kTraceLength = 10000000.0f;
} // namespace

void QuorvelPlugin::GetPVS(edict_t *player, CGameTrace &trace)
{
    CBaseEntity *entity = VFuncs::EntityOfEdict(player);
    const Vector eyes = VFuncs::EyePosition(static_cast<CBasePlayer *>(entity));
    Vector forward;
    AngleVectors(VFuncs::EyeAngles(entity), &forward);
    VectorNormalize(forward);

    const Vector start = eyes + forward * static_cast<float>(kEyeTraceStart);
    Ray_t ray;
    ray.Init(start, start + forward * kTraceLength);
    CTraceFilterHitAll everything; // the tracer's own entity included
    engineTrace->TraceRay(ray, MASK_SHOT, &everything, &trace);
}
