// The crowded map: how many server seconds the simulated server runs per second of the
// machine's time on dm_crowd (2,000 props, a fifth of them falling at the start), with the
// deliverable loaded and eight players who keep aiming somewhere new and grabbing whatever
// they look at: every frame two of them type +grab or -grab, so that every frame has eye
// traces through the crowd and held props steered through it, beside the physics step's
// traces of every body.
//
//   quorvel-crowd-bench [Google Benchmark's options]
//
// Before anything is timed, every grab of a first run is checked against a plain look at
// every entity along the player's line of sight: the prop the plug-in says it grabbed must be
// the nearest one there. Prints one row of scripts/bench.sh's table on standard output (fields
// separated by tabs, as quorvel-bench's); Google Benchmark's own report goes to standard error.
#include <math.h>
#include <stdio.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "common/binary_names.h"
#include "common/paths.h"
#include "common/sim_game.h"
#include "holder_rows.h"
#include "mathlib/mathlib.h"
#include "plain_trace.h"
#include "simulator.h"

namespace
{
const char kMap[] = "dm_crowd";
const int kPlayers = 8;          // the edicts 2,000 props leave: each player takes three
const int kFramesPerRun = 200;   // 3 server seconds
const int kEyeTraceStart = 64;   // the plug-in's eye trace starts this far in front of the eyes
const float kTickSeconds = 0.015f;

std::string GameDir()
{
    return sim::JoinPath(sim::ProgramDirectory(), "../bench-crowd-game");
}

// A game folder of the benchmark's own: the build's game library, host, gameinfo.txt and
// crowded map, and a configuration that lets everybody grab.
bool PrepareGameDir()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path source = sim::DefaultGameDir();
    const fs::path dir = GameDir();
    const std::string map = std::string("maps/") + kMap + ".ent";
    const std::string library = std::string("bin/") + sim::kGameLibraryFile;
    fs::create_directories(dir / "bin", error);
    fs::create_directories(dir / "maps", error);
    fs::create_directories(dir / "addons/quorvel", error);
    fs::create_directories(dir / "addons/metamod/bin", error);
    for (const std::string &file : {map, library, "addons/metamod/" + library, std::string("gameinfo.txt")})
    {
        fs::copy_file(source / file, dir / file, fs::copy_options::overwrite_existing, error);
        if (error)
            return false;
    }
    std::ofstream(dir / "addons/quorvel/quorvel_config.txt", std::ios::binary) << holder_rows::kConfig;
    return true;
}

std::unique_ptr<sim::Server> StartServer()
{
    sim::Options options;
    options.gameDir = GameDir();
    options.pluginPath = sim::DefaultPluginPath();
    options.maxPlayers = kPlayers;
    options.startMap = kMap;
    options.keepRecords = false;
    auto server = std::make_unique<sim::Server>(options);
    if (!server->Start())
        return nullptr;
    for (int i = 0; i < kPlayers; ++i)
        server->Exec(holder_rows::ConnectLine(i));
    return server;
}

// Where player i stands on the map, and its view at its n-th turn: pitches from the floor
// nearby to the far walls, yaws a golden angle apart.
std::string AimLine(int player, int turn)
{
    const int step = player * 31 + turn;
    const float x = -900.0f + 1800.0f * static_cast<float>((player * 5) % kPlayers) / (kPlayers - 1);
    const float y = -900.0f + 1800.0f * static_cast<float>(player) / (kPlayers - 1);
    const float pitch = 5.0f + fmodf(7.3f * static_cast<float>(step), 40.0f);
    const float yaw = fmodf(137.5f * static_cast<float>(step), 360.0f) - 180.0f;
    char line[96];
    snprintf(line, sizeof line, "pos %s %g %g 0 %g %g", holder_rows::PlayerName(player).c_str(), x, y, pitch, yaw);
    return line;
}

