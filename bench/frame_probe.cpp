// The frame update, for Callgrind: the deliverable loaded by the simulated server, 64 players
// in a running round (tests/support/holder_rows.h), and frames run one at a time.
// scripts/bench.sh counts the instructions of QuorvelPlugin::GameFrame, split by the library
// they run in.
//
//   quorvel-frame-probe idle|holders|typical FRAMES
//
// idle: nobody holds anything (64 Idle records). holders, the best case: each player holds a
// drum of its own, looking straight ahead, every grab started in the same frame, so that all 64
// are due in the same frames and the frames between visit no record. typical: the same drums,
// the grabs started over the four frames of an update's period and each holder then turned to
// a view of its own, the 64 views spread over every direction, so that a quarter of the holders
// is due in every frame; the frames of that setup come before MeasuredFramesBegin.
//
// After every frame the probe checks what the players would see against the frame update
// worked out the plain way: which drums were steered, and their velocity, component for
// component. It fails on the first difference, and at the end prints how many frames ran after
// the setup and how many holder updates they made.
#include <math.h>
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
const int kUpdatePeriod = 4; // frames of 15 ms from one update of a holder to the next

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

enum class Mode
{
    Idle,
    BestCase,
    Typical
};

// A holder as the plain frame update sees it: its next update time (infinite before its grab),
// its drum, and the spot of the drum it grabbed, relative to the drum's origin.
struct Holder
{
    int client;
    edict_t *drum;
    float nextUpdate;
    Vector offset;
    SimEntityInfo before;
};

// The typical case's view of a player: pitches from looking up to looking down, yaws a golden
// angle apart, so that no two holders look the same way.
QAngle SpreadView(int player)
{
    const float pitch = -89.0f + 178.0f * (static_cast<float>(player) + 0.5f) / kPlayers;
    const float yaw = fmodf(137.5f * static_cast<float>(player), 360.0f) - 180.0f;
    return QAngle(pitch, yaw, 0);
}

// Player i types +grab facing its drum; the empty text when the plug-in says it took hold. The
// holder is due at the next frame, holding the spot its eyes met: along +x on the drum's face,
// 16 units before the origin, at eye height above a drum fallen as far as the frames before
// let it.
std::string Grab(sim::Server &server, Holder &h, int i)
{
    sim::Engine &engine = server.engine();
    server.TakeOutput();
    server.Exec("as " + holder_rows::PlayerName(i) + " +grab");
    const std::vector<std::string> said = server.TakeOutput();
    char line[128];
    snprintf(line, sizeof line, "[hint -> p%d] You grabbed onto prop id %d", i, engine.EngineServer()->IndexOfEdict(h.drum));
    if (said.empty())
        return "no grab";
    if (said.back() != line)
        return said.back();
    SimEntityInfo drum, player;
    engine.Game()->DescribeEntity(h.drum, &drum);
    engine.Game()->DescribeEntity(engine.Edict(h.client), &player);
    h.offset = Vector(-16, 0, player.eyePosition.z - drum.origin.z);
    h.nextUpdate = engine.Globals().curtime;
    return std::string();
}

// The velocity the plain update gives the drum, in the update's own order of operations.
Vector PlainVelocity(const SimEntityInfo &holder, const SimEntityInfo &drum, const Vector &offset)
{
    const int distance = 364;
    Vector forward;
    AngleVectors(holder.eyeAngles, &forward);
    const Vector holdPoint = holder.eyePosition + forward * static_cast<float>(distance);
    const Vector point = drum.origin + offset;
    return (holdPoint - point) * 8.0f;
}

// Runs one frame and checks every drum against the plain update: steered exactly when its
// holder was due, at the plain velocity. Returns how many holders were updated, or -1 after
// reporting the first difference.
int RunCheckedFrame(sim::Engine &engine, Holder (&holders)[kPlayers])
{
    ISimGame *game = engine.Game();
    for (Holder &h : holders)
        game->DescribeEntity(h.drum, &h.before);
    engine.RunFrames(1);
    const float now = engine.Globals().curtime;
    int updated = 0;
    for (int i = 0; i < kPlayers; ++i)
    {
        Holder &h = holders[i];
        SimEntityInfo drum, player;
        game->DescribeEntity(h.drum, &drum);
        game->DescribeEntity(engine.Edict(h.client), &player);
        const bool due = now > h.nextUpdate;
        const bool called = drum.callTotal != h.before.callTotal;
        const char *fault = nullptr;
        if (due != called)
            fault = due ? "a due holder's drum was not steered" : "a drum was steered out of turn";
        else if (due && !(drum.velocity == PlainVelocity(player, drum, h.offset)))
            fault = "a drum was given another velocity";
        if (fault)
        {
            Fail(fault, i);
            return -1;
        }
        if (!due)
            continue;
        h.nextUpdate = now + kUpdateInterval;
        ++updated;
    }
    return updated;
}
} // namespace

