// The plug-in object: the one QuorvelPlugin instance through which the host drives the
// plug-in. It holds every interface the load sequence obtains; the rooms below it reach the
// ones they use through services/plugin_services.h instead.
// Threading: everything runs on the server's main thread.
#pragma once

#include "core/grab_record.h"
#include "gameaccess/sigsym.h"
#include "metamod/ISmmPlugin.h"
#include "tier1/convar.h"

struct edict_t;
class CGameTrace;
class CGlobalVars;
class ICvar;
class IEngineSound;
class IEngineTrace;
class IFileSystem;
class IGameEvent;
class IGameEventManager2;
class INetworkStringTableContainer;
class IPlayerInfoManager;
class IServerGameClients;
class IServerGameDLL;
class IServerGameEnts;
class IVEngineServer;
namespace SourceHook
{
class ISourceHook;
}

// The accessor part of the plug-in object, a class of its own: declared in QuorvelPlugin, the
// override of a second base's method would take an entry at the end of the primary table as
// well under GCC, where Microsoft's compiler, which builds the Windows host, gives it none.
class QuorvelConsoleAccessor : public IConCommandBaseAccessor
{
public:
    bool RegisterConCommandBase(ConCommandBase *command) override;
};

class QuorvelPlugin : public ISmmPlugin, public QuorvelConsoleAccessor
{
public:
    // ISmmPlugin
    TABLE_DESTRUCTOR_OVERRIDE(QuorvelPlugin) {} // no member has clean-up of its own
    bool Load(PluginId id, ISmmAPI *ismm, char *error, size_t maxlength, bool late) override;
    bool Unload(char *error, size_t maxlength) override;
    bool Pause(char *error, size_t maxlength) override;
    bool Unpause(char *error, size_t maxlength) override;
    const char *GetAuthor() override;
    const char *GetName() override;
    const char *GetDescription() override;
    const char *GetURL() override;
    const char *GetLicense() override;
    const char *GetVersion() override;
    const char *GetDate() override;
    const char *GetLogTag() override;
    void AllPluginsLoaded() override;

    // Hook handlers (placed by Load).
    void GameFrame(bool simulating);
    bool LevelInit(const char *mapName, const char *mapEntities, const char *oldLevel, const char *landmarkName,
                   bool loadGame, bool background);
    void LevelShutdown();
    bool FireEvent_Handler(IGameEvent *event, bool dontBroadcast);
    void SetCommandClient(int index);
    void ClientPutInServer(edict_t *entity, const char *playerName);
    void ClientDisconnect(edict_t *entity);
    void ServerActivate(edict_t *edictList, int edictCount, int clientMax);
    const char *GetMapEntitiesString();

    // Configuration: a file the clients may download from the server.
    void AddDownload(const char *path);
    // Reads the configuration file; offers its models for download and precaches them.
    // False when the file could not be read, and the tables are as they were. `unprecached`,
    // when given, counts the models the engine did not precache.
    bool LoadConfiguration(int *unprecached = nullptr);

    // Access control.
    int ParseAccessFlags(const char *letters);
    bool IsQuorvelUser(edict_t *player, int &accessFlags);
    bool IsQuorvelUser(edict_t *player);
    bool CheckAccess(edict_t *player, int requiredFlags);

    // The grab engine.
    void GetPVS(edict_t *player, CGameTrace &trace);
    void StartGrab(edict_t *player);
    void StopGrab(int clientIndex);
    // Ends the player's grab, as -grab does, when his entry no longer gives what it needs.
    void ReleaseGrabBeyondAccess(edict_t *player);

    // Edict validity.
    bool IsValidEntity(edict_t *edict);
    bool IsValidPlayer(edict_t *edict);

    // Player messages.
    int UserMessageIndex(const char *messageName);
    void ClientSendHintMessage(edict_t *player, const char *text);
#if QUORVEL_LINUX_ONLY
    // Linux deliverable only (core/linux_only_members.cpp).
    void ClientSendChatMessage(edict_t *player, const char *text);
    void ClientSendAllChatMessage(const char *text);
    void ClientSendAllHintMessage(const char *text);
    int GetIndexFromID(int userId);
#endif

    int commandClient;
    IGameEventManager2 *gameEventManager;
    IVEngineServer *engine;
    IServerGameDLL *serverGameDll;
    IServerGameClients *serverGameClients;
    IEngineTrace *engineTrace;
    IPlayerInfoManager *playerInfoManager;
    INetworkStringTableContainer *stringTables;
    CGlobalVars *globals;
    IFileSystem *fileSystem;
    IServerGameEnts *serverGameEnts;
    ICvar *cvar;
    IEngineSound *engineSound;
    CSigSym sigsym;
};

extern QuorvelPlugin g_QuorvelPlugin;
// Whether a round is in progress: set by "round_start", cleared by "round_end" and at level
// shutdown. The grab engine moves held entities only while it is set.
extern bool roundRunning;
// Whether the host has the plug-in paused, between its Pause and its Unpause. The host passes
// over the plug-in's hooks meanwhile but not its commands, which then do nothing at all: the
// issuer's hook is not run, so the issuer they would find is whoever came before.
extern bool pluginPaused;
extern ISmmAPI *g_SMAPI;
extern SourceHook::ISourceHook *g_SHPtr;
extern ISmmPlugin *g_PLAPI;
extern PluginId g_PLID;

// The issuing player's edict when it is a valid player, else null. Every command runs it
// before its handler (core/command_table.cpp) and does nothing on null.
edict_t *ConCmdHelper();

// The text grab_help prints: "Usage:\n", the help line of each command that has one, in the
// command table's order, and a last line, without a line break, crediting the maker.
const char *CommandUsage();
