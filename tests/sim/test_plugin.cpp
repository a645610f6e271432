// A minimal plug-in for the host's and the engine's tests: it registers one command and one
// variable, watches the game's map cycle and client calls through hooks, and prints what it
// saw as "[TEST] ..." lines, so a test reads what the host and the engine did from the
// server's output.
#include <stdio.h>
#include <string.h>

#include <string>

#include "engine/eiface.h"
#include "engine/icvar.h"
#include "engine/igameevents.h"
#include "metamod/ISmmPlugin.h"
#include "sourcehook/sourcehook.h"
#include "tier1/convar.h"

SourceHook::ISourceHook *g_SHPtr = nullptr;
int g_PLID = 0;

namespace
{
#if defined(SIM_TEST_PLUGIN_GCC_LAYOUT)
// The plug-in interface with a plainly virtual destructor, as GCC lays it out: two destructor
// entries where Microsoft's compiler has one. A Linux host finds every method where it looks;
// a Windows host reaches the deleting destructor where it calls Load.
class PluginInterface
{
public:
    virtual int GetApiVersion() { return METAMOD_PLAPI_VERSION; }
    virtual ~PluginInterface() {}
    virtual bool Load(PluginId id, ISmmAPI *ismm, char *error, size_t maxlength, bool late) = 0;
    virtual bool QueryRunning(char *error, size_t maxlength) { return true; }
    virtual bool Unload(char *error, size_t maxlength) = 0;
    virtual bool Pause(char *error, size_t maxlength) = 0;
    virtual bool Unpause(char *error, size_t maxlength) = 0;
    virtual const char *GetAuthor() = 0;
    virtual const char *GetName() = 0;
    virtual const char *GetDescription() = 0;
    virtual const char *GetURL() = 0;
    virtual const char *GetLicense() = 0;
    virtual const char *GetVersion() = 0;
    virtual const char *GetDate() = 0;
    virtual const char *GetLogTag() = 0;
    virtual void AllPluginsLoaded() {}
};
#else
using PluginInterface = ISmmPlugin;
#endif

ISmmAPI *g_api = nullptr;

[[maybe_unused]] int Occurrences(const char *text, const char *word)
{
    int count = 0;
    for (const char *at = text ? strstr(text, word) : nullptr; at; at = strstr(at + 1, word))
        ++count;
    return count;
}

// Its own class, so that the override takes no entry in the plug-in's primary table, which
// Microsoft's compiler would not give it either.
class TestAccessor : public IConCommandBaseAccessor
{
public:
    bool RegisterConCommandBase(ConCommandBase *command) override;
};

class TestPlugin final : public PluginInterface, public TestAccessor
{
public:
    bool Load(PluginId id, ISmmAPI *ismm, char *error, size_t maxlength, bool late) override;
    bool Unload(char *error, size_t maxlength) override;
    bool Pause(char *, size_t maxlength) override
    {
        Say("Pause error=" + std::to_string(maxlength));
        return true;
    }
    bool Unpause(char *, size_t maxlength) override
    {
        Say("Unpause error=" + std::to_string(maxlength));
        return true;
    }
    const char *GetAuthor() override { return "Quorvel developers"; }
    const char *GetName() override { return "Sim Test Plugin"; }
    const char *GetDescription() override { return "Records what the host and the engine do"; }
    const char *GetURL() override { return "https://quorvel.example"; }
    const char *GetLicense() override { return "zlib"; }
    const char *GetVersion() override { return "0.1"; }
    const char *GetDate() override { return "Jan 02 2006"; }
    const char *GetLogTag() override { return "SIMTEST"; }
    void AllPluginsLoaded() override { Say("AllPluginsLoaded"); }
#if defined(SIM_TEST_PLUGIN_API_VERSION)
    int GetApiVersion() override { return SIM_TEST_PLUGIN_API_VERSION; }
#endif
#if defined(SIM_TEST_PLUGIN_GCC_LAYOUT)
    // The object is static: a host that reaches the deleting destructor must not free it.
    static void operator delete(void *) {}
#endif

