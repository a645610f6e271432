// The map cycle and frames as the game sees them, map files, the game directory, the file
// system and game events.
#include <string.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/binary_names.h"
#include "common/paths.h"
#include "common/table_call.h"
#include "engine/filesystem.h"
#include "engine/networkstringtabledefs.h"
#include "sim_fixture.h"
#include "test_game_dir.h"
#include "test_lines.h"

#if defined(_WIN32)
#include <windows.h>
#undef CreateEvent // windows.h's macro would rename IGameEventManager2::CreateEvent here
#endif

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace
{
// Drives a simulated server through console commands and checks two things: the lines the loaded
// test plug-in reports for each call it gets, and the state read back through the engine's own
// interfaces. The fixtures differ in the options they hand over in MakeOptions, which settle the
// game directory, the start map, the plug-in and automatic rounds. Within a test the commands
// share one server, so slots, clocks, edicts and fired events carry over from step to step and the
// order of the lines matters. The tests without a fixture build their own server, mostly to see
// which game directories and options let it start.
class MapCycleTest : public SimServerTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options;
        options.pluginPath = TestPluginPath();
        options.startMap = "";
        return options;
    }
};

// One long story on a single server: alice connects before any map, bob and carol while one runs,
// then a second map takes all three through the queue again. Slots follow the order of connecting,
// so the numbers 1, 2 and 3 below hold only while that order is kept.
TEST_F(MapCycleTest, OrderOfCallsAsTheGameSeesThem)
{
    EXPECT_THAT(Reported(Exec("connect alice STEAM_0:1:1")), ElementsAre("[TEST] ClientConnect alice 1"))
        << "not put in the server while no map runs";
    // Without a map there is no frame to run, so the command answers with an error line and alice
    // stays connected but waiting.
    EXPECT_THAT(Exec("run 1"), ElementsAre("run: no map is running"));
    EXPECT_THAT(Reported(Exec("map dm_quorvel")), ElementsAre("[TEST] LevelInit dm_quorvel", "[TEST] ServerActivate 8"))
        << "nobody is put in before the level's first frame";
    // 0.015 s is exactly one tick, so this runs a single frame. The waiting client goes in before
    // GameFrame, and the round starts after it.
    EXPECT_THAT(Reported(Exec("run 0.015")), ElementsAre("[TEST] ClientPutInServer alice 1", "[TEST] ClientActive 1",
                                                         "[TEST] GameFrame", "[TEST] FireEvent round_start"))
        << "a deathmatch round starts with the map's first frame";
    // Another 67 frames run here and report nothing: the plug-in names GameFrame for a map's first
    // frame alone, and the round is not started again.
    EXPECT_THAT(Reported(Exec("run 1")), IsEmpty()) << "once per map";
    EXPECT_THAT(Reported(Exec("connect bob STEAM_0:1:2")),
                ElementsAre("[TEST] ClientConnect bob 2", "[TEST] ClientPutInServer bob 2", "[TEST] ClientActive 2"))
        << "a newcomer to a running map is put in at once";
    Exec("connect carol STEAM_0:1:3");
    // The old level is shut down before the new one is set up. No client is disconnected or
    // connected anew; they keep their slots and have yet to be put in.
    EXPECT_THAT(Reported(Exec("map dm_quorvel")),
                ElementsAre("[TEST] LevelShutdown", "[TEST] LevelInit dm_quorvel", "[TEST] ServerActivate 8"));
    // One client per frame, lowest slot first.
    EXPECT_THAT(Reported(Exec("run 0.015")),
                ElementsAre("[TEST] ClientPutInServer alice 1", "[TEST] ClientActive 1", "[TEST] GameFrame",
                            "[TEST] FireEvent round_start"));
    // Bob has not been put in on this map, yet the game is still told that he left, under his slot
    // number.
    EXPECT_THAT(Reported(Exec("disconnect bob")), ElementsAre("[TEST] ClientDisconnect 2"))
        << "leaving before his turn";
    // The empty slot 2 costs no frame: the very next one takes carol. GameFrame is missing because
    // this is the map's second frame.
    EXPECT_THAT(Reported(Exec("run 0.015")), ElementsAre("[TEST] ClientPutInServer carol 3", "[TEST] ClientActive 3"));
    EXPECT_THAT(Reported(Exec("run 0.15")), IsEmpty()) << "bob does not come back";
    EXPECT_THAT(Reported(Exec("disconnect alice")), ElementsAre("[TEST] ClientDisconnect 1"));
}