// Where the measured frames begin: scripts/bench.sh has Callgrind forget what it counted
// before (the setup's frames) on entering it.
__attribute__((noinline)) void MeasuredFramesBegin()
{
    __asm__ volatile("");
}

int main(int argc, char **argv)
{
    const char *const modes[] = {"idle", "holders", "typical"};
    int chosen = -1;
    for (int m = 0; argc == 3 && m < 3; ++m)
        if (strcmp(argv[1], modes[m]) == 0)
            chosen = m;
    if (chosen < 0 || atoi(argv[2]) <= 0)
    {
        fprintf(stderr, "usage: %s idle|holders|typical FRAMES\n", argv[0]);
        return 2;
    }
    const Mode mode = static_cast<Mode>(chosen);
    const int frames = atoi(argv[2]);

    const std::string gameDir = sim::JoinPath(sim::ProgramDirectory(), "../bench-game");
    // The build's game library and host, found through its gameinfo.txt as a server finds them.
    const std::string library = std::string("bin/") + sim::kGameLibraryFile;
    for (const std::string &file : {library, "addons/metamod/" + library, std::string("gameinfo.txt")})
    {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(sim::JoinPath(gameDir, file)).parent_path(), error);
        std::filesystem::copy_file(sim::JoinPath(sim::DefaultGameDir(), file), sim::JoinPath(gameDir, file),
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error)
            return Fail("the game directory could not be written", 0);
    }
    if (!Write(sim::JoinPath(gameDir, std::string("maps/") + holder_rows::kMapName + ".ent"), holder_rows::Map()) ||
        !Write(sim::JoinPath(gameDir, "addons/quorvel/quorvel_config.txt"), holder_rows::kConfig))
        return Fail("the game directory could not be written", 0);

    sim::Options options;
    options.gameDir = gameDir;
    options.pluginPath = sim::DefaultPluginPath();
    options.maxPlayers = kPlayers;
    options.startMap = holder_rows::kMapName;
    options.keepRecords = false;
    sim::Server server(options);
    if (!server.Start())
        return Fail("the server did not start", 0);
    sim::Engine &engine = server.engine();
    ISimGame *game = engine.Game();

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
    for (int i = 0; i < kPlayers; ++i)
    {
        Holder &h = holders[i];
        server.Exec(holder_rows::ConnectLine(i));
        server.Exec(holder_rows::PlaceLine(i));
        h.client = engine.ClientIndex(holder_rows::PlayerName(i));
        h.nextUpdate = INFINITY;
        if (mode == Mode::BestCase)
        {
            const std::string fault = Grab(server, h, i);
            if (!fault.empty())
                return Fail(fault.c_str(), i);
        }
    }
    server.TakeOutput();

    // The typical case's grabs, spread over the four frames of an update's period (player i in
    // frame i % 4) while the drums still stand before the eyes and no drum flies across another's
    // aim, so that a quarter of the holders is due in every frame; then every holder is turned
    // to a view of its own.
    if (mode == Mode::Typical)
    {
        for (int phase = 0; phase < kUpdatePeriod; ++phase)
        {
            for (int i = phase; i < kPlayers; i += kUpdatePeriod)
            {
                const std::string fault = Grab(server, holders[i], i);
                if (!fault.empty())
                    return Fail(fault.c_str(), i);
            }
            if (RunCheckedFrame(engine, holders) < 0)
                return 1;
        }
        for (int i = 0; i < kPlayers; ++i)
        {
            SimEntityInfo player;
            edict_t *edict = engine.Edict(holders[i].client);
            game->DescribeEntity(edict, &player);
            if (!game->PlacePlayer(edict, player.origin, SpreadView(i)))
                return Fail("the holder could not be turned", i);
        }
    }

    MeasuredFramesBegin();
    long updates = 0;
    for (int frame = 0; frame < frames; ++frame)
    {
        const int updated = RunCheckedFrame(engine, holders);
        if (updated < 0)
            return 1;
        updates += updated;
    }
    printf("frames %d holder-updates %ld\n", frames, updates);
    return 0;
}
