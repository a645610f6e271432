// quorvel-soak [--seed N] [--log FILE] [--game NAME] [FRAMES]: a long run of a full, busy server with the real plug-in,
// checked line by line (soak_runner.h). Prints its seed first, so that a failure can be run
// again exactly, and a summary last; exits 1 when a check failed.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <fstream>

#include "resident_memory.h"
#include "scenario.h"
#include "soak_game_dir.h"
#include "soak_runner.h"

namespace
{
bool ParseNumber(const char *text, unsigned long long &value)
{
    char *end = nullptr;
    value = strtoull(text, &end, 10);
    return *text && *end == '\0';
}
} // namespace

int main(int argc, char **argv)
{
    unsigned long long seed = static_cast<unsigned long long>(time(nullptr));
    unsigned long long frames = 100000;
    const char *logPath = nullptr;
    std::string gameName = "soak-game"; // under the build directory
    for (int i = 1; i < argc; ++i)
    {
        const bool seedOption = strcmp(argv[i], "--seed") == 0 && i + 1 < argc;
        const bool logOption = strcmp(argv[i], "--log") == 0 && i + 1 < argc;
        const bool gameOption = strcmp(argv[i], "--game") == 0 && i + 1 < argc;
        if (logOption)
            logPath = argv[++i];
        else if (gameOption)
            gameName = argv[++i];
        else if (seedOption ? !ParseNumber(argv[++i], seed) : !ParseNumber(argv[i], frames))
        {
            fprintf(stderr, "usage: quorvel-soak [--seed N] [--log FILE] [--game NAME] [FRAMES]\n");
            return 2;
        }
    }
    printf("soak: seed %llu, %llu frames\n", seed, frames);
    fflush(stdout);

    const std::string gameDir = MakeSoakGameDir(gameName);
    if (gameDir.empty())
        return 2;
    Scenario scenario(seed);
    const SoakConfig first = scenario.FirstConfig();
    {
        std::ofstream out(ConfigurationPath(gameDir), std::ios::binary);
        out << ConfigurationText(first);
    }

    sim::Options options;
    options.gameDir = gameDir;
    options.pluginPath = sim::DefaultPluginPath();
    options.maxPlayers = Scenario::kSlots;
    options.keepRecords = false; // a long run: the engine keeps no copy of what it sent
    sim::Server server(options);
    if (!server.Start())
    {
        for (const std::string &line : server.TakeOutput())
            fprintf(stderr, "%s\n", line.c_str());
        fprintf(stderr, "soak: the server did not start\n");
        return 2;
    }
    server.TakeOutput();

    FILE *log = logPath ? fopen(logPath, "w") : nullptr;
    if (logPath && !log)
    {
        fprintf(stderr, "soak: cannot write %s\n", logPath);
        return 2;
    }
    SoakRunner runner(server, ConfigurationPath(gameDir), first);
    runner.SetLog(log);
    runner.SetClients(&scenario.Clients());
    server.SetRunObserver(&runner);
    while (runner.Frames() < static_cast<long>(frames) && server.Running())
        runner.Run(scenario.Next(runner.Targets()));

    const bool running = server.Running();
    const MemorySample atEnd = TakeMemorySample();
    server.SetRunObserver(nullptr);
    const bool passed = runner.Summary(seed, static_cast<long>(frames), atEnd);
    if (log)
        fclose(log);
    if (!running)
        printf("soak: the server stopped before the end\n");
    return passed && running ? 0 : 1;
}