// Paused, the server still takes its clients back in; its game's clock stands still.
TEST_F(MapCycleTest, ClientsComeBackWhilePaused)
{
    Exec("connect alice STEAM_0:1:1");
    Exec("map dm_quorvel");
    // The pause has to come before the map's first frame. After it alice would already be in, and
    // the checks below would show nothing about a paused server.
    Exec("pause on");
    EXPECT_FALSE(server().engine().InServer(1));
    EXPECT_THAT(Reported(Exec("run 0.015")), Contains("[TEST] ClientPutInServer alice 1"));
    EXPECT_TRUE(server().engine().InServer(1));
}

// Ends a level without starting the next, to look at the state in between, then loads the same map
// again to see that nothing is left over or lost.
TEST_F(MapCycleTest, LevelShutdownClearsEntitiesButKeepsClientEdicts)
{
    Exec("connect alice STEAM_0:1:1");
    Exec("map dm_quorvel");
    Exec("run 0.015");
    IVEngineServer *engine = server().engine().EngineServer();
    const int inMap = engine->GetEntityCount();
    EXPECT_GT(inMap, 3);
    edict_t *alice = server().engine().Edict(1);
    ASSERT_NE(nullptr, alice->GetUnknown()) << "the player entity";

    // Called on the engine directly, because the map command would go straight on to the next
    // level and hide the state checked here.
    server().engine().EndMap();
    EXPECT_FALSE(server().engine().MapRunning());
    // The count is one past the highest edict in use, so alice's edict 1 alone makes it 2,
    // although edict 0 is free by now.
    EXPECT_EQ(2, engine->GetEntityCount()) << "only the client's edict stays in use";
    EXPECT_FALSE(alice->IsFree());
    EXPECT_EQ(nullptr, alice->GetUnknown());
    EXPECT_TRUE(server().engine().Edict(0)->IsFree());

    Exec("map dm_quorvel");
    Exec("run 0.015");
    EXPECT_EQ(inMap, engine->GetEntityCount()) << "the same map, the same entities";
}

// Checks the clocks by difference from the values found after loading, so the test does not depend
// on where a fresh level starts counting.
TEST_F(MapCycleTest, FramesAdvanceTimeByTheTick)
{
    Exec("map dm_quorvel");
    CGlobalVars &globals = server().engine().Globals();
    EXPECT_EQ(8, globals.maxClients);
    EXPECT_FLOAT_EQ(0.015f, globals.interval_per_tick);
    const int ticks = globals.tickcount;
    const float start = globals.curtime;
    // 1 / 0.015 is 66.67, which rounds to 67 frames, so the game's clock moves on by 1.005 s and
    // not by 1 s.
    Exec("run 1");
    EXPECT_EQ(ticks + 67, globals.tickcount) << "1 s / 0.015 s, rounded";
    EXPECT_NEAR(start + 67 * 0.015f, globals.curtime, 1e-4f);
    // Zero seconds is a valid request that runs no frame; the tick count must not move.
    Exec("run 0");
    EXPECT_EQ(ticks + 67, globals.tickcount);
    // 600 / 0.015 is 40000 frames, which puts the clock 601.005 s past its start. Adding up 0.015
    // as a float that many times would gather a rounding error at each step, which the tolerance
    // of 0.01 s is there to catch.
    Exec("run 600");
    EXPECT_NEAR(start + (67 + 40000) * 0.015, globals.curtime, 1e-2) << "no drift over long runs";
    EXPECT_FLOAT_EQ(0.015f, globals.frametime);

    // Paused, the frames and the engine's own clock go on; the game's clock stands still.
    const int frames = globals.framecount;
    const float real = globals.realtime;
    const float game = globals.curtime;
    Exec("pause on");
    // 0.15 s is ten frames. They count in framecount and realtime, while tickcount stays at the 67
    // + 40000 reached before the pause.
    Exec("run 0.15");
    EXPECT_EQ(frames + 10, globals.framecount);
    EXPECT_NEAR(real + 0.15f, globals.realtime, 1e-3f);
    EXPECT_FLOAT_EQ(0.015f, globals.absoluteframetime);
    // Compared exactly, without a tolerance, since a paused clock must not move at all.
    EXPECT_EQ(game, globals.curtime);
    EXPECT_EQ(ticks + 67 + 40000, globals.tickcount);
}

