// Load and Unload: the interfaces the plug-in needs, its hooks and its console objects.
#include "core/hook_table.h"
#include "core/quorvel_plugin.h"
#include "engine/IEngineSound.h"
#include "engine/IEngineTrace.h"
#include "engine/eiface.h"
#include "engine/filesystem.h"
#include "engine/icvar.h"
#include "engine/igameevents.h"
#include "engine/iplayerinfo.h"
#include "engine/networkstringtabledefs.h"
#include "services/plugin_services.h"
#include "tier0/module_warning.h"
#include "tier1/strtools.h"

#include <limits.h>

namespace
{
enum Factory
{
    SERVER_FACTORY,
    ENGINE_FACTORY
};

// Minimum versions as the host's matcher reads them.
const int FROM_NAMED_VERSION = -1;
const int FROM_FIRST_VERSION = 0;

struct InterfaceRow
{
    const char *name;
    Factory factory;
    int minVersion;
    void (*store)(QuorvelPlugin &plugin, void *iface);
};

#define QUORVEL_INTERFACE(name, factory, minVersion, member)                                                 \
    InterfaceRow                                                                                             \
    {                                                                                                        \
        name, factory, minVersion, [](QuorvelPlugin &plugin, void *iface) {                                  \
            plugin.member = static_cast<decltype(plugin.member)>(iface);                                     \
        }                                                                                                    \
    }

// In the order they are asked for; the first one missing ends the load.
const InterfaceRow kInterfaces[] = {
    QUORVEL_INTERFACE(SERVER_GAME_DLL_INTERFACE_VERSION, SERVER_FACTORY, FROM_FIRST_VERSION, serverGameDll),
    QUORVEL_INTERFACE(ENGINE_SERVER_INTERFACE_VERSION, ENGINE_FACTORY, FROM_NAMED_VERSION, engine),
    QUORVEL_INTERFACE(SERVER_GAME_CLIENTS_INTERFACE_VERSION, SERVER_FACTORY, FROM_FIRST_VERSION, serverGameClients),
    QUORVEL_INTERFACE(GAME_EVENT_MANAGER_INTERFACE_VERSION, ENGINE_FACTORY, FROM_NAMED_VERSION, gameEventManager),
    QUORVEL_INTERFACE(ENGINE_TRACE_INTERFACE_VERSION, ENGINE_FACTORY, FROM_NAMED_VERSION, engineTrace),
    QUORVEL_INTERFACE(PLAYER_INFO_MANAGER_INTERFACE_VERSION, SERVER_FACTORY, FROM_FIRST_VERSION, playerInfoManager),
    QUORVEL_INTERFACE(STRING_TABLE_INTERFACE_VERSION, ENGINE_FACTORY, FROM_NAMED_VERSION, stringTables),
    QUORVEL_INTERFACE(FILE_SYSTEM_INTERFACE_VERSION, ENGINE_FACTORY, FROM_NAMED_VERSION, fileSystem),
    QUORVEL_INTERFACE(VENGINE_CVAR_INTERFACE_VERSION, ENGINE_FACTORY, FROM_NAMED_VERSION, cvar),
    QUORVEL_INTERFACE(ENGINE_SOUND_INTERFACE_VERSION, ENGINE_FACTORY, FROM_NAMED_VERSION, engineSound),
    QUORVEL_INTERFACE(SERVER_GAME_ENTS_INTERFACE_VERSION, SERVER_FACTORY, FROM_NAMED_VERSION, serverGameEnts),
};

// Fills the members in table order; returns the name of the first interface not offered, or
// null when all are there. Members obtained before a missing one keep their values.
const char *ObtainInterfaces(QuorvelPlugin &plugin, ISmmAPI *ismm)
{
    for (const InterfaceRow &row : kInterfaces)
    {
        CreateInterfaceFn factory =
            row.factory == SERVER_FACTORY ? ismm->serverFactory(true) : ismm->engineFactory(true);
        void *iface = ismm->VInterfaceMatch(factory, row.name, row.minVersion);
        row.store(plugin, iface);
        if (!iface)
            return row.name;
    }
    return nullptr;
}

// What the rooms below the plug-in object use, once the plug-in has it all.
void ShareServices(const QuorvelPlugin &plugin, ISmmAPI *ismm)
{
    g_Services.engine = plugin.engine;
    g_Services.globals = plugin.globals;
    g_Services.playerInfoManager = plugin.playerInfoManager;
    g_Services.engineTrace = plugin.engineTrace;
    g_Services.serverGameDll = plugin.serverGameDll;
    g_Services.host = ismm;
    g_Services.fileSystem = plugin.fileSystem;
}

// The SDK code's reports (the configuration reader's faults) belong on the server console.
void ServerConsole(const char *text)
{
    g_SMAPI->ConPrint(text);
}
} // namespace

bool QuorvelPlugin::Load(PluginId id, ISmmAPI *ismm, char *error, size_t maxlength, bool late)
{
    g_SMAPI = ismm;
    g_SHPtr = static_cast<SourceHook::ISourceHook *>(ismm->MetaFactory("ISourceHook", nullptr, nullptr));
    g_PLAPI = this;
    g_PLID = id;
    // Unloaded while paused, a plug-in that stays in memory (linked into a program) comes back
    // running.
    pluginPaused = false;
    SetConsoleOutput(ServerConsole);

    if (const char *missing = ObtainInterfaces(*this, ismm))
    {
        if (error && maxlength > 0)
            V_snprintf(error, maxlength > INT_MAX ? INT_MAX : static_cast<int>(maxlength),
                       "Could not find interface: %s", missing);
        return false;
    }
    globals = ismm->pGlobals();
    ShareServices(*this, ismm);
    PlaceHooks();
    ConCommandBaseMgr::OneTimeInit(this);
    // Its outcome does not decide the load: without the game's functions only spawning and
    // deleting do nothing.
    sigsym.Init();
    // Loaded during a map (meta load): no map start reads the configuration before the next
    // one, and until then every listed player would be refused.
    if (late)
        ServerActivate(nullptr, 0, globals->maxClients);
    return true;
}

// Only the hooks go; the console objects stay in the SDK's list until the library unloads.
bool QuorvelPlugin::Unload(char *error, size_t maxlength)
{
    RemoveHooks();
    SetConsoleOutput(nullptr);
    return true;
}
