// The one plug-in object, the host's pointers, the exported entry point and what the host
// reads about the plug-in.
#include "core/quorvel_plugin.h"
#include "core/version.h"
#include "engine/globalvars.h"
#include "messaging/message_ids.h"

#include <string.h>

// Constructed before every other static object of the library, the console objects above all,
// and so destroyed after them; without a priority the order would be the link order.
QuorvelPlugin g_QuorvelPlugin __attribute__((init_priority(101)));
ISmmAPI *g_SMAPI;
SourceHook::ISourceHook *g_SHPtr;
ISmmPlugin *g_PLAPI;
PluginId g_PLID;

// The host asks for exactly "ISmmPlugin"; any other name, also a longer one, gets nothing.
PLATFORM_EXPORT void *CreateInterface(const char *name, int *returnCode)
{
    if (name && strcmp(name, METAMOD_PLAPI_NAME) == 0)
        return static_cast<ISmmPlugin *>(&g_QuorvelPlugin);
    return nullptr;
}

bool pluginPaused;

bool QuorvelPlugin::Pause(char *error, size_t maxlength)
{
    ReleaseAllGrabs();
    pluginPaused = true;
    return true;
}

bool QuorvelPlugin::Unpause(char *error, size_t maxlength)
{
    pluginPaused = false;
    // A map may have started while the hooks were passed over: the configuration is read at
    // once, as by a load during a map.
    ServerActivate(nullptr, 0, globals->maxClients);
    return true;
}

void QuorvelPlugin::AllPluginsLoaded()
{
    g_TextMsg = UserMessageIndex("TextMsg");
    g_HintMsg = UserMessageIndex("HintText");
}

const char *QuorvelPlugin::GetAuthor()
{
    return "The Quorvel developers";
}

const char *QuorvelPlugin::GetName()
{
    return "Quorvel Plugin";
}

const char *QuorvelPlugin::GetDescription()
{
    return GetName();
}

const char *QuorvelPlugin::GetURL()
{
    return "https://quorvel.example.org";
}

// The LICENSE file's.
const char *QuorvelPlugin::GetLicense()
{
    return "zlib";
}

const char *QuorvelPlugin::GetVersion()
{
    return QUORVEL_VERSION;
}

const char *QuorvelPlugin::GetDate()
{
    return QUORVEL_BUILD_DATE;
}

const char *QuorvelPlugin::GetLogTag()
{
    return "QUORVEL";
}
