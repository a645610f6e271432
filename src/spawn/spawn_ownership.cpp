#include "spawn/spawn_ownership.h"

#include "core/quorvel_plugin.h"
#include "engine/const.h"
#include "engine/edict.h"
#include "engine/eiface.h"
#include "gameaccess/sigsym.h"
#include "gameaccess/vfuncs.h"
#include "metamod/ISmmPlugin.h"
#include "services/plugin_services.h"

namespace
{
// One per edict index. The player is named by his user ID, which no later client is given, so
// a record outlives his leave harmlessly, and a leave the plug-in did not see (it was paused)
// hands nothing to whoever takes his client index. The handle tells the spawned entity from
// whatever takes its edict after it.
struct Spawn
{
    int ownerUserId;
    CBaseHandle handle;
};

// The user ID the engine gives an edict that no client holds.
const int kNobody = -1;

Spawn spawns[MAX_EDICTS];

struct LoadState
{
    LoadState() { ForgetAllSpawns(); }
} s_loadState;

// The entity of record `index` while it is still in the map; else null.
edict_t *EdictInMap(int index)
{
    return EdictOfLiveEntity(g_Services.engine->PEntityOfEntIndex(index), spawns[index].handle);
}

// Every player other than the leaver who holds the entity lets go of it before it goes.
void ReleaseHoldersOf(edict_t *entity, int leaverIndex)
{
    for (int i = 1; i < GRAB_RECORD_COUNT; ++i)
    {
        const GrabInfo *record = GrabRecordOf(i);
        if (i != leaverIndex && record->grabbing && GrabbedEdict(*record) == entity)
            g_QuorvelPlugin.StopGrab(i);
    }
}
} // namespace

void RecordSpawn(edict_t *owner, CBaseEntity *entity)
{
    edict_t *edict = VFuncs::EdictOfEntity(entity);
    const int index = edict ? g_Services.engine->IndexOfEdict(edict) : -1;
    if (index < 0 || index >= MAX_EDICTS)
        return;
    Spawn &spawn = spawns[index];
    spawn.ownerUserId = g_Services.engine->GetPlayerUserId(owner);
    spawn.handle = edict->GetUnknown()->GetRefEHandle();
}

int SpawnsInMap(edict_t *owner)
{
    const int userId = g_Services.engine->GetPlayerUserId(owner);
    if (userId == kNobody)
        return 0;
    int count = 0;
    for (int i = 0; i < MAX_EDICTS; ++i)
        if (spawns[i].ownerUserId == userId && EdictInMap(i))
            ++count;
    return count;
}

void RemoveSpawnsOf(edict_t *owner)
{
    const int userId = g_Services.engine->GetPlayerUserId(owner);
    if (userId == kNobody)
        return;
    const int leaverIndex = g_Services.engine->IndexOfEdict(owner);
    bool kept = false;
    for (int i = 0; i < MAX_EDICTS; ++i)
    {
        edict_t *edict = spawns[i].ownerUserId == userId ? EdictInMap(i) : nullptr;
        if (!edict)
            continue;
        if (!sig_RemoveEntity)
        {
            kept = true;
            continue;
        }
        ReleaseHoldersOf(edict, leaverIndex);
        g_QuorvelPlugin.sigsym.Remove(VFuncs::EntityOfEdict(edict));
    }
    if (kept)
        g_Services.host->ConPrint("[QUORVEL] A leaving player's props stay: the game's removal function was not found\n");
}

void ForgetAllSpawns()
{
    for (Spawn &spawn : spawns)
        spawn.ownerUserId = kNobody;
}
