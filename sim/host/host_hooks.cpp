// The host's hooks go into its own core under the id the real host keeps for itself. Named
// before any include, since the core's and the host's headers bring the hook header in too.
#define SH_GLOB_SHPTR g_hostHookCore
#define SH_GLOB_PLUGPTR ::sim::Host::kHostPluginId

#include "host/host_hooks.h"

#include "engine/eiface.h"
#include "hook_core.h"
#include "host/host.h"
#include "sourcehook/sourcehook.h"

namespace
{
SourceHook::ISourceHook *g_hostHookCore = nullptr;
sim::Host *g_host = nullptr;
} // namespace

SH_DECL_HOOK4(IServerGameDLL, DLLInit, SH_NOATTRIB, 0, bool, CreateInterfaceFn, CreateInterfaceFn, CreateInterfaceFn,
              CGlobalVars *);
SH_DECL_HOOK0_void(IServerGameDLL, DLLShutdown, SH_NOATTRIB, 0);
SH_DECL_HOOK0_void(IServerGameDLL, LevelShutdown, SH_NOATTRIB, 0);
SH_DECL_HOOK6(IServerGameDLL, LevelInit, SH_NOATTRIB, 0, bool, const char *, const char *, const char *, const char *,
              bool, bool);
SH_DECL_HOOK1_void(IServerGameClients, ClientCommand, SH_NOATTRIB, 0, edict_t *);

namespace
{
// Plain functions, as the real host writes its own handlers.
bool OnDllInit(CreateInterfaceFn engineFactory, CreateInterfaceFn physicsFactory, CreateInterfaceFn fileSystemFactory,
               CGlobalVars *globals)
{
    g_host->StartWithGame(engineFactory, physicsFactory, fileSystemFactory, globals);
    RETURN_META_VALUE(MRES_IGNORED, true);
}

bool OnDllInitPost(CreateInterfaceFn, CreateInterfaceFn, CreateInterfaceFn, CGlobalVars *)
{
    g_host->AllPluginsLoaded();
    RETURN_META_VALUE(MRES_IGNORED, true);
}

// The plug-ins go before the game's own shutdown, which then runs.
void OnDllShutdown()
{
    g_host->StopWithGame();
    RETURN_META(MRES_IGNORED);
}

void OnLevelShutdown()
{
    g_host->ReloadPluginList();
    RETURN_META(MRES_IGNORED);
}

// Placed, as the real host places it, for what its listeners would be told; ours has none.
bool OnLevelInit(const char *, const char *, const char *, const char *, bool, bool)
{
    RETURN_META_VALUE(MRES_IGNORED, true);
}

void OnClientCommand(edict_t *client)
{
    if (g_host->ClientMeta(client))
        RETURN_META(MRES_SUPERCEDE);
    RETURN_META(MRES_IGNORED);
}

const bool PRE = false;
const bool POST = true;
} // namespace

namespace sim
{
bool PlaceHostHooks(Host &host, IServerGameDLL *game, IServerGameClients *clients)
{
    g_host = &host;
    g_hostHookCore = &host.Hooks();
    bool placed = SH_ADD_HOOK_STATICFUNC(IServerGameDLL, DLLInit, game, OnDllInit, PRE);
    placed = SH_ADD_HOOK_STATICFUNC(IServerGameDLL, DLLInit, game, OnDllInitPost, POST) && placed;
    placed = SH_ADD_HOOK_STATICFUNC(IServerGameDLL, DLLShutdown, game, OnDllShutdown, PRE) && placed;
    placed = SH_ADD_HOOK_STATICFUNC(IServerGameDLL, LevelShutdown, game, OnLevelShutdown, POST) && placed;
    placed = SH_ADD_HOOK_STATICFUNC(IServerGameDLL, LevelInit, game, OnLevelInit, POST) && placed;
    // Without the game's client interface only a client's "meta" goes.
    if (clients)
        placed = SH_ADD_HOOK_STATICFUNC(IServerGameClients, ClientCommand, clients, OnClientCommand, PRE) && placed;
    return placed;
}
} // namespace sim