TEST_F(MapCycleTest, EventsGoThroughTheEngine)
{
    // No frame is run in this test, so the automatic round_start never fires and the list of fired
    // events holds just what is fired by hand.
    Exec("map dm_quorvel");
    EXPECT_THAT(Reported(Exec("event round_start")), ElementsAre("[TEST] FireEvent round_start"));
    Exec("event round_end");
    EXPECT_THAT(server().engine().EventManager().Fired(), ElementsAre("round_start", "round_end"));
    EXPECT_EQ(0, server().engine().EventManager().LiveCount()) << "fired events are freed";

    // The longest name allowed. The loop below tries the lengths on either side of the range, 0 (a
    // pair of quotes) and 64.
    const std::string longest(63, 'e');
    EXPECT_THAT(Reported(Exec("event " + longest)), ElementsAre("[TEST] FireEvent " + longest));
    for (const std::string &name : {std::string("\"\""), std::string(64, 'e')})
    {
        // Execute is called directly because its false return is part of what is checked, next to
        // the error line.
        EXPECT_FALSE(server().Execute("event " + name)) << name;
        EXPECT_THAT(server().TakeOutput(), ElementsAre("event: an event name is 1 to 63 characters")) << name;
    }
    // round_start, round_end and the name of 63 characters; the two refused names left no trace.
    EXPECT_EQ(3u, server().engine().EventManager().Fired().size());

    IGameEventManager2 *events = server().engine().GameEvents();
    EXPECT_EQ(nullptr, events->CreateEvent("", false));
    EXPECT_EQ(nullptr, events->CreateEvent(nullptr, false));
    EXPECT_FALSE(events->FireEvent(nullptr, false));
    // An event that is created but not fired remains the caller's to free. Firing hands it over to
    // the manager, which frees it, as the count of live events above shows.
    IGameEvent *event = events->CreateEvent("player_death", false);
    ASSERT_NE(nullptr, event);
    EXPECT_STREQ("player_death", event->GetName());
    events->FreeEvent(event);
    EXPECT_EQ(0, server().engine().EventManager().LiveCount());
}

// Follows an edict through its life: given out, freed, left to rest, given out again. The clients'
// edicts are an exception to this.
TEST_F(MapCycleTest, EdictsThroughTheEngine)
{
    Exec("connect alice STEAM_0:1:1");
    Exec("map dm_quorvel");
    Exec("run 0.015");
    IVEngineServer *engine = server().engine().EngineServer();
    const int count = engine->GetEntityCount();
    // -1 asks for any free edict. Edicts 1 to 8 belong to the eight client slots, even to those
    // with nobody in them, so the one given out must lie above 8.
    edict_t *edict = engine->CreateEdict(-1);
    ASSERT_NE(nullptr, edict);
    EXPECT_GT(engine->IndexOfEdict(edict), 8) << "above the clients' edicts";
    EXPECT_EQ(count + 1, engine->GetEntityCount());
    // The serial number goes up when an edict is freed, so whoever remembers the old number can
    // tell that the edict no longer stands for the same entity.
    const int serial = edict->m_NetworkSerialNumber;
    engine->RemoveEdict(edict);
    EXPECT_TRUE(edict->IsFree());
    EXPECT_EQ(serial + 1, edict->m_NetworkSerialNumber);
    edict_t *next = engine->CreateEdict(-1);
    EXPECT_NE(edict, next) << "not the edict just freed";
    engine->RemoveEdict(next);
    // Running a second lets both freed edicts rest long enough to be used again. Without it the
    // next call would pass over them, as the one above did.
    Exec("run 1");
    EXPECT_EQ(edict, engine->CreateEdict(-1)) << "the lowest free edict again, once it has rested";
    engine->RemoveEdict(edict);

    // A connected client keeps its edict; only the entity is taken off it.
    edict_t *alice = server().engine().Edict(1);
    engine->RemoveEdict(alice);
    EXPECT_FALSE(alice->IsFree());
    EXPECT_EQ(nullptr, alice->GetUnknown());
    EXPECT_EQ(-1, engine->IndexOfEdict(nullptr));
}