    // Hook handlers: pre hooks that only report.
    bool LevelInit(const char *mapName, [[maybe_unused]] const char *mapEntities, const char *, const char *, bool, bool)
    {
        std::string line = "LevelInit " + std::string(mapName ? mapName : "(null)");
#if defined(SIM_TEST_PLUGIN_COUNTS_PROPS)
        // How many multiplayer props the string it got names: another module's rewrite
        // placed before this hook shows there.
        line += " multiplayer=" + std::to_string(Occurrences(mapEntities, "prop_physics_multiplayer"));
#endif
        Say(line);
        framesSinceLevelInit = 0;
        RETURN_META_VALUE(MRES_IGNORED, true);
    }
    void ServerActivate(edict_t *, int, int clientMax)
    {
        Say("ServerActivate " + std::to_string(clientMax));
        RETURN_META(MRES_IGNORED);
    }
    void GameFrame(bool)
    {
        // The first frame of a map is enough to place frames in the cycle.
        if (framesSinceLevelInit++ == 0)
            Say("GameFrame");
        RETURN_META(MRES_IGNORED);
    }
    void LevelShutdown()
    {
        Say("LevelShutdown");
        RETURN_META(MRES_IGNORED);
    }
    bool ClientConnect(edict_t *edict, const char *name, const char *, char *, int)
    {
        Say("ClientConnect " + std::string(name) + " " + std::to_string(engine->IndexOfEdict(edict)));
        RETURN_META_VALUE(MRES_IGNORED, true);
    }
    void ClientPutInServer(edict_t *edict, const char *name)
    {
        Say("ClientPutInServer " + std::string(name) + " " + std::to_string(engine->IndexOfEdict(edict)));
        RETURN_META(MRES_IGNORED);
    }
    void ClientActive(edict_t *edict, bool)
    {
        Say("ClientActive " + std::to_string(engine->IndexOfEdict(edict)));
        RETURN_META(MRES_IGNORED);
    }
    void ClientDisconnect(edict_t *edict)
    {
        Say("ClientDisconnect " + std::to_string(engine->IndexOfEdict(edict)));
        RETURN_META(MRES_IGNORED);
    }
    // A client's line no console object took, with its arguments as the engine holds them.
    void ClientCommand(edict_t *edict)
    {
        std::string line = "ClientCommand " + std::to_string(engine->IndexOfEdict(edict)) + " client=" +
                           std::to_string(commandClient) + " argc=" + std::to_string(engine->Cmd_Argc()) + " ";
        for (int i = 0; i < engine->Cmd_Argc(); ++i)
            line += std::string("|") + engine->Cmd_Argv(i);
        Say(line + "|");
        RETURN_META(MRES_IGNORED);
    }
    void SetCommandClient(int index)
    {
        commandClient = index;
        RETURN_META(MRES_IGNORED);
    }
    bool FireEvent(IGameEvent *event, bool)
    {
        Say("FireEvent " + std::string(event && event->GetName() ? event->GetName() : "(null)"));
        RETURN_META_VALUE(MRES_IGNORED, true);
    }

    void Say(const std::string &what) { api->ConPrintf("[TEST] %s\n", what.c_str()); }
    bool Hooks(bool add);

