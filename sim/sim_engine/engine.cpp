/*
 * Starts and stops the simulated server around one game library. Start checks its arguments, finds
 * the library through gameinfo.txt, makes this engine the active one, loads the library, fetches
 * its interfaces and calls DLLInit; Shutdown undoes this and also cleans up after a start that
 * failed halfway. The library calls back through plain static functions, which reach the engine
 * through one process-wide pointer. That pointer therefore has to be set before the library loads
 * and cleared only after it is closed.
 */
#include "sim_engine/engine.h"

#include <string.h>

#include "common/binary_names.h"
#include "common/game_info.h"
#include "common/paths.h"
#include "common/text.h"

namespace sim
{
namespace
{
// Factory, Echo and ConsoleSpew are static callbacks with no object argument, so this is how they
// find their engine. Null while no engine is active; each of them checks for that.
Engine *g_activeEngine = nullptr;

// A real gameinfo.txt is a few hundred bytes.
const size_t kMaxGameInfoBytes = 64 * 1024;
} // namespace

// Members are built in the order the class declares them, not the order written here. messages_
// and trace_ are handed references to clients_, edicts_ and partition_, so keep those declared
// earlier.
Engine::Engine(ConsoleOutput &output)
    : output_(output), globals_(), console_(output), messages_(clients_, output), trace_(edicts_, partition_), stringTables_(output),
      server_(*this)
{
    globals_.interval_per_tick = kTickInterval;
    globals_.frametime = kTickInterval;
    globals_.maxEntities = MAX_EDICTS;
}

// The order matters: disconnecting calls gameClients_ and ending the map calls gameDll_, and
// Shutdown sets both to null.
Engine::~Engine()
{
    if (Started())
    {
        DisconnectAll();
        EndMap();
        Shutdown();
    }
    if (g_activeEngine == this)
        g_activeEngine = nullptr;
}

void *Engine::Factory(const char *name, int *returnCode)
{
    Engine *engine = g_activeEngine;
    void *found = nullptr;
    if (engine && name)
    {
        // Every interface the engine offers, by its version string.
        const struct
        {
            const char *version;
            // Each cast picks the interface's own base before the pointer becomes void*. The
            // caller casts the void* straight back to that interface, so a plain pointer to the
            // member could be off where a class has several bases.
            void *object;
        } offered[] = {
            {ENGINE_SERVER_INTERFACE_VERSION, static_cast<IVEngineServer *>(&engine->server_)},
            {GAME_EVENT_MANAGER_INTERFACE_VERSION, static_cast<IGameEventManager2 *>(&engine->events_)},
            {ENGINE_TRACE_INTERFACE_VERSION, static_cast<IEngineTrace *>(&engine->trace_)},
            {INTERFACEVERSION_SPATIALPARTITION, static_cast<ISpatialPartition *>(&engine->partition_)},
            {STRING_TABLE_INTERFACE_VERSION, static_cast<INetworkStringTableContainer *>(&engine->stringTables_)},
            {FILE_SYSTEM_INTERFACE_VERSION, static_cast<IFileSystem *>(&engine->fileSystem_)},
            {VENGINE_CVAR_INTERFACE_VERSION, static_cast<ICvar *>(&engine->console_)},
            {ENGINE_SOUND_INTERFACE_VERSION, static_cast<IEngineSound *>(&engine->sound_)},
        };
        for (const auto &entry : offered)
            if (strcmp(name, entry.version) == 0)
                found = entry.object;
    }
    if (returnCode)
        *returnCode = found ? IFACE_OK : IFACE_FAILED;
    return found;
}

// The simulated server has no physics library apart from the game: nothing to offer.
void *Engine::PhysicsFactory(const char *name, int *returnCode)
{
    if (returnCode)
        *returnCode = IFACE_FAILED;
    return nullptr;
}

// Never in a module's list of console objects: only this engine's console holds it.
ConCommand Engine::s_echo("echo", &Engine::Echo, "Echo text to the console", FCVAR_UNREGISTERED);

// command_ is set only while WithArguments runs a line, so a call from outside a command prints
// nothing.
void Engine::Echo()
{
    Engine *engine = g_activeEngine;
    if (engine && engine->command_)
        engine->output_.Print((engine->command_->Rest(1) + "\n").c_str());
}

// SPEW_CONTINUE is returned whatever the type, so tier0 neither breaks into a debugger nor aborts
// after the text is printed.
SpewRetval_t Engine::ConsoleSpew(SpewType_t type, const char *text)
{
    if (g_activeEngine)
        g_activeEngine->output_.Print(text);
    return SPEW_CONTINUE;
}

CreateInterfaceFn Engine::EngineFactory()
{
    return &Engine::Factory;
}

bool Engine::Start(const std::string &gameDir, int maxPlayers, const std::vector<std::string> &commandLine)
{
    // The same engine may pass here; only a different active one is refused.
    if (g_activeEngine && g_activeEngine != this)
    {
        output_.Print("Another server is running in this process");
        return false;
    }
    if (maxPlayers < 1 || maxPlayers > kMaxPlayers)
    {
        output_.Print(Format("maxplayers must be 1 to %d (got %d)", kMaxPlayers, maxPlayers).c_str());
        return false;
    }
    gameDir_ = FullPath(gameDir);
    if (gameDir_.empty())
    {
        output_.Print(Format("Game directory %s not found", gameDir.c_str()).c_str());
        return false;
    }
    serverRoot_ = ParentDirectory(gameDir_);
    if (!SetWorkingDirectory(serverRoot_))
    {
        output_.Print(Format("Cannot make %s the working directory", serverRoot_.c_str()).c_str());
        return false;
    }
    const std::string library = FindGameLibrary();
    if (library.empty())
        return false;
    // Up to here a failure can simply return, as no process-wide hook is set yet. From here on a
    // failure has to go through Shutdown.
    g_activeEngine = this;
    console_.SetCommandLine(commandLine);
    SpewOutputFunc(&Engine::ConsoleSpew);
    // The SDK code of every module finds the console through the support library, the
    // game's from its first static initialiser on.
    SetCVarIF(&console_);
    console_.RegisterConCommandBase(&s_echo);
    fileSystem_.SetRoot(gameDir_);
    // All three must get the same count, since it divides the edicts: with 24 players, 1 to 24
    // belong to clients, while 0 and 25 upwards are freed at level end.
    edicts_.SetMaxClients(maxPlayers);
    clients_.SetMaxClients(maxPlayers);
    globals_.maxClients = maxPlayers;

    if (!LoadGameLibrary(library))
    {
        Shutdown();
        return false;
    }
    if (gameLoaded_)
        gameLoaded_(serverFactory_);
    // The engine's factory serves the file system too; physics is the game's own here.
    if (!gameDll_->DLLInit(EngineFactory(), &Engine::PhysicsFactory, EngineFactory(), &globals_))
    {
        output_.Print("The game library failed to initialise (DLLInit)");
        Shutdown();
        return false;
    }
    // Shutdown calls DLLShutdown only once this is set, so a failed DLLInit is not followed by
    // one.
    initialised_ = true;
    messages_.SetGame(gameDll_);
    // A host reads its plug-in list again at a level's end from its own variable, which only
    // this sets from the command line (+mm_pluginsfile).
    console_.SetVariablesFromCommandLine();
    return true;
}

// ClientPrintf checks keepRecords_ before it adds to clientPrints_. Entries already in that list
// are left there.
void Engine::KeepRecords(bool keep)
{
    messages_.KeepRecords(keep);
    events_.KeepRecords(keep);
    keepRecords_ = keep;
}

// The first candidate that exists wins, so the order of the search paths decides between a host
// and the game itself. Whether the file loads is found out later, in LoadGameLibrary.
std::string Engine::FindGameLibrary()
{
    const std::string gameInfo = JoinPath(gameDir_, "gameinfo.txt");
    std::string text;
    if (ReadWholeFile(gameInfo, kMaxGameInfoBytes, text) != FILE_READ)
    {
        output_.Print(Format("Cannot read %s: without it the game cannot start", gameInfo.c_str()).c_str());
        return std::string();
    }
    const std::vector<std::string> candidates =
        GameLibraryCandidates(text, serverRoot_, gameDir_, kGameLibraryFile);
    std::string searched;
    for (const std::string &candidate : candidates)
    {
        if (FileExists(candidate))
            return candidate;
        // Builds the list for the message below: "a", then "a, b". It stays empty only when there
        // were no candidates at all.
        searched += (searched.empty() ? "" : ", ") + candidate;
    }
    output_.Print(Format("%s names no game library that exists (%s)", gameInfo.c_str(),
                         searched.empty() ? "no Game or GameBin path under SearchPaths" : searched.c_str())
                      .c_str());
    return std::string();
}

// A failure can leave the library open and some interfaces set; Start then calls Shutdown, which
// resets them.
bool Engine::LoadGameLibrary(const std::string &path)
{
    gameLibraryPath_ = path;
    if (!gameLibrary_.Open(gameLibraryPath_))
    {
        output_.Print(Format("Could not load the game library: %s", gameLibrary_.Error().c_str()).c_str());
        return false;
    }
    serverFactory_ = reinterpret_cast<CreateInterfaceFn>(gameLibrary_.Symbol("CreateInterface"));
    if (!serverFactory_)
    {
        output_.Print(Format("%s exports no CreateInterface", gameLibraryPath_.c_str()).c_str());
        return false;
    }
    gameDll_ = static_cast<IServerGameDLL *>(serverFactory_(SERVER_GAME_DLL_INTERFACE_VERSION, nullptr));
    gameClients_ = static_cast<IServerGameClients *>(serverFactory_(SERVER_GAME_CLIENTS_INTERFACE_VERSION, nullptr));
    playerInfo_ = static_cast<IPlayerInfoManager *>(serverFactory_(PLAYER_INFO_MANAGER_INTERFACE_VERSION, nullptr));
    gameEnts_ = static_cast<IServerGameEnts *>(serverFactory_(SERVER_GAME_ENTS_INTERFACE_VERSION, nullptr));
    game_ = static_cast<ISimGame *>(serverFactory_(SIM_GAME_INTERFACE_VERSION, nullptr));
    // All five are fetched before any is checked; the message names the first one missing in this
    // order.
    const struct
    {
        const char *version;
        const void *object;
    } needed[] = {
        {SERVER_GAME_DLL_INTERFACE_VERSION, gameDll_},         {SERVER_GAME_CLIENTS_INTERFACE_VERSION, gameClients_},
        {PLAYER_INFO_MANAGER_INTERFACE_VERSION, playerInfo_}, {SERVER_GAME_ENTS_INTERFACE_VERSION, gameEnts_},
        {SIM_GAME_INTERFACE_VERSION, game_},
    };
    for (const auto &entry : needed)
    {
        if (!entry.object)
        {
            output_.Print(Format("The game library offers no %s", entry.version).c_str());
            return false;
        }
    }
    return true;
}

// Works from any stage of a start, and a second call does nothing more to the game, because
// initialised_ is already false.
void Engine::Shutdown()
{
    // Only a game that initialised has anything to shut down.
    if (initialised_)
        gameDll_->DLLShutdown();
    initialised_ = false;
    messages_.SetGame(nullptr);
    gameDll_ = nullptr;
    gameClients_ = nullptr;
    playerInfo_ = nullptr;
    gameEnts_ = nullptr;
    game_ = nullptr;
    serverFactory_ = nullptr;
    // The game's objects and code live in the library, so DLLShutdown has to come before this and
    // no interface pointer may be used after it.
    gameLibrary_.Close();
    // Another engine may be the active one, and its console and spew hooks must stay in place.
    if (g_activeEngine == this)
    {
        SetCVarIF(nullptr);
        SpewOutputFunc(nullptr);
        g_activeEngine = nullptr;
    }
}
} // namespace sim
