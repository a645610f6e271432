// The post hook on every server frame: while a round runs, each held entity is steered toward
// the point in front of its holder's eyes, by velocity alone, at most 20 times a second per
// holder. Runs every frame, so it allocates nothing. It reports MRES_IGNORED on every path:
// the frame stands as the game ran it.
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

// The position of the lowest bit set; two 32-bit halves, since the 32-bit target has no
// 64-bit instruction for it.
int LowestBit(uint64_t bits)
{
    const uint32_t low = static_cast<uint32_t>(bits);
    return low ? __builtin_ctz(low) : 32 + __builtin_ctz(static_cast<uint32_t>(bits >> 32));
}

void UpdateGrab(QuorvelPlugin &plugin, int clientIndex, GrabInfo &record)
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

    if (!plugin.IsValidEntity(record.target))
        plugin.StopGrab(clientIndex);
    else
    {
        Vector point = VFuncs::CollisionOrigin(record.target);
        if (!record.alignAngles)
            point += record.offset; // the grabbed spot, the offset held in world axes
        // A thrown player leaves at the holding gain; the class is looked at only for a throw.
        const bool fastThrow = record.shoot && V_stricmp(record.target->GetClassName(), "player") != 0;
        const float gain = fastThrow ? kThrowGain : kHoldGain;
        // Worked out after the calls above, so that no part of it has to outlive them.
        const Vector holdPoint = eyes + forward * static_cast<float>(record.distance);
        const Vector velocity = (holdPoint - point) * gain;
        VFuncs::Teleport(VFuncs::EntityOfEdict(record.target), nullptr, record.alignAngles ? &view : nullptr,
                         &velocity);
        if (record.shoot)
            plugin.StopGrab(clientIndex);
    }
    record.nextUpdate = plugin.globals->curtime + kUpdateInterval;
}
} // namespace

void QuorvelPlugin::GameFrame(bool simulating)
{
    if (!roundRunning)
        RETURN_META(MRES_IGNORED);
    // The Holding records in ascending order of client index; an Idle one would be skipped
    // anyway. maxClients is read afresh for each index; the records end at 64 whatever it says.
    for (uint64_t pending = HoldingRecords(); pending; pending &= pending - 1)
    {
        const int i = LowestBit(pending) + 1;
        if (i > globals->maxClients)
            break;
        GrabInfo &record = props[i];
        // NaN in either time fails the comparison, as does equality.
        if (record.grabbing && globals->curtime > record.nextUpdate)
            UpdateGrab(*this, i, record);
    }
    RETURN_META(MRES_IGNORED);
}
