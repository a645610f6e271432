/*
 * Looks up the engine's interfaces by version string and keeps them in globals that the game code
 * shares; connecting fills them, disconnecting clears them, and neither owns the objects.
 */
#include "engine_interfaces.h"

IVEngineServer *g_engine = nullptr;
IGameEventManager2 *g_gameEvents = nullptr;
IEngineTrace *g_engineTrace = nullptr;
ISpatialPartition *g_partition = nullptr;
CGlobalVars *g_globals = nullptr;

bool ConnectEngineInterfaces(CreateInterfaceFn engineFactory, CGlobalVars *globals)
{
    // Refused before any global is touched.
    if (!engineFactory || !globals)
        return false;
    g_engine = static_cast<IVEngineServer *>(engineFactory(ENGINE_SERVER_INTERFACE_VERSION, nullptr));
    g_gameEvents = static_cast<IGameEventManager2 *>(engineFactory(GAME_EVENT_MANAGER_INTERFACE_VERSION, nullptr));
    g_engineTrace = static_cast<IEngineTrace *>(engineFactory(ENGINE_TRACE_INTERFACE_VERSION, nullptr));
    g_partition = static_cast<ISpatialPartition *>(engineFactory(INTERFACEVERSION_SPATIALPARTITION, nullptr));
    g_globals = globals;
    // A missing interface is reported only after the globals are set, so those that were found
    // stay set until DisconnectEngineInterfaces.
    return g_engine && g_engineTrace && g_partition;
}

void DisconnectEngineInterfaces()
{
    g_engine = nullptr;
    g_gameEvents = nullptr;
    g_engineTrace = nullptr;
    g_partition = nullptr;
    g_globals = nullptr;
}