// With a count of N the two new edicts get N and N + 1, which makes the count N + 2. Freeing the
// lower one changes nothing; freeing the upper one then drops the count past both, back to N.
TEST_F(MapCycleTest, EntityCountIsOnePastTheHighestEdictInUse)
{
    Exec("map dm_quorvel");
    IVEngineServer *engine = server().engine().EngineServer();
    const int count = engine->GetEntityCount();
    ASSERT_FALSE(server().engine().Edict(count - 1)->IsFree());
    edict_t *first = engine->CreateEdict(-1);
    edict_t *second = engine->CreateEdict(-1);
    EXPECT_EQ(count + 2, engine->GetEntityCount());
    engine->RemoveEdict(first);
    EXPECT_EQ(count + 2, engine->GetEntityCount()) << "a free edict below the highest still counts";
    engine->RemoveEdict(second);
    EXPECT_EQ(count, engine->GetEntityCount());
}

// Keeps the plug-in and the missing start map of MapCycleTest and switches off automatic rounds
// alone, so any difference in the calls comes from that option.
class NoAutoRoundTest : public MapCycleTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options = MapCycleTest::MakeOptions();
        options.autoRound = false;
        return options;
    }
};

TEST_F(NoAutoRoundTest, RoundsStartOnlyByHand)
{
    Exec("map dm_quorvel");
    // 67 frames, where the first would otherwise have brought a round_start. The next line asks
    // the event manager too, in case an event was fired that the plug-in did not report.
    EXPECT_THAT(Reported(Exec("run 1")), ElementsAre("[TEST] GameFrame"));
    EXPECT_THAT(server().engine().EventManager().Fired(), IsEmpty());
    EXPECT_THAT(Reported(Exec("event round_start")), ElementsAre("[TEST] FireEvent round_start"));
}

// Follows the table of downloads and the list of precached models through a level change,
// including the lock that guards the tables once a level is loaded.
TEST_F(MapCycleTest, StringTablesAndPrecachePerLevel)
{
    Exec("map dm_quorvel");
    IVEngineServer *engine = server().engine().EngineServer();
    INetworkStringTableContainer *container = static_cast<INetworkStringTableContainer *>(
        server().engine().EngineFactory()(STRING_TABLE_INTERFACE_VERSION, nullptr));
    ASSERT_NE(nullptr, container);
    EXPECT_EQ(nullptr, container->FindTable("modelprecache"));
    EXPECT_EQ(nullptr, container->FindTable(nullptr));
    INetworkStringTable *table = container->FindTable("downloadables");
    ASSERT_NE(nullptr, table);

    EXPECT_TRUE(server().engine().Tables().Locked()) << "locked once the level has loaded";
    // 13 is the 12 characters of the name and its terminating zero. The refusal shows both in the
    // returned index and in a line of output.
    EXPECT_EQ(INVALID_STRING_INDEX, table->AddString("models/a.mdl", 13));
    EXPECT_THAT(server().TakeOutput(), ElementsAre("AddString: table downloadables is locked, \"models/a.mdl\" refused"));
    // The call returns the state it replaces: true here, because the level's loading left the
    // tables locked, and false when they are locked again below.
    EXPECT_TRUE(engine->LockNetworkStringTables(false)) << "the previous state";
    EXPECT_EQ(0, table->AddString("models/a.mdl", 13));
    EXPECT_EQ(1, table->AddString("models/b.mdl", 13));
    EXPECT_EQ(0, table->AddString("models/a.mdl", 13)) << "a string already there keeps its index";
    EXPECT_FALSE(engine->LockNetworkStringTables(true));
    // Precaching works although the tables are locked again. Indices start at 1 and 0 answers an
    // empty name, whereas the precached command numbers its lines from 0. The models are taken in
    // the opposite order to the downloads so that the two lists cannot be mixed up.
    EXPECT_EQ(1, engine->PrecacheModel("models/b.mdl", false));
    EXPECT_EQ(2, engine->PrecacheModel("models/a.mdl", false));
    EXPECT_EQ(1, engine->PrecacheModel("models/b.mdl", false));
    EXPECT_EQ(0, engine->PrecacheModel("", false));

    EXPECT_THAT(Exec("downloadables"), ElementsAre("   0 models/a.mdl", "   1 models/b.mdl", "2 downloadables"));
    EXPECT_THAT(Exec("precached"), ElementsAre("   0 models/b.mdl", "   1 models/a.mdl", "2 precached models"));

    Exec("map dm_quorvel");
    EXPECT_THAT(Exec("downloadables"), ElementsAre("0 downloadables")) << "a new level, new tables";
    EXPECT_THAT(Exec("precached"), ElementsAre("0 precached models"));
    // The table is emptied for the new level and not replaced, so a pointer obtained on an earlier
    // level can still be used, as the lines below do.
    EXPECT_EQ(table, container->FindTable("downloadables"));
    engine->LockNetworkStringTables(false);
    table->AddString("models/c.mdl", 13);
    engine->LockNetworkStringTables(true);
    EXPECT_THAT(Exec("downloadables"), ElementsAre("   0 models/c.mdl", "1 downloadable"));
}

