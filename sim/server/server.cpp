#include "simulator.h"

#include <string.h>

#include "common/binary_names.h"
#include "common/paths.h"

namespace sim
{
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

Server::Server(Options options) : options_(std::move(options)), engine_(output_), host_(output_)
{
    for (const std::string &name : options_.withheldInterfaces)
        host_.Withhold(name);
    engine_.KeepRecords(options_.keepRecords);
    output_.SetClientWatcher([this](const char *kind, const std::string &name, const char *text) {
        if (strcmp(kind, "hint") != 0)
            return;
        const int clientIndex = engine_.ClientIndex(name);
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
    const std::string gameDir = options_.gameDir.empty() ? DefaultGameDir() : options_.gameDir;
    if (!engine_.Start(gameDir, options_.maxPlayers, options_.gameLibrary))
        return false;
    engine_.Game()->SetRoundStartAtFirstFrame(options_.autoRound);
    for (const std::string &name : options_.withdrawnUserMessages)
        engine_.Game()->WithdrawUserMessage(name.c_str());

    HostEnvironment environment;
    environment.engineFactory = engine_.EngineFactory();
    environment.serverFactory = engine_.ServerFactory();
    environment.physicsFactory = engine_.PhysicsInterfaceFactory();
    // The engine's factory serves the file system, as the game's DLLInit is told.
    environment.fileSystemFactory = engine_.EngineFactory();
    environment.globals = &engine_.Globals();
    environment.console = engine_.Cvar();
    environment.gameDir = engine_.GameDir();
    host_.Attach(environment);
    running_ = true;

    if (options_.loadPlugins)
        startupPluginsLoaded_ = host_.LoadStartupPlugins(options_.pluginFactory, options_.pluginPath);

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

void Server::Quit()
{
    if (!engine_.Started())
    {
        running_ = false;
        return;
    }
    engine_.DisconnectAll();
    engine_.EndMap();
    host_.UnloadAll();
    engine_.Shutdown();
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
