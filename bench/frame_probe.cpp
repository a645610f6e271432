// The frame update, for Callgrind: the deliverable loaded by the simulated server, 64 players
// in a running round (tests/support/holder_rows.h), and frames run one at a time. scripts/bench.sh counts the instructions
// of QuorvelPlugin::GameFrame, split by the library they run in.
//
//   quorvel-frame-probe idle|holders FRAMES
//
// idle: nobody holds anything (64 Idle records). holders: each player holds a drum of its own
// (64 Holding records, all due in the same frames). After every frame the probe checks what
// the players would see against the frame update worked out the plain way: which drums were
// steered, and their velocity, component for component. It fails on the first difference,
// and at the end prints how many frames ran and how many holder updates they made.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/binary_names.h"
#include "common/paths.h"
#include "common/sim_game.h"
#include "holder_rows.h"
#include "mathlib/mathlib.h"
#include "simulator.h"

namespace
{
const int kPlayers = holder_rows::kPlayers;
const float kUpdateInterval = 0.05f;

bool Write(const std::string &path, const std::string &contents)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << contents;
    return out.good();
}

int Fail(const char *what, int player)
{
    fprintf(stderr, "wrong answer: %s (player %d)\n", what, player);
    return 1;
}

// A holder as the plain frame update sees it: its next update time, and its drum.
struct Holder
{
    int client;
    edict_t *drum;
    float nextUpdate;
    SimEntityInfo before;
};

// The velocity the plain update gives the drum, in the update's own order of operations.
Vector PlainVelocity(const SimEntityInfo &holder, const SimEntityInfo &drum)
{
    const Vector offset(-16, 0, 24);
    const int distance = 364;
    Vector forward;
    AngleVectors(holder.eyeAngles, &forward);
    const Vector holdPoint = holder.eyePosition + forward * static_cast<float>(distance);
    const Vector point = drum.origin + offset;
    return (holdPoint - point) * 8.0f;
}
} // namespace

int main(int argc, char **argv)
{
    const bool holding = argc == 3 && strcmp(argv[1], "holders") == 0;
    if (argc != 3 || (!holding && strcmp(argv[1], "idle") != 0) || atoi(argv[2]) <= 0)
    {
        fprintf(stderr, "usage: %s idle|holders FRAMES\n", argv[0]);
        return 2;
    }
    const int frames = atoi(argv[2]);

    const std::string gameDir = sim::JoinPath(sim::ProgramDirectory(), "../bench-game");
    if (!Write(sim::JoinPath(gameDir, std::string("maps/") + holder_rows::kMapName + ".ent"), holder_rows::Map()) ||
        !Write(sim::JoinPath(gameDir, "addons/quorvel/quorvel_config.txt"), holder_rows::kConfig))
        return Fail("the game directory could not be written", 0);

    sim::Options options;
    options.gameDir = gameDir;
    options.gameLibrary = sim::JoinPath(sim::DefaultGameDir(), std::string("bin/") + sim::kGameLibraryFile);
    options.pluginPath = sim::DefaultPluginPath();
    options.maxPlayers = kPlayers;
    options.startMap = holder_rows::kMapName;
    options.keepRecords = false;
    sim::Server server(options);
    if (!server.Start())
        return Fail("the server did not start", 0);
    sim::Engine &engine = server.engine();

    Holder holders[kPlayers];
    int drums = 0;
    for (int index = 0; index < MAX_EDICTS && drums < kPlayers; ++index)
    {
        edict_t *edict = engine.Edict(index);
        if (!edict->IsFree() && edict->GetUnknown() && strcmp(edict->GetClassName(), "prop_physics") == 0)
            holders[drums++].drum = edict;
    }
    if (drums != kPlayers)
        return Fail("the map's drums are missing", drums);
    char line[128];
    for (int i = 0; i < kPlayers; ++i)
    {
        server.Exec(holder_rows::ConnectLine(i));
        server.Exec(holder_rows::PlaceLine(i));
        holders[i].client = engine.ClientIndex(holder_rows::PlayerName(i));
        if (holding)
        {
            server.TakeOutput();
            server.Exec("as " + holder_rows::PlayerName(i) + " +grab");
            const std::vector<std::string> said = server.TakeOutput();
            snprintf(line, sizeof line, "[hint -> p%d] You grabbed onto prop id %d", i,
                     engine.EngineServer()->IndexOfEdict(holders[i].drum));
            if (said.empty() || said.back() != line)
                return Fail(said.empty() ? "no grab" : said.back().c_str(), i);
            holders[i].nextUpdate = engine.Globals().curtime;
        }
    }
    server.TakeOutput();

    ISimGame *game = engine.Game();
    long updates = 0;
    for (int frame = 0; frame < frames; ++frame)
    {
        for (Holder &h : holders)
            game->DescribeEntity(h.drum, &h.before);
        engine.RunFrames(1);
        const float now = engine.Globals().curtime;
        for (int i = 0; i < kPlayers; ++i)
        {
            Holder &h = holders[i];
            SimEntityInfo drum, player;
            game->DescribeEntity(h.drum, &drum);
            game->DescribeEntity(engine.Edict(h.client), &player);
            const bool due = holding && now > h.nextUpdate;
            const bool called = drum.callTotal != h.before.callTotal;
            if (due != called)
                return Fail(due ? "a due holder's drum was not steered" : "a drum was steered out of turn", i);
            if (!due)
                continue;
            const Vector expected = PlainVelocity(player, drum);
            if (!(drum.velocity == expected))
                return Fail("a drum was given another velocity", i);
            h.nextUpdate = now + kUpdateInterval;
            ++updates;
        }
    }
    printf("frames %d holder-updates %ld\n", frames, updates);
    return 0;
}