TEST(Factories, EveryInterfaceUnderItsVersion)
{
    sim::Options options;
    options.loadPlugins = false;
    sim::Server server{options};
    ASSERT_TRUE(server.Start());
    const struct
    {
        CreateInterfaceFn factory;
        const char *name;
    } offered[] = {
        {server.engine().EngineFactory(), "VEngineServer021"},
        {server.engine().EngineFactory(), "GAMEEVENTSMANAGER002"},
        {server.engine().EngineFactory(), "EngineTraceServer003"},
        {server.engine().EngineFactory(), "VEngineServerStringTable001"},
        {server.engine().EngineFactory(), "VFileSystem017"},
        {server.engine().EngineFactory(), "VEngineCvar003"},
        {server.engine().EngineFactory(), "IEngineSoundServer003"},
        {server.engine().ServerFactory(), "ServerGameDLL006"},
        {server.engine().ServerFactory(), "ServerGameClients003"},
        {server.engine().ServerFactory(), "PlayerInfoManager002"},
        {server.engine().ServerFactory(), "ServerGameEnts001"},
    };
    // Gathers the objects in the order of the list above, to see that no two names lead to the
    // same one. The checks after the loop use positions 0 and 7, so an entry added before
    // ServerGameDLL006 shifts them.
    std::vector<void *> seen;
    for (const auto &entry : offered)
    {
        // Starts as neither IFACE_OK nor IFACE_FAILED, so a factory that leaves the code unset
        // fails the check.
        int code = -1;
        void *object = entry.factory(entry.name, &code);
        EXPECT_NE(nullptr, object) << entry.name;
        EXPECT_EQ(IFACE_OK, code) << entry.name;
        EXPECT_THAT(seen, Not(Contains(object))) << entry.name;
        seen.push_back(object);
    }
    EXPECT_EQ(server.engine().EngineServer(), seen[0]);
    EXPECT_EQ(server.engine().GameDll(), seen[7]);
    int code = -1;
    // The version is part of the name: one number higher is another interface, and the factory
    // must not answer with the nearest it has.
    EXPECT_EQ(nullptr, server.engine().EngineFactory()("VEngineServer022", &code));
    EXPECT_EQ(IFACE_FAILED, code);
    // Neither a null name nor a null place for the return code may bring the factory down.
    EXPECT_EQ(nullptr, server.engine().EngineFactory()(nullptr, nullptr));
}

TEST(GameDirectory, FullPathWithoutTrailingSeparator)
{
    sim::Options options;
    options.loadPlugins = false;
    sim::Server server{options};
    ASSERT_TRUE(server.Start());
    char dir[512];
    server.engine().EngineServer()->GetGameDir(dir, sizeof(dir));
    const std::string gameDir = dir;
    EXPECT_TRUE(sim::IsAbsolutePath(gameDir)) << gameDir;
    ASSERT_FALSE(gameDir.empty());
    EXPECT_NE('/', gameDir.back());
    EXPECT_NE('\\', gameDir.back());
    EXPECT_EQ(std::string::npos, gameDir.find("..")) << gameDir;
#if defined(_WIN32)
    EXPECT_EQ(std::string::npos, gameDir.find('/')) << gameDir;
    // The game library is in the process under exactly that directory, as a module walk sees
    // it, and the engine loaded the host in its place.
    EXPECT_NE(nullptr, GetModuleHandleA((gameDir + "\\bin\\" + sim::kGameLibraryFile).c_str()));
    EXPECT_EQ(gameDir + "\\addons\\metamod\\bin\\" + sim::kGameLibraryFile, server.engine().GameLibraryPath());
#else
    EXPECT_EQ(gameDir + "/addons/metamod/bin/" + sim::kGameLibraryFile, server.engine().GameLibraryPath());
#endif

    char small[5];
    // Filled with a letter, so that a missing terminator cannot be hidden by a zero that happened
    // to be there. Five bytes hold four characters of the path and the terminator.
    memset(small, 'X', sizeof(small));
    server.engine().EngineServer()->GetGameDir(small, sizeof(small));
    EXPECT_EQ(gameDir.substr(0, 4), small) << "cut and terminated";
    // Nothing is left to compare after these two calls; they pass if a null buffer and a size of
    // zero do no harm.
    server.engine().EngineServer()->GetGameDir(nullptr, 10);
    server.engine().EngineServer()->GetGameDir(small, 0);
}