// The nearest solid box along the player's eye line, looked for on every edict: the edict's
// index, or 0 for none.
int PlainAim(sim::Engine &engine, int client)
{
    SimEntityInfo player;
    engine.Game()->DescribeEntity(engine.Edict(client), &player);
    Vector forward;
    AngleVectors(player.eyeAngles, &forward);
    VectorNormalize(forward);
    const Vector start = player.eyePosition + forward * static_cast<float>(kEyeTraceStart);
    Ray_t ray;
    ray.Init(start, start + forward * 10000000.0f);
    sim::BoxHit nearest;
    return PlainNearestEdict(engine, ray, MAX_EDICTS, nearest);
}

// One run of the scenario on a map just started, its players back in. With `check`, every +grab is compared with
// the plain look; the empty text when all agreed, else the first disagreement.
std::string PlayScenario(sim::Server &server, bool check, int &grabs)
{
    sim::Engine &engine = server.engine();
    bool holding[kPlayers] = {};
    int turns[kPlayers] = {};
    grabs = 0;
    for (int frame = 0; frame < kFramesPerRun; ++frame)
    {
        for (int player = frame % 4; player < kPlayers; player += 4)
        {
            const std::string name = holder_rows::PlayerName(player);
            if (holding[player])
            {
                server.Exec("as " + name + " -grab");
                holding[player] = false;
                continue;
            }
            server.Exec(AimLine(player, turns[player]++));
            if (check)
                server.TakeOutput();
            server.Exec("as " + name + " +grab");
            if (!check)
            {
                holding[player] = true;
                continue;
            }
            const int client = engine.ClientIndex(name);
            const int expected = PlainAim(engine, client);
            char grabbed[96];
            snprintf(grabbed, sizeof grabbed, "[hint -> %s] You grabbed onto prop id %d", name.c_str(), expected);
            const std::vector<std::string> said = server.TakeOutput();
            const bool took = !said.empty() && said.back() == grabbed;
            if (expected > engine.Globals().maxClients && !took)
                return name + " looked at edict " + std::to_string(expected) + " but was told: " +
                       (said.empty() ? std::string("nothing") : said.back());
            grabs += took ? 1 : 0;
            holding[player] = true;
        }
        engine.RunFrames(1);
        server.TakeOutput();
    }
    return std::string();
}

double g_serverSecondsPerWallSecond = 0.0;
std::string g_error;

void BM_CrowdMap(benchmark::State &state)
{
    if (!PrepareGameDir())
    {
        state.SkipWithError("the game directory could not be written");
        return;
    }
    std::unique_ptr<sim::Server> server = StartServer();
    if (!server)
    {
        state.SkipWithError("the server did not start");
        return;
    }
    // The map anew, and the frames over which the engine brings the players back into it.
    auto restart = [&server] {
        server->Exec(std::string("map ") + kMap);
        server->engine().RunFrames(kPlayers + 1);
    };
    int grabs = 0;
    restart();
    const std::string wrong = PlayScenario(*server, true, grabs);
    if (!wrong.empty() || grabs < kFramesPerRun / 4)
    {
        g_error = wrong.empty() ? "too few grabs to measure anything" : wrong;
        state.SkipWithError(g_error.c_str());
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        restart();
        state.ResumeTiming();
        PlayScenario(*server, false, grabs);
    }
    state.counters["server_s_per_wall_s"] =
        benchmark::Counter(kFramesPerRun * kTickSeconds * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CrowdMap)->Unit(benchmark::kMillisecond);

// Keeps the best repetition's rate: on a busy machine the least disturbed one.
class RateReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
        {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            auto rate = run.counters.find("server_s_per_wall_s");
            if (rate != run.counters.end() && double(rate->second) > g_serverSecondsPerWallSecond)
                g_serverSecondsPerWallSecond = double(rate->second);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};
} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    RateReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const char *row = "Crowded map: 2,000 props, 8 players aiming and grabbing, server seconds per second";
    if (!g_error.empty() || g_serverSecondsPerWallSecond == 0.0)
    {
        printf("%s\t-\t-\t-\t-\tWRONG ANSWER, not timed: %s\n", row, g_error.c_str());
        return 1;
    }
    const bool met = g_serverSecondsPerWallSecond >= 1.0;
    printf("%s\t%.1f server s per s\treal time\t%.1fx\t>= 1.0x\t%s\n", row, g_serverSecondsPerWallSecond,
           g_serverSecondsPerWallSecond, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
