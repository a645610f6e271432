// Hook handlers of the map and round lifecycle. They leave every call as the engine made it.
#include "core/quorvel_plugin.h"
#include "sourcehook/sourcehook.h"

bool QuorvelPlugin::LevelInit(const char *mapName, const char *mapEntities, const char *oldLevel,
                              const char *landmarkName, bool loadGame, bool background)
{
    RETURN_META_VALUE(MRES_IGNORED, true);
}

const char *QuorvelPlugin::GetMapEntitiesString()
{
    RETURN_META_VALUE(MRES_IGNORED, nullptr);
}

// Reports no result, which the host reads as MRES_IGNORED.
void QuorvelPlugin::ServerActivate(edict_t *edictList, int edictCount, int clientMax)
{
}

void QuorvelPlugin::LevelShutdown()
{
    RETURN_META(MRES_IGNORED);
}

bool QuorvelPlugin::FireEvent_Handler(IGameEvent *event, bool dontBroadcast)
{
    RETURN_META_VALUE(MRES_IGNORED, true);
}

void QuorvelPlugin::ClientPutInServer(edict_t *entity, const char *playerName)
{
    RETURN_META(MRES_IGNORED);
}
