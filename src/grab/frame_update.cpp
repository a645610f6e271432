// The post hook on every server frame: while a round runs, each held entity is steered toward
// the point in front of its holder's eyes, by velocity alone, at most 20 times a second per
// holder. Runs every frame, so it allocates nothing. It reports MRES_IGNORED on every path:
// the frame stands as the game ran it.
#include <math.h>

#include "core/quorvel_plugin.h"
#include "engine/eiface.h"
#include "gameaccess/vfuncs.h"
#include "grab/hold_distance.h"
#include "mathlib/mathlib.h"
#include "sourcehook/sourcehook.h"
#include "tier1/strtools.h"

namespace
{
const float kUpdateInterval = 0.05f;
const int kThrowReach = 512; // a throw aims this much further out
const float kHoldGain = 8.0f; // per second, of the gap to the hold point
const float kThrowGain = 512.0f;

__attribute__((noinline)) void UpdateGrab(QuorvelPlugin &plugin, int clientIndex, GrabInfo &record)
{
    edict_t *holderEdict = plugin.engine->PEntityOfEntIndex(clientIndex);
    if (!plugin.IsValidPlayer(holderEdict)) // a valid player is a valid entity too
    {
        plugin.StopGrab(clientIndex);
        return;
    }
    CBaseEntity *holder = VFuncs::EntityOfEdict(holderEdict);
    const Vector eyes = VFuncs::EyePosition(static_cast<CBasePlayer *>(holder));
    QAngle view = VFuncs::EyeAngles(holder);
    Vector forward;
    AngleVectors(view, &forward);

    if (record.shoot)
        record.distance = MoveDistance(record.distance, kThrowReach);

    edict_t *target = GrabbedEdict(record);
    if (!target)
        plugin.StopGrab(clientIndex);
    else
    {
        // The grabbed spot, the offset held in world axes; the origin itself when aligned.
        const Vector origin = VFuncs::CollisionOrigin(target);
        CBaseEntity *entity = VFuncs::EntityOfEdict(target);
        const Vector point = record.alignAngles ? origin : origin + record.offset;
        // A thrown player leaves at the holding gain; the class is looked at only for a throw.
        const bool fastThrow = record.shoot && V_stricmp(target->GetClassName(), "player") != 0;
        const float gain = fastThrow ? kThrowGain : kHoldGain;
        // Worked out after the calls above, so that no part of it has to outlive them.
        const Vector holdPoint = eyes + forward * static_cast<float>(record.distance);
        const Vector velocity = (holdPoint - point) * gain;
        // A holder far outside the world can take the gap beyond what a float holds; the game
        // is never handed such a velocity, and the entity keeps the one it has. The sum less
        // itself is a number only when each component is one (and their sum does not
        // overflow, which only a velocity far beyond any use makes it do).
        const float sum = velocity.x + velocity.y + velocity.z;
        const float zeroIfFinite = sum - sum;
        VFuncs::Teleport(entity, nullptr, record.alignAngles ? &view : nullptr,
                         zeroIfFinite == zeroIfFinite ? &velocity : nullptr);
        if (record.shoot)
            plugin.StopGrab(clientIndex);
    }
    record.nextUpdate = plugin.globals->curtime + kUpdateInterval;
}

// The Holding records whose bits `pending` holds, bit b for client index first + b, in
// ascending order, each due one updated. Returns `earliest` lowered to the next update of
// each record visited, or -INFINITY once an index is past maxClients (read afresh for each
// index): the records from there on are not visited.
float VisitHoldingRecords(QuorvelPlugin &plugin, uint32_t pending, int first, float earliest)
{
    for (; pending; pending &= pending - 1)
    {
        const int i = first + __builtin_ctz(pending);
        if (i > plugin.globals->maxClients)
            return -INFINITY;
        GrabInfo &record = props[i];
        // NaN in either time fails the comparison, as does equality.
        if (record.grabbing && plugin.globals->curtime > record.nextUpdate)
            UpdateGrab(plugin, i, record);
        if (record.grabbing && record.nextUpdate < earliest)
            earliest = record.nextUpdate;
    }
    return earliest;
}

// The due records updated, and earliestNextUpdate set again from the records visited. An
// Idle record would be skipped anyway; the records end at 64 whatever maxClients says. The
// set is walked in two 32-bit halves: the 32-bit target has no 64-bit bit instructions.
__attribute__((noinline)) void UpdateDueRecords(QuorvelPlugin &plugin)
{
    earliestNextUpdate = INFINITY; // a grab started meanwhile lowers it still
    const uint64_t holding = HoldingRecords();
    float earliest = VisitHoldingRecords(plugin, static_cast<uint32_t>(holding), 1, INFINITY);
    earliest = VisitHoldingRecords(plugin, static_cast<uint32_t>(holding >> 32), 33, earliest);
    if (earliest < earliestNextUpdate)
        earliestNextUpdate = earliest;
}
} // namespace

void QuorvelPlugin::GameFrame(bool simulating)
{
    // Most frames end here: a holder is due every fourth frame or so.
    if (roundRunning && globals->curtime > earliestNextUpdate)
        UpdateDueRecords(*this);
    RETURN_META(MRES_IGNORED);
}