// Two ways to fail, told apart by the message: a directory that does not exist, and one that
// exists but holds no gameinfo.txt.
TEST(GameDirectory, MissingGameLibraryMeansNoServer)
{
    sim::Options options;
    options.loadPlugins = false;
    options.gameDir = sim::JoinPath(sim::ProgramDirectory(), "no-such-game");
    sim::Server missing{options};
    EXPECT_FALSE(missing.Start());
    EXPECT_THAT(missing.TakeOutput(), ElementsAre(HasSubstr("not found")));

    TestGameDir empty("empty-game", false);
    // Writing a file makes sure the directory and its bin folder exist, so the start gets past the
    // first failure and stops at gameinfo.txt.
    empty.Write("bin/readme.txt", "no library here");
    options.gameDir = empty.Path();
    sim::Server noGameInfo{options};
    EXPECT_FALSE(noGameInfo.Start());
    EXPECT_THAT(noGameInfo.TakeOutput(), ElementsAre(HasSubstr("gameinfo.txt: without it the game cannot start")));
}

// Where gameinfo.txt says the game library is, in the forms a server's files have; the engine
// starts in the server root and loads the library by its full path.
TEST(GameDirectory, GameInfoNamesTheGameLibrary)
{
    const std::string library = sim::kGameLibraryFile;
    // A Game line names a folder whose bin holds the library, while a GameBin line names the
    // library's folder itself. |gameinfo_path| stands for the game folder, and a path without it
    // starts at the server root. So "Game shared" and "GameBin shared/bin" both lead to
    // shared/bin.
    const struct
    {
        const char *what;
        std::string searchPaths;
        std::string placedAt; // relative to the server root
        bool starts;
    } cases[] = {
        {"Game, the game folder itself", "Game\t\t|gameinfo_path|.", "game/bin/" + library, true},
        {"GameBin, a folder of the game folder", "GameBin |gameinfo_path|addons/metamod/bin", "game/addons/metamod/bin/" + library, true},
        {"Game, a folder of the server root", "Game\tshared", "shared/bin/" + library, true},
        {"GameBin, from the server root", "GameBin shared/bin", "shared/bin/" + library, true},
        {"the first that holds one", "GameBin |gameinfo_path|nothing\n\t\t\tGame |gameinfo_path|.", "game/bin/" + library, true},
        {"keys in any case, a comment after a blank", "gamebin |gameinfo_path|bin // the game's", "game/bin/" + library, true},
        {"nothing where it points", "Game |gameinfo_path|elsewhere", "game/bin/" + library, false},
        {"no search path", "Mod |gameinfo_path|.", "game/bin/" + library, false},
    };
    int n = 0;
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every case gets a directory of its own, gameinfo-0, gameinfo-1 and so on, so a library
        // placed for one case cannot be found by another.
        TestGameDir game("gameinfo-" + std::to_string(n++), false);
        game.WriteGameInfo(c.searchPaths);
        // Copy takes a path relative to the game folder, but placedAt is relative to the server
        // root one level up, hence the "../" in front.
        game.Copy(GameLibraryVariant(""), "../" + c.placedAt);
        sim::Options options;
        options.loadPlugins = false;
        options.gameDir = game.Path();
        sim::Server server{options};
        ASSERT_EQ(c.starts, server.Start()) << ::testing::PrintToString(server.TakeOutput());
        if (c.starts)
        {
            EXPECT_EQ(sim::FullPath(sim::JoinPath(game.Root(), c.placedAt)), server.engine().GameLibraryPath());
            EXPECT_EQ(sim::FullPath(game.Root()), sim::WorkingDirectory()) << "the server root";
        }
        else
        {
            // In both failing cases a library does lie in game/bin. It must not be found by
            // guessing when no search path leads to it.
            EXPECT_THAT(server.TakeOutput(), ElementsAre(HasSubstr("names no game library that exists")));
        }
    }
}

