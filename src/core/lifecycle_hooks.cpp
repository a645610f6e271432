// Hook handlers of the map and round lifecycle.
#include "config/configuration_file.h"
#include "config/model_list.h"
#include "config/options.h"
#include "core/map_entities.h"
#include "core/quorvel_plugin.h"
#include "engine/eiface.h"
#include "engine/igameevents.h"
#include "sourcehook/sourcehook.h"
#include "spawn/spawn_ownership.h"
#include "tier1/strtools.h"

bool roundRunning;

// Pre: the game builds the level from this call's entity string, so the call is carried on
// with ents, the copy (rewritten or not) that every later request for the string gets too.
bool QuorvelPlugin::LevelInit(const char *mapName, const char *mapEntities, const char *oldLevel,
                              const char *landmarkName, bool loadGame, bool background)
{
    CopyMapEntities(mapEntities, optReplacePhysics);
    RETURN_META_VALUE_NEWPARAMS(MRES_IGNORED, false, &IServerGameDLL::LevelInit,
                                (mapName, ents, oldLevel, landmarkName, loadGame, background));
}

const char *QuorvelPlugin::GetMapEntitiesString()
{
    RETURN_META_VALUE(MRES_SUPERCEDE, ents);
}

// The configuration is read again at every map start; every model it lists is offered to
// the clients and precached. Reports no result, which the host reads as MRES_IGNORED.
void QuorvelPlugin::ServerActivate(edict_t *edictList, int edictCount, int clientMax)
{
    LoadConfiguration();
}

bool QuorvelPlugin::LoadConfiguration(int *unprecached)
{
    if (!ReadConfigurationFile())
        return false;
    for (int i = 0; i < modelcount; ++i)
    {
        AddDownload(models[i].path);
        // Model indices start at 1: a 0 is the engine's word that it did not take the model.
        if (engine->PrecacheModel(models[i].path, false) == 0 && unprecached)
            ++*unprecached;
    }
    return true;
}

void QuorvelPlugin::LevelShutdown()
{
    roundRunning = false;
    // The level's edicts go with it; a grab, or a claim to have spawned one, must not outlive
    // them.
    ForgetAllGrabs();
    ForgetAllSpawns();
    RETURN_META(MRES_IGNORED);
}

bool QuorvelPlugin::FireEvent_Handler(IGameEvent *event, bool dontBroadcast)
{
    const char *name = event ? event->GetName() : nullptr;
    if (!name || !globals)
        RETURN_META_VALUE(MRES_IGNORED, false);
    if (V_stricmp(name, "round_start") == 0)
        roundRunning = true;
    else if (V_stricmp(name, "round_end") == 0)
        roundRunning = false;
    RETURN_META_VALUE(MRES_IGNORED, true);
}

// Post: the client is in. Its edict may have been another player's a moment ago.
void QuorvelPlugin::ClientPutInServer(edict_t *entity, const char *playerName)
{
    if (entity)
        ReleaseGrabsAtArrival(engine->IndexOfEdict(entity));
    RETURN_META(MRES_IGNORED);
}

// Pre: the leaver's entity, and what he spawned, are still there.
void QuorvelPlugin::ClientDisconnect(edict_t *entity)
{
    if (entity && optRemoveSpawnsOnLeave)
        RemoveSpawnsOf(entity);
    RETURN_META(MRES_IGNORED);
}
