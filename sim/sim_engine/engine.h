// The simulated engine: edicts, global variables, clients, the console, the frame loop, the
// map cycle, the file system, game events and user messages. It loads the game's server
// library by path and drives it through the platform interfaces only; it knows nothing of
// plug-ins or hooks. Threading: everything runs on the caller's (the server's main) thread.
// One engine is active per process at a time, as a real server has one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/command_args.h"
#include "common/console_output.h"
#include "common/library.h"
#include "common/sim_game.h"
#include "engine/eiface.h"
#include "engine/iplayerinfo.h"
#include "interface.h"
#include "tier0/dbg.h"
#include "tier1/convar.h"
#include "sim_engine/clients.h"
#include "sim_engine/console_registry.h"
#include "sim_engine/edict_table.h"
#include "sim_engine/engine_server.h"
#include "sim_engine/engine_services.h"
#include "sim_engine/engine_trace.h"
#include "sim_engine/game_events.h"
#include "sim_engine/game_file_system.h"
#include "sim_engine/spatial_partition.h"
#include "sim_engine/string_tables.h"
#include "sim_engine/user_message_delivery.h"

namespace sim
{
class Engine
{
public:
    static const int kMaxPlayers = ClientList::kClientCapacity;
    static constexpr float kTickInterval = 0.015f;
    static const int kMaxMapFileBytes = 4 * 1024 * 1024;

    explicit Engine(ConsoleOutput &output);
    ~Engine();
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    // Starts the game folder `gameDir` as a dedicated server does: the working directory at
    // the server root (the folder holding it), the game library loaded by its full path from
    // the first place gameinfo.txt names that holds one (the host, when one is installed
    // there), "ServerGameDLL006" asked first of its CreateInterface, then DLLInit.
    // `commandLine` is the server's: "+NAME VALUE" pairs the console's GetCommandLineValue
    // answers, and which set the console variables they name once DLLInit has returned.
    // False, with a line on the console, when any of it fails.
    bool Start(const std::string &gameDir, int maxPlayers, const std::vector<std::string> &commandLine = {});
    // DLLShutdown and the game library unloaded. Call EndMap first.
    void Shutdown();
    bool Started() const { return game_ != nullptr; }
    // Told the factory of the library it loaded in the game's place once it has its
    // interfaces, before DLLInit: the server's own look at what it loaded.
    void SetGameLoadedListener(std::function<void(CreateInterfaceFn)> listener) { gameLoaded_ = std::move(listener); }

    // Map cycle. StartMap ends a running map first, then LevelInit and ServerActivate. False
    // (with `error`) when the map cannot be found or the game refuses it. The clients who were
    // connected come back as they do on a real server, some frames after the level starts:
    // at the start of each frame, before the game's, the one with the lowest client index
    // still waiting is put in (ClientPutInServer, then ClientActive), one client per frame,
    // paused or not. One who disconnects before his turn never comes back to this level.
    bool StartMap(const std::string &name, std::string &error);
    void EndMap(); // LevelShutdown; nothing when no map runs
    bool MapRunning() const { return mapRunning_; }
    const std::string &MapName() const { return mapName_; }

    // Clients. Connect returns the client index (1-based, its edict's index), or 0 with `error`;
    // while a map runs the newcomer is put in at once.
    int Connect(const std::string &name, const std::string &networkId, std::string &error);
    bool Disconnect(const std::string &name);
    void DisconnectAll();
    // The connected client's edict index (1-based), or 0.
    int ClientIndex(const std::string &name) const;
    // Whether client `clientIndex` (1-based) is connected and put in at the running level.
    bool InServer(int clientIndex) const;

    // Frames: GameFrame(true) every tick, curtime advancing by the tick interval. While the
    // server is paused, GameFrame(false) and the time stands still.
    void RunFrames(int count);
    void SetPaused(bool paused) { paused_ = paused; }

    // A console line typed by client `clientIndex` (1-based), or at the server console when
    // it is 0, after the game's SetCommandClient. False when no console object takes it: the
    // server console says so, a client's line goes to the game's ClientCommand.
    bool ExecuteCommand(int clientIndex, const CommandArgs &args);

