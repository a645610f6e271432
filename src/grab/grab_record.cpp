#include "core/quorvel_plugin.h"

#include <math.h>

#include "engine/edict.h"
#include "gameaccess/vfuncs.h"

GrabInfo props[GRAB_RECORD_COUNT];
float earliestNextUpdate = INFINITY; // nothing Holding

namespace
{
uint64_t holding; // bit i - 1: props[i] is Holding

// The state at load, given when the library is loaded: every record fresh.
struct LoadState
{
    LoadState()
    {
        for (GrabInfo &record : props)
            MakeFresh(record);
    }
} s_loadState;
} // namespace

void MakeFresh(GrabInfo &record)
{
    record.grabbing = false;
    record.shoot = false;
    record.alignAngles = false;
    record.nextUpdate = 0.0f;
    record.target = nullptr;
    record.targetHandle = CBaseHandle();
    record.offset = Vector(NAN, NAN, NAN);
    record.distance = 0;
}

namespace
{
// Written into GrabbedEdict, which the frame update asks of every holder at every update: a
// call of its own there would cost more than the test.
__attribute__((always_inline)) inline edict_t *LiveEdict(edict_t *edict, const CBaseHandle &handle)
{
    // A valid entity's edict carries its server-unknown part. An entity the game is removing
    // lives until its frame ends, but it is gone as far as the plug-in is concerned.
    if (!g_QuorvelPlugin.IsValidEntity(edict) || edict->GetUnknown()->GetRefEHandle() != handle ||
        VFuncs::IsMarkedForDeletion(VFuncs::EntityOfEdict(edict)))
        return nullptr;
    return edict;
}
} // namespace

edict_t *EdictOfLiveEntity(edict_t *edict, const CBaseHandle &handle)
{
    return LiveEdict(edict, handle);
}

edict_t *GrabbedEdict(const GrabInfo &record)
{
    return LiveEdict(record.target, record.targetHandle);
}

GrabInfo *GrabRecordOf(int clientIndex)
{
    return clientIndex >= 1 && clientIndex < GRAB_RECORD_COUNT ? &props[clientIndex] : nullptr;
}

void SetGrabbing(GrabInfo &record, bool grabbing)
{
    const uint64_t bit = uint64_t(1) << (&record - props - 1);
    record.grabbing = grabbing;
    holding = grabbing ? holding | bit : holding & ~bit;
    if (grabbing && record.nextUpdate < earliestNextUpdate)
        earliestNextUpdate = record.nextUpdate;
}

uint64_t HoldingRecords()
{
    return holding;
}

void ForgetAllGrabs()
{
    holding = 0;
    for (GrabInfo &record : props)
    {
        record.grabbing = false;
        record.alignAngles = false;
        record.target = nullptr;
    }
}
