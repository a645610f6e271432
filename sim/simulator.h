// The simulated dedicated server as one object: the engine with the game's server library,
// the plug-in host with its plug-ins, and the console that drives them, one line at a time.
// The program quorvel-sim and the tests use it alike. Threading: one thread, the caller's.
//
// Console lines: map NAME | connect NAME NETWORKID | disconnect NAME | as NAME LINE |
// pos NAME X Y Z [PITCH YAW] | team NAME N | run SECONDS | pause on|off | event NAME |
// ents [CLASS] | downloadables | precached | status | help | quit; any other line (the host's
// `meta` among them) goes to the engine's console as typed at the server console. Output,
// one line each, in the order things happen: server console text as printed,
// "[console -> NAME] TEXT", "[hint -> NAME] TEXT", "[chat -> NAME] TEXT"; a line break
// inside TEXT shows as \n, a final one is dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/sim_host.h"
#include "interface.h"
#include "server/grab_reports.h"
#include "sim_engine/engine.h"

namespace sim
{
struct Options
{
    std::string gameDir;                        // the game folder, below the server root; empty: DefaultGameDir()
    std::vector<std::string> commandLine;       // the server's "+NAME VALUE" pairs ("+mm_pluginsfile", "list.ini")
    std::string pluginPath;                     // a plug-in binary, listed for this run through +mm_pluginsfile; empty: the host's list
    CreateInterfaceFn pluginFactory = nullptr;  // or: a plug-in linked into the calling program (white-box tests)
    int maxPlayers = 8;
    std::vector<std::string> withheldInterfaces; // names the host's factories refuse: "ServerGameEnts001", or "ServerGameDLL" for every version
    bool loadPlugins = true;                    // false: the host loads no plug-in (the game only)
    std::string startMap = "dm_quorvel";        // started after the plug-ins load; empty: none
    bool keepRecords = true;                    // false: the engine records no sent messages or fired events
    bool autoRound = true;                      // the game fires "round_start" at the first frame of every map
    std::vector<std::string> withdrawnUserMessages; // user messages the game does not register: "HintText"
};

std::string DefaultGameDir();    // <directory of the running program>/../game
std::string DefaultPluginPath(); // DefaultGameDir() + "/" + kPluginFile

// Watches a run as it happens (the picture of a run). Called on the server's thread.
class RunObserver
{
public:
    // A hint reached client `clientIndex`; `grab` is what it says about a grab.
    virtual void OnHint(int clientIndex, const char *text, const GrabHint &grab) = 0;
    // After every frame of `run`, and after every console line.
    virtual void AfterFrame() = 0;
    virtual void AfterLine() = 0;

protected:
    ~RunObserver() {}
};

class Server
{
public:
    explicit Server(Options options);
    ~Server(); // as `quit`
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    // Loads the game library, DLLInit, loads the plug-ins, AllPluginsLoaded, starts
    // startMap. False when the server cannot run (no game library, bad options, no map);
    // a plug-in that fails to load leaves the server running without it.
    bool Start();
    // One console line, as typed at the server console.
    void Exec(const std::string &line);
    // The same; false when the line failed (its output says why).
    bool Execute(const std::string &line);
    // Output lines produced since the last call.
    std::vector<std::string> TakeOutput();
    // Called with each output line as it is produced.
    void SetOutputListener(std::function<void(const std::string &)> listener);
    // Null: none. The observer must outlive the run.
    void SetRunObserver(RunObserver *observer) { observer_ = observer; }
    // The access letters the configuration gives a network ID, for `status`'s letters column
    // (which is left out while there is none).
    void SetLettersOf(std::function<std::string(const char *networkId)> lettersOf) { lettersOf_ = std::move(lettersOf); }
    // False once `quit` ran (or before Start).
    bool Running() const { return running_; }
    // False when a plug-in the server was told to load at Start (by path or by the game
    // directory's lists) failed to load.
    bool StartupPluginsLoaded() const { return startupPluginsLoaded_; }

    // The host's controls; a server whose game folder holds no host has none.
    ISimHost &host() { return *host_; }
    bool HasHost() const { return host_ != nullptr; }
    Engine &engine() { return engine_; }

private:
    struct LineCommand;
    static const LineCommand kLineCommands[];

    void Quit();
    bool ExecuteLine(const std::string &line);
    int ClientOf(const char *name);
    // What the client was last told he holds, for `status`; "-" for nothing.
    std::string HeldBy(int clientIndex);

    bool Map(const CommandArgs &args);
    bool Connect(const CommandArgs &args);
    bool Disconnect(const CommandArgs &args);
    bool As(const CommandArgs &args);
    bool Pos(const CommandArgs &args);
    bool Team(const CommandArgs &args);
    bool Run(const CommandArgs &args);
    bool Pause(const CommandArgs &args);
    bool Event(const CommandArgs &args);
    bool Ents(const CommandArgs &args);
    bool Downloadables(const CommandArgs &args);
    bool Precached(const CommandArgs &args);
    void PrintList(const std::vector<std::string> &items, const char *noun);
    bool Status(const CommandArgs &args);
    bool Help(const CommandArgs &args);
    bool QuitLine(const CommandArgs &args);

    // The run's own plug-in list (pluginPath), under the game folder, and the command line
    // that names it.
    bool WriteRunPluginList(const std::string &gameDir, std::vector<std::string> &commandLine);

    Options options_;
    std::string runPluginList_; // the file WriteRunPluginList wrote, taken away at Quit
    ConsoleOutput output_;
    Engine engine_;
    ISimHost *host_ = nullptr;
    GrabReports grabs_;
    RunObserver *observer_ = nullptr;
    std::function<std::string(const char *networkId)> lettersOf_;
    bool running_ = false;
    bool startupPluginsLoaded_ = true;
};
} // namespace sim