TEST(GameDirectory, SearchPathsCountOnlyAfterTheirOwnLine)
{
    TestGameDir game("gameinfo-searchpaths", false);
    // The library is in its usual place, so a failed start can only come from how gameinfo.txt is
    // read.
    game.Copy(GameLibraryVariant(""), GameLibraryInGameDir());
    // One Game line stands before any SearchPaths, the other on the same line as the key. Search
    // paths are taken only after a line holding SearchPaths by itself, so neither counts.
    game.Write("gameinfo.txt", "\"GameInfo\"\n{\n\tGame |gameinfo_path|.\n\tFileSystem { SearchPaths { Game |gameinfo_path|. } }\n}\n");
    sim::Options options;
    options.loadPlugins = false;
    options.gameDir = game.Path();
    sim::Server server{options};
    EXPECT_FALSE(server.Start()) << "no line is SearchPaths alone";
}

// 129 is the first number past the limit. For the second server maxPlayers goes back to a valid 8,
// which leaves the unknown map as the one reason to fail.
TEST(GameDirectory, BadOptions)
{
    sim::Options options;
    options.loadPlugins = false;
    options.maxPlayers = 129;
    sim::Server tooMany{options};
    EXPECT_FALSE(tooMany.Start());
    EXPECT_THAT(tooMany.TakeOutput(), ElementsAre("maxplayers must be 1 to 128 (got 129)"));

    options.maxPlayers = 8;
    options.startMap = "no_such_map";
    sim::Server noMap{options};
    EXPECT_FALSE(noMap.Start());
}

// Runs the server on a game directory with map files and text files of its own. The directory is a
// member, so it exists before SetUp runs and MakeOptions can give its path.
class MapFileTest : public SimServerTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options;
        options.gameDir = game_.Path();
        options.loadPlugins = false;
        options.startMap = "custom";
        return options;
    }
    void SetUp() override
    {
        // The files must be in place before the base class's SetUp starts the server, since the
        // start map "custom" exists only as this file.
        game_.Write("maps/custom.ent", kEntities);
        game_.Write("maps/dm_quorvel.ent", "{\n\"classname\" \"worldspawn\"\n}\n");
        game_.Write("addons/quorvel/notes.txt", "0123456789");
        game_.Write("addons/quorvel/lines.txt", "a\r\nb\r\n");
        SimServerTest::SetUp();
    }

    static constexpr const char *kEntities =
        "{\n\"classname\" \"worldspawn\"\n}\n"
        "{\n\"classname\" \"prop_physics\"\n\"model\" \"models/props_c17/oildrum001.mdl\"\n\"origin\" \"1 2 3\"\n}\n";
    TestGameDir game_{"map-files"};
};

TEST_F(MapFileTest, TheMapFileGivesTheEntityString)
{
    // The string is the file's text unchanged, not one put together again from the entities read.
    EXPECT_STREQ(kEntities, server().engine().EngineServer()->GetMapEntitiesString());
    EXPECT_THAT(Exec("ents prop_physics"), ElementsAre(HasSubstr("origin (1.0 2.0 3.0)"), "1 entity"));
    Exec("map dm_quorvel");
    // The file written for dm_quorvel holds a worldspawn and nothing else, so no prop of the
    // built-in map may show up.
    EXPECT_THAT(Exec("ents prop_physics"), ElementsAre("0 entities")) << "a file overrides the built-in map";
}

