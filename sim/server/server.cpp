/*
 * Runs one simulated server on top of engine_ and output_. The constructor applies options and
 * installs callbacks, one of which sets up the game and the plug-in host while the engine starts.
 * Start resolves the game folder, lists the plug-in in a file there, starts the engine and then
 * the first map. Quit takes it all down, after a failed start as well.
 */
#include "simulator.h"

#include <stdio.h>
#include <string.h>

#include "common/binary_names.h"
#include "common/paths.h"
#include "common/text.h"


namespace sim
{
// With the program in /srv/bin this gives /srv/game; when FullPath gives nothing, the unresolved
// path is returned instead.
std::string DefaultGameDir()
{
    const std::string game = JoinPath(ProgramDirectory(), JoinPath("..", "game"));
    const std::string full = FullPath(game);
    return full.empty() ? game : full;
}

std::string DefaultPluginPath()
{
    return DefaultGameDir() + "/" + kPluginFile;
}

Server::Server(Options options) : options_(std::move(options)), engine_(output_)
{
    engine_.KeepRecords(options_.keepRecords);
    // The host stands in the game library's place: its controls are asked of the library the
    // engine loaded, before the game initialises and the host loads its plug-ins.
    engine_.SetGameLoadedListener([this](CreateInterfaceFn gameFactory) {
        // The game as the plug-ins find it when they load.
        engine_.Game()->SetRoundStartAtFirstFrame(options_.autoRound);
        for (const std::string &name : options_.withdrawnUserMessages)
            engine_.Game()->WithdrawUserMessage(name.c_str());
        host_ = static_cast<ISimHost *>(gameFactory(SIM_HOST_INTERFACE_VERSION, nullptr));
        // Without this interface host_ stays null: the host settings below are skipped and the
        // start goes on.
        if (!host_)
            return;
        for (const std::string &name : options_.withheldInterfaces)
            host_->Withhold(name.c_str());
        if (!options_.loadPlugins)
            host_->LoadNoPluginsAtStart();
        else if (options_.pluginFactory)
            host_->LoadLinkedPluginAtStart(options_.pluginFactory);
    });
    // The callbacks hold `this`, so the Server must stay at one address for as long as engine_ and
    // output_ can call them.
    output_.SetClientWatcher([this](const char *kind, const std::string &name, const char *text) {
        if (strcmp(kind, "hint") != 0)
            return;
        const int clientIndex = engine_.ClientIndex(name);
        // Recorded even without an observer, and before the observer is told, so that the held
        // entity is already up to date when it hears of the hint.
        const GrabHint grab = grabs_.OnHint(clientIndex, text, engine_);
        if (observer_)
            observer_->OnHint(clientIndex, text, grab);
    });
}

Server::~Server()
{
    Quit();
}

bool Server::Start()
{
    if (running_)
        return true;
    const std::string gameDir = FullPath(options_.gameDir.empty() ? DefaultGameDir() : options_.gameDir);
    // A copy, so that the words added for the plug-in list do not pile up in options_ over
    // repeated starts.
    std::vector<std::string> commandLine = options_.commandLine;
    if (!options_.pluginPath.empty() && !gameDir.empty() && !WriteRunPluginList(gameDir, commandLine))
        return false;
    if (!engine_.Start(gameDir.empty() ? options_.gameDir : gameDir, options_.maxPlayers, commandLine))
    {
        Quit();
        return false;
    }
    running_ = true;
    startupPluginsLoaded_ = !host_ || host_->StartupPluginsLoaded();

    if (!options_.startMap.empty())
    {
        std::string error;
        if (!engine_.StartMap(options_.startMap, error))
        {
            output_.Print(error.c_str());
            Quit();
            return false;
        }
    }
    return true;
}

bool Server::WriteRunPluginList(const std::string &gameDir, std::vector<std::string> &commandLine)
{
    // Named for the process: servers of several programs may share one game folder.
    const std::string listed = ProcessUniqueName("quorvel-sim-plugins", ".ini");
    const std::string file = JoinPath(gameDir, listed);
    std::string plugin = options_.pluginPath;
    // The path goes into a file in another folder, so a relative one is first tied to the working
    // directory.
    if (!IsAbsolutePath(plugin))
        plugin = JoinPath(WorkingDirectory(), plugin);
    FILE *out = fopen(file.c_str(), "wb");
    if (!out)
    {
        output_.Print(Format("Cannot write the run's plug-in list %s", file.c_str()).c_str());
        return false;
    }
    fprintf(out, "\"%s\"\n", plugin.c_str());
    fclose(out);
    // Set only once the file has been opened and written, so a failed open leaves Quit nothing to
    // remove.
    runPluginList_ = file;
    commandLine.push_back("+mm_pluginsfile");
    commandLine.push_back(listed);
    return true;
}

void Server::Quit()
{
    // Comes before the Started check, because a start that failed in the engine has left the list
    // behind too.
    if (!runPluginList_.empty())
        remove(runPluginList_.c_str());
    runPluginList_.clear();
    if (!engine_.Started())
    {
        running_ = false;
        return;
    }
    engine_.DisconnectAll();
    engine_.EndMap();
    // The host's plug-ins go in the game's DLLShutdown, the host with the game's library.
    engine_.Shutdown();
    host_ = nullptr;
    running_ = false;
}

std::vector<std::string> Server::TakeOutput()
{
    return output_.Take();
}

void Server::SetOutputListener(std::function<void(const std::string &)> listener)
{
    output_.SetListener(std::move(listener));
}

void Server::Exec(const std::string &line)
{
    Execute(line);
}
} // namespace sim