    ISmmAPI *api = nullptr;
    IVEngineServer *engine = nullptr;
    IServerGameDLL *gameDll = nullptr;
    IServerGameClients *gameClients = nullptr;
    IGameEventManager2 *events = nullptr;
    int commandClient = -2;
    int framesSinceLevelInit = 0;
    bool leaveHooks = false;
};

TestPlugin g_plugin;

// The very pointer CreateInterface hands out: the host finds the plug-in's objects by it.
bool TestAccessor::RegisterConCommandBase(ConCommandBase *command)
{
    return g_api->RegisterConCmdBase(reinterpret_cast<ISmmPlugin *>(static_cast<PluginInterface *>(&g_plugin)),
                                     command);
}

SH_DECL_HOOK6(IServerGameDLL, LevelInit, SH_NOATTRIB, 0, bool, const char *, const char *, const char *, const char *,
              bool, bool);
SH_DECL_HOOK3_void(IServerGameDLL, ServerActivate, SH_NOATTRIB, 0, edict_t *, int, int);
SH_DECL_HOOK1_void(IServerGameDLL, GameFrame, SH_NOATTRIB, 0, bool);
SH_DECL_HOOK0_void(IServerGameDLL, LevelShutdown, SH_NOATTRIB, 0);
SH_DECL_HOOK5(IServerGameClients, ClientConnect, SH_NOATTRIB, 0, bool, edict_t *, const char *, const char *, char *,
              int);
SH_DECL_HOOK2_void(IServerGameClients, ClientPutInServer, SH_NOATTRIB, 0, edict_t *, const char *);
SH_DECL_HOOK2_void(IServerGameClients, ClientActive, SH_NOATTRIB, 0, edict_t *, bool);
SH_DECL_HOOK1_void(IServerGameClients, ClientDisconnect, SH_NOATTRIB, 0, edict_t *);
SH_DECL_HOOK1_void(IServerGameClients, ClientCommand, SH_NOATTRIB, 0, edict_t *);
SH_DECL_HOOK1_void(IServerGameClients, SetCommandClient, SH_NOATTRIB, 0, int);
SH_DECL_HOOK2(IGameEventManager2, FireEvent, SH_NOATTRIB, 0, bool, IGameEvent *, bool);

bool TestPlugin::Hooks(bool add)
{
    bool all = true;
#define TEST_HOOK(ifacetype, method, iface)                                                                   \
    all &= add ? SH_ADD_HOOK_MEMFUNC(ifacetype, method, iface, this, &TestPlugin::method, false)                \
               : SH_REMOVE_HOOK_MEMFUNC(ifacetype, method, iface, this, &TestPlugin::method, false)
    TEST_HOOK(IServerGameDLL, LevelInit, gameDll);
    TEST_HOOK(IServerGameDLL, ServerActivate, gameDll);
    TEST_HOOK(IServerGameDLL, GameFrame, gameDll);
    TEST_HOOK(IServerGameDLL, LevelShutdown, gameDll);
    TEST_HOOK(IServerGameClients, ClientConnect, gameClients);
    TEST_HOOK(IServerGameClients, ClientPutInServer, gameClients);
    TEST_HOOK(IServerGameClients, ClientActive, gameClients);
    TEST_HOOK(IServerGameClients, ClientDisconnect, gameClients);
    TEST_HOOK(IServerGameClients, ClientCommand, gameClients);
    TEST_HOOK(IServerGameClients, SetCommandClient, gameClients);
    if (events)
        TEST_HOOK(IGameEventManager2, FireEvent, events);
#undef TEST_HOOK
    return all;
}

// Prints the command client and the arguments as the engine gives them: "[TEST] echo
// client=K argc=N |arg0|arg1|...".
void Cmd_Echo()
{
    std::string line = "echo client=" + std::to_string(g_plugin.commandClient) +
                       " argc=" + std::to_string(g_plugin.engine->Cmd_Argc()) + " ";
    for (int i = 0; i < g_plugin.engine->Cmd_Argc(); ++i)
        line += std::string("|") + g_plugin.engine->Cmd_Argv(i);
    line += "|";
    g_plugin.Say(line);
}

// Prints a two-line text on the server console and a line to the issuing client's console.
void Cmd_Print()
{
    g_plugin.api->ConPrint("first\nsecond\n");
    edict_t *issuer = g_plugin.engine->PEntityOfEntIndex(g_plugin.commandClient + 1);
    if (g_plugin.commandClient >= 0)
        g_plugin.engine->ClientPrintf(issuer, "to you\n");
}

// The next Unload leaves the hooks in place, as a careless plug-in would.
void Cmd_Leak()
{
    g_plugin.leaveHooks = true;
}

// A server plug-in's commands, which clients may run, are the game library's to the engine.
ConVar sim_test_var("sim_test_var", "42", FCVAR_GAMEDLL, "A value to show");
ConCommand sim_test_echo("sim_test_echo", Cmd_Echo, nullptr, FCVAR_GAMEDLL);
ConCommand sim_test_print("sim_test_print", Cmd_Print, nullptr, FCVAR_GAMEDLL);
ConCommand sim_test_leak("sim_test_leak", Cmd_Leak, nullptr, FCVAR_GAMEDLL);

bool TestPlugin::Load(PluginId id, ISmmAPI *ismm, char *error, size_t maxlength, bool late)
{
    api = ismm;
    g_api = ismm;
    g_PLID = id;
    g_SHPtr = static_cast<SourceHook::ISourceHook *>(ismm->MetaFactory("ISourceHook", nullptr, nullptr));
    Say("Load id=" + std::to_string(id) + " late=" + (late ? "1" : "0") + " error=" + std::to_string(maxlength));
    gameDll = static_cast<IServerGameDLL *>(ismm->VInterfaceMatch(ismm->serverFactory(true), "ServerGameDLL006", -1));
    gameClients = static_cast<IServerGameClients *>(
        ismm->VInterfaceMatch(ismm->serverFactory(true), "ServerGameClients003", -1));
    events = static_cast<IGameEventManager2 *>(
        ismm->VInterfaceMatch(ismm->engineFactory(true), "GAMEEVENTSMANAGER002", -1));
    if (!gameDll || !gameClients || !g_SHPtr)
    {
        if (error && maxlength)
            snprintf(error, maxlength, "no game interfaces");
        return false;
    }
    // Hooks and console objects first, so that a failure below leaves the host both to take
    // back.
    Hooks(true);
    ConCommandBaseMgr::OneTimeInit(this);
    engine = static_cast<IVEngineServer *>(ismm->VInterfaceMatch(ismm->engineFactory(true), "VEngineServer021", -1));
    if (!engine)
    {
        if (error && maxlength)
            snprintf(error, maxlength, "no VEngineServer021");
        return false;
    }
    return true;
}

bool TestPlugin::Unload(char *error, size_t maxlength)
{
    Say("Unload error=" + std::to_string(maxlength));
    if (!leaveHooks)
        Hooks(false);
    return true;
}
} // namespace

PLATFORM_EXPORT void *CreateInterface(const char *name, int *returnCode)
{
    if (name && strcmp(name, METAMOD_PLAPI_NAME) == 0)
        return static_cast<PluginInterface *>(&g_plugin);
    return nullptr;
}