TEST_F(MapFileTest, FileSystemRootedAtTheGameDirectory)
{
    IFileSystem *fs = server().engine().FileSystem();
    char dir[512];
    server().engine().EngineServer()->GetGameDir(dir, sizeof(dir));
    struct Case
    {
        std::string name;
        const char *mode;
        bool opens;
    } cases[] = {
        {"addons/quorvel/notes.txt", "rb", true},
        {std::string(dir) + "/addons/quorvel/notes.txt", "rb", true},
        {"addons/quorvel/missing.txt", "rb", false},
        {"addons/quorvel/notes.txt", "", false},
        {"addons/quorvel/notes.txt", "rx", false},
        {"", "rb", false},
    };
    for (const Case &c : cases)
    {
        FileHandle_t file = fs->Open(c.name.c_str(), c.mode, nullptr);
        EXPECT_EQ(c.opens, file != FILESYSTEM_INVALID_HANDLE) << c.name << " " << c.mode;
        if (!file)
            continue;
        EXPECT_EQ(10u, fs->Size(file));
        char data[16] = {};
        // Ten bytes are read in two steps: 4, then a request for 12 that yields the 6 left. The
        // buffer is zeroed and larger than the file, so it ends up as a terminated string.
        EXPECT_EQ(4, fs->Read(data, 4, file));
        EXPECT_EQ(6, fs->Read(data + 4, 12, file));
        EXPECT_STREQ("0123456789", data);
        fs->Close(file);
    }
    EXPECT_EQ(nullptr, fs->Open(nullptr, "rb", nullptr));
    // Raw bytes, whatever the system's C library would make of a text mode.
    FileHandle_t lines = fs->Open("addons/quorvel/lines.txt", "r", nullptr);
    ASSERT_NE(nullptr, lines);
    char raw[8] = {};
    // Both carriage returns must be counted: "a\r\nb\r\n" is 6 bytes, and a text mode that folds
    // line ends would give 4.
    EXPECT_EQ(6, fs->Read(raw, 8, lines));
    EXPECT_STREQ("a\r\nb\r\n", raw);
    fs->Close(lines);
    // A handle it never gave out, or one already closed, is refused.
    int notAFile = 0;
    char data[4];
    EXPECT_EQ(0, fs->Read(data, 4, &notAFile));
    EXPECT_EQ(0u, fs->Size(&notAFile));
    fs->Close(&notAFile);
    FileHandle_t file = fs->Open("addons/quorvel/notes.txt", "rb", nullptr);
    fs->Close(file);
    // The handle was valid a moment ago, so the file system has to keep track of which ones are
    // open and cannot go by the pointer alone.
    EXPECT_EQ(0, fs->Read(data, 4, file));
}

// The configuration is read through the basic file operations: the second base of the object
// offered as "VFileSystem017", one table pointer in, with a table of its own. Calls by slot
// as a module built on the real headers makes them: Read 0, Open 2, Close 3, and the size of
// an open file 6, or 7 where Microsoft's compiler puts the other Size overload first.
TEST_F(MapFileTest, FileSystemReachedThroughItsBaseFileSystemPart)
{
    void *offered = server().engine().EngineFactory()("VFileSystem017", nullptr);
    ASSERT_NE(nullptr, offered);
    // The cast goes through IFileSystem so that the compiler moves the pointer to the second base.
    // Casting the void pointer straight to IBaseFileSystem would leave it on the first table, and
    // the slots below would call other functions.
    IBaseFileSystem *base = static_cast<IFileSystem *>(offered);
    // The 4 is the size of one pointer in a 32-bit build, the only kind in which this check can
    // hold.
    EXPECT_EQ(static_cast<char *>(offered) + 4, reinterpret_cast<char *>(base));
#if defined(_WIN32)
    const int sizeSlot = 7;
#else
    const int sizeSlot = 6;
#endif
    FileHandle_t file = sim::TableCall<FileHandle_t(const char *, const char *, const char *)>::Call(
        base, 2, "addons/quorvel/notes.txt", "rb", nullptr);
    ASSERT_NE(FILESYSTEM_INVALID_HANDLE, file);
    EXPECT_EQ(10u, sim::TableCall<unsigned int(FileHandle_t)>::Call(base, sizeSlot, file));
    char data[16] = {};
    EXPECT_EQ(10, (sim::TableCall<int(void *, int, FileHandle_t)>::Call(base, 0, data, 16, file)));
    EXPECT_STREQ("0123456789", data);
    sim::TableCall<void(FileHandle_t)>::Call(base, 3, file);
    EXPECT_EQ(0, (sim::TableCall<int(void *, int, FileHandle_t)>::Call(base, 0, data, 16, file))) << "closed";
}
} // namespace