    CGlobalVars &Globals() { return globals_; }
    IVEngineServer *EngineServer() { return &server_; }
    IServerGameDLL *GameDll() { return gameDll_; }
    IServerGameClients *GameClients() { return gameClients_; }
    IPlayerInfoManager *PlayerInfoManager() { return playerInfo_; }
    IServerGameEnts *GameEnts() { return gameEnts_; }
    IGameEventManager2 *GameEvents() { return &events_; }
    const GameEventManager &EventManager() const { return events_; }
    ISimGame *Game() { return game_; }
    ConsoleRegistry *Cvar() { return &console_; }
    IFileSystem *FileSystem() { return &fileSystem_; }
    edict_t *Edict(int index) { return edicts_.At(index); }
    CreateInterfaceFn EngineFactory();
    CreateInterfaceFn ServerFactory() { return serverFactory_; }
    CreateInterfaceFn PhysicsInterfaceFactory() { return &Engine::PhysicsFactory; }
    const std::vector<SentMessage> &SentMessages() const { return messages_.Sent(); }
    // The texts ClientPrintf put in clients' consoles, exactly as given (line breaks included),
    // in order.
    struct ClientPrint
    {
        int clientIndex;
        std::string text;
    };
    const std::vector<ClientPrint> &ClientPrints() const { return clientPrints_; }
    // False: SentMessages(), ClientPrints() and EventManager().Fired() stay empty (a
    // long-running program).
    void KeepRecords(bool keep);
    // The running level's model precache, paths in precache order.
    const std::vector<std::string> &PrecachedModels() const { return precached_; }
    // The running level's string tables.
    const StringTables &Tables() const { return stringTables_; }
    // The full path of the game directory, without a trailing separator.
    const std::string &GameDir() const { return gameDir_; }
    // The server root above it, the working directory while the server runs.
    const std::string &ServerRoot() const { return serverRoot_; }
    // The path the game library was loaded from (the same form as GameDir()).
    const std::string &GameLibraryPath() const { return gameLibraryPath_; }

private:
    friend class sim::EngineServer;

    // The game library gameinfo.txt names, or empty (with a line on the console).
    std::string FindGameLibrary();
    bool LoadGameLibrary(const std::string &path);
    bool LoadMapEntities(const std::string &name, std::string &entities, std::string &error);
    void PutInServer(int clientIndex);
    void PutInFirstWaiting();
    template <typename Run> void WithArguments(const CommandArgs &args, Run run);
    void FreeEntityEdicts();
    int ClientIndexOfEdict(const edict_t *edict) const;

    static void *Factory(const char *name, int *returnCode);
    static void *PhysicsFactory(const char *name, int *returnCode);
    // What every module prints through tier0, to the server console in the order printed.
    static SpewRetval_t ConsoleSpew(SpewType_t type, const char *text);
    // The engine's own `echo`: its arguments back on the console. A host looks its callback
    // up to find the engine's console print.
    static void Echo();
    static ConCommand s_echo;

    ConsoleOutput &output_;
    CGlobalVars globals_;
    EdictTable edicts_;
    ClientList clients_;
    ConsoleRegistry console_;
    GameFileSystem fileSystem_;
    GameEventManager events_;
    UserMessageDelivery messages_;
    SpatialPartition partition_;
    EngineTrace trace_;
    StringTables stringTables_;
    EngineSound sound_;
    sim::EngineServer server_;

    Library gameLibrary_;
    std::string gameDir_;
    std::string serverRoot_;
    std::string gameLibraryPath_;
    CreateInterfaceFn serverFactory_ = nullptr;
    IServerGameDLL *gameDll_ = nullptr;
    IServerGameClients *gameClients_ = nullptr;
    IPlayerInfoManager *playerInfo_ = nullptr;
    IServerGameEnts *gameEnts_ = nullptr;
    ISimGame *game_ = nullptr;
    bool initialised_ = false; // DLLInit succeeded

    bool keepRecords_ = true;
    std::vector<ClientPrint> clientPrints_;

    bool mapRunning_ = false;
    bool levelLoading_ = false; // inside the game's LevelInit
    std::string mapName_;
    std::string mapEntities_;
    std::vector<std::string> precached_;
    int tickCount_ = 0;
    bool paused_ = false;

    std::function<void(CreateInterfaceFn)> gameLoaded_;
    CommandArgs *command_ = nullptr; // the engine's copy of the command being run, for Cmd_Argv
};
} // namespace sim
