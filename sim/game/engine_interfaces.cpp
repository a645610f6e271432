#include "engine_interfaces.h"

IVEngineServer *g_engine = nullptr;
IGameEventManager2 *g_gameEvents = nullptr;
IEngineTrace *g_engineTrace = nullptr;
CGlobalVars *g_globals = nullptr;

bool ConnectEngineInterfaces(CreateInterfaceFn engineFactory, CGlobalVars *globals)
{
    if (!engineFactory || !globals)
        return false;
    g_engine = static_cast<IVEngineServer *>(engineFactory(ENGINE_SERVER_INTERFACE_VERSION, nullptr));
    g_gameEvents = static_cast<IGameEventManager2 *>(engineFactory(GAME_EVENT_MANAGER_INTERFACE_VERSION, nullptr));
    g_engineTrace = static_cast<IEngineTrace *>(engineFactory(ENGINE_TRACE_INTERFACE_VERSION, nullptr));
    g_globals = globals;
    return g_engine && g_engineTrace;
}

void DisconnectEngineInterfaces()
{
    g_engine = nullptr;
    g_gameEvents = nullptr;
    g_engineTrace = nullptr;
    g_globals = nullptr;
}
