#include "core/quorvel_plugin.h"

#include <math.h>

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

edict_t *GrabbedEdict(const GrabInfo &record)
{
    return EdictOfLiveEntity(record.target, record.targetHandle);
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
