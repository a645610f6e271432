// The engine's console and the server's console lines: who a command runs for, how its
// arguments arrive, what the typist sees, and the one-line errors for bad input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim_fixture.h"
#include "test_game_dir.h"
#include "test_lines.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace
{
// Each test types lines at a running server with Exec and compares the lines that come back; some
// also ask the engine or the game directly for the state behind them. The set-up connects alice,
// bob and robot in that order, giving them edicts 1, 2 and 3 and leaving the fourth slot open, and
// many expectations below rest on those numbers. Lines marked [TEST] are reports from the test
// plug-in, while the others are the server's or a client's own output.
class ConsoleTest : public SimServerTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options;
        options.pluginPath = TestPluginPath();
        options.maxPlayers = 4;
        return options;
    }
    void SetUp() override
    {
        SimServerTest::SetUp();
        Exec("connect alice STEAM_0:1:1234");
        Exec("connect bob STEAM_0:0:42");
        Exec("connect robot BOT");
        // Drops any lines the connects left, so a test that reads TakeOutput itself sees just its
        // own.
        server().TakeOutput();
    }
};

TEST_F(ConsoleTest, CommandClientThenHandler)
{
    // The reported client is the edict index less one, so alice is 0, and -1 stands for the server
    // console. The "as NAME" part is gone before the command sees its arguments. Command names
    // match without regard to case, yet argument 0 keeps the spelling typed, and an empty quoted
    // argument still counts, as in argc=4.
    struct Case
    {
        const char *line;
        const char *reported;
    } cases[] = {
        {"as alice sim_test_echo", "[TEST] echo client=0 argc=1 |sim_test_echo|"},
        {"as bob sim_test_echo a \"b c\" \"\"", "[TEST] echo client=1 argc=4 |sim_test_echo|a|b c||"},
        {"as robot SIM_TEST_ECHO x", "[TEST] echo client=2 argc=2 |SIM_TEST_ECHO|x|"},
        {"sim_test_echo from the server", "[TEST] echo client=-1 argc=4 |sim_test_echo|from|the|server|"},
        {"as alice sim_test_echo // a comment", "[TEST] echo client=0 argc=1 |sim_test_echo|"},
    };
    for (const Case &c : cases)
        EXPECT_THAT(Exec(c.line), ElementsAre(c.reported)) << c.line;
}

// The engine's own: its arguments back on the server console. A client's line runs only what
// the game library registered, so his "echo" is the game's to answer.
TEST_F(ConsoleTest, EchoPrintsItsArguments)
{
    EXPECT_THAT(Exec("echo hello \"big world\""), ElementsAre("hello \"big world\""));
    EXPECT_THAT(Exec("echo"), ElementsAre(""));
    // The rest of the client's line passes through the game, whose refusal is the line looked for
    // here among any others.
    EXPECT_THAT(Exec("as alice echo from alice"), Contains("[console -> alice] Unknown command \"echo\""));
}

TEST_F(ConsoleTest, ArgumentsOutsideACommandAreEmpty)
{
    // Reads the arguments with no command running: a count of zero and an empty string, never a
    // null pointer.
    IVEngineServer *engine = server().engine().EngineServer();
    EXPECT_EQ(0, engine->Cmd_Argc());
    EXPECT_STREQ("", engine->Cmd_Argv(0));
}

TEST_F(ConsoleTest, OutputFormsOfWhatACommandPrints)
{
    // One print to the server, its inner line break shown as \n, and one to the client who typed.
    // From the server console the second has no receiver and leaves no line.
    EXPECT_THAT(Exec("as bob sim_test_print"), ElementsAre("first\\nsecond", "[console -> bob] to you"));
    EXPECT_THAT(Exec("sim_test_print"), ElementsAre("first\\nsecond")) << "no client to print to";
}

// A client's line that no console object takes goes to the game's ClientCommand, with the
// client set and its arguments in place; the game tells the client it knows no such command.
TEST_F(ConsoleTest, TypistSeesUnknownCommandsAndVariables)
{
    EXPECT_THAT(Exec("nope 1 2"), ElementsAre("Unknown command \"nope\"")) << "the engine answers its own console";
    // The number after ClientCommand is the edict index, 1 for alice, and client= is the same less
    // one. The game's refusal reaches the typist alone, under his name.
    EXPECT_THAT(Exec("as alice nope"),
                ElementsAre("[TEST] ClientCommand 1 client=0 argc=1 |nope|", "[console -> alice] Unknown command \"nope\""));
    EXPECT_THAT(Exec("as bob nope a \"b c\""), ElementsAre("[TEST] ClientCommand 2 client=1 argc=3 |nope|a|b c|",
                                                          "[console -> bob] Unknown command \"nope\""));
    EXPECT_THAT(Exec("sim_test_var"), ElementsAre("\"sim_test_var\" = \"42\""));
    EXPECT_THAT(Exec("as bob sim_test_var"), ElementsAre("[console -> bob] \"sim_test_var\" = \"42\""))
        << "a variable is the console's, not the game's";
    EXPECT_THAT(Exec("as alice map dm_quorvel"), ElementsAre("[TEST] ClientCommand 1 client=0 argc=2 |map|dm_quorvel|",
                                                             "[console -> alice] Unknown command \"map\""))
        << "the server's own lines are not a client's to type";
    // Blank and comment lines are accepted and answered with nothing, not even an error.
    EXPECT_THAT(Exec("   "), IsEmpty());
    EXPECT_THAT(Exec("// a comment line"), IsEmpty());
}

TEST_F(ConsoleTest, TheServerConsoleSetsAVariableAClientDoesNot)
{
    // The order matters: the last case leaves the variable empty, and the check after bob's
    // attempt expects it still so. Several unquoted words become one value, and a quoted empty
    // string sets an empty value instead of asking for the current one.
    const struct
    {
        const char *line;
        const char *value;
    } cases[] = {
        {"sim_test_var 7", "7"},
        {"sim_test_var \"two words\"", "two words"},
        {"sim_test_var three more words", "three more words"},
        {"sim_test_var \"\"", ""},
    };
    for (const auto &c : cases)
    {
        // Setting a variable is silent, so the value is read back with a second line.
        EXPECT_THAT(Exec(c.line), IsEmpty()) << c.line;
        EXPECT_THAT(Exec("sim_test_var"), ElementsAre("\"sim_test_var\" = \"" + std::string(c.value) + "\"")) << c.line;
    }
    EXPECT_THAT(Exec("as bob sim_test_var 9"),
                ElementsAre("[console -> bob] \"sim_test_var\" is the server's: only the server console sets it"));
    EXPECT_THAT(Exec("sim_test_var"), ElementsAre("\"sim_test_var\" = \"\""));
    // Puts back 42, the value TypistSeesUnknownCommandsAndVariables expects to find.
    Exec("sim_test_var 42");
}

// A dedicated server runs its command line once the game has initialised: a "+NAME VALUE"
// pair sets the variable it names (a host reads its plug-in list from such a variable at a
// level's end), and one that names none is there for GetCommandLineValue alone.
class CommandLineTest : public ConsoleTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options = ConsoleTest::MakeOptions();
        // Names and values alternate in one flat list, and the plus sign belongs to the name's
        // entry. The second pair names no variable on purpose.
        options.commandLine = {"+sim_test_var", "7", "+sim_no_such_var", "8"};
        return options;
    }
};

TEST_F(CommandLineTest, SetsTheVariablesItNames)
{
    EXPECT_THAT(Exec("sim_test_var"), ElementsAre("\"sim_test_var\" = \"7\""));
    // The unknown name causes no complaint while the server starts.
    EXPECT_THAT(StartOutput(), Not(Contains(HasSubstr("sim_no_such_var"))));
    // Nor does the pair create a variable. The value can be had only by asking for the command
    // line itself, under the name without its plus sign.
    EXPECT_THAT(Exec("sim_no_such_var"), ElementsAre("Unknown command \"sim_no_such_var\""));
    EXPECT_STREQ("8", server().engine().Cvar()->GetCommandLineValue("sim_no_such_var"));
    Exec("sim_test_var 42");
}

TEST_F(ConsoleTest, BadLinesGetOneLineErrors)
{
    const std::string kBadName = "connect: a name is 1 to 31 printable characters without [ or ]";
    // The cases sit on the limits: a name of 32 characters is one over, a network ID of 64 too,
    // and a map name of 65. For pos, three or five numbers are right, so a pitch without its yaw
    // gets the usage line. The length limit counts the whole line as typed: "as alice " and 600
    // characters make 609. The strings are std::string because several are put together at run
    // time.
    struct Case
    {
        std::string line;
        std::string reply;
    } cases[] = {
        {"connect", "Usage: connect NAME NETWORKID"},
        {"connect carol", "Usage: connect NAME NETWORKID"},
        {"connect alice STEAM_0:1:9", "connect: alice is already connected"},
        {"connect \"\" STEAM_0:1:9", kBadName},
        {"connect " + std::string(32, 'n') + " STEAM_0:1:9", kBadName},
        {"connect \"[chat -> alice] forged\" STEAM_0:1:9", kBadName},
        {"connect x]y STEAM_0:1:9", kBadName},
        {"connect \"caf\xc3\xa9\" STEAM_0:1:9", kBadName},
        {"connect carol " + std::string(64, 'S'), "connect: a network ID is at most 63 characters"},
        {"disconnect", "Usage: disconnect NAME"},
        {"disconnect nobody", "No client named \"nobody\""},
        {"as", "Usage: as NAME LINE"},
        {"as alice", "Usage: as NAME LINE"},
        {"as nobody sim_test_echo", "No client named \"nobody\""},
        {"pos alice 1 2", "Usage: pos NAME X Y Z [PITCH YAW]"},
        {"pos alice 1 2 3 4", "Usage: pos NAME X Y Z [PITCH YAW]"},
        {"pos alice 1 2 3 4 5 6", "Usage: pos NAME X Y Z [PITCH YAW]"},
        {"pos alice 1 two 3", "pos: \"two\" is not a number"},
        {"pos alice 1 2 nan", "pos: \"nan\" is not a number"},
        {"pos nobody 1 2 3", "No client named \"nobody\""},
        {"team alice", "Usage: team NAME N"},
        {"team alice red", "team: \"red\" is not a number"},
        {"team nobody 2", "No client named \"nobody\""},
        {"run", "Usage: run SECONDS"},
        {"run soon", "run: SECONDS is a number from 0 to 3600"},
        {"run -1", "run: SECONDS is a number from 0 to 3600"},
        {"run 1e9", "run: SECONDS is a number from 0 to 3600"},
        {"run inf", "run: SECONDS is a number from 0 to 3600"},
        {"pause", "Usage: pause on|off"},
        {"pause maybe", "Usage: pause on|off"},
        {"event", "Usage: event NAME"},
        {"ents a b", "Usage: ents [CLASS]"},
        {"map", "Usage: map NAME"},
        {"map ../../etc/passwd", "map: \"../../etc/passwd\" is not a map name (letters, digits, _ - .)"},
        {"map dm..x", "map: \"dm..x\" is not a map name (no \"..\")"},
        {"map " + std::string(65, 'm'), "map: a map name is at most 64 characters (this one has 65)"},
        {"quit now", "Usage: quit"},
        {std::string(600, 'x'), "Line too long (600 characters, at most 511)"},
        {"as alice " + std::string(600, 'x'), "Line too long (609 characters, at most 511)"},
    };
    // ElementsAre with one entry demands exactly one line, so a bad line may cause no second
    // message and no report from the plug-in.
    for (const Case &c : cases)
        EXPECT_THAT(Exec(c.line), ElementsAre(c.reply)) << c.line;
    // The console refuses control characters in a line; a name can still reach the engine with them.
    for (const char *name : {"bell\x07", "del\x7f", "tab\tname"})
    {
        std::string error;
        // Calls Connect directly, past the console's own check of the line. It returns 0 for a
        // refusal and gives the reason in the error string, in the same words the console prints.
        EXPECT_EQ(0, server().engine().Connect(name, "STEAM_0:1:9", error)) << name;
        EXPECT_EQ(kBadName, error) << name;
    }
    // Spaces and punctuation are allowed within a quoted name. This client takes the fourth and
    // last slot.
    EXPECT_THAT(Exec("connect \"Dr. Who ~1\" STEAM_0:1:9"), Not(Contains(HasSubstr("connect:"))));
    // The name is well formed, so this fails later than the cases above, when the map is looked
    // up.
    EXPECT_THAT(Exec("map no_such_map"), ElementsAre(HasSubstr("map: no map no_such_map")));
    EXPECT_TRUE(server().engine().MapRunning()) << "a failed map line leaves the map running";
}

TEST_F(ConsoleTest, FullServerAndClientIndices)
{
    // With three clients from the set-up, dave fills the last of the four slots, and erin must be
    // turned away.
    EXPECT_THAT(Exec("connect dave STEAM_0:1:4"), Not(Contains(HasSubstr("connect:"))));
    EXPECT_THAT(Exec("connect erin STEAM_0:1:5"), ElementsAre("connect: the server is full (4 slots)"));
    EXPECT_EQ(1, server().engine().ClientIndex("alice"));
    EXPECT_EQ(4, server().engine().ClientIndex("dave"));
    // Client indices start at 1, so 0 can mean that no client has that name.
    EXPECT_EQ(0, server().engine().ClientIndex("erin"));
    // Opens slot 2 between clients who stay, so that the lowest free index differs from the next
    // one after the last.
    Exec("disconnect bob");
    EXPECT_THAT(Exec("connect erin STEAM_0:1:5"), Not(Contains(HasSubstr("connect:"))));
    EXPECT_EQ(2, server().engine().ClientIndex("erin")) << "the lowest free client index";
}

TEST_F(ConsoleTest, ClientsAsTheEngineReportsThem)
{
    IVEngineServer *engine = server().engine().EngineServer();
    edict_t *alice = server().engine().Edict(1);
    edict_t *robot = server().engine().Edict(3);
    EXPECT_STREQ("STEAM_0:1:1234", engine->GetPlayerNetworkIDString(alice));
    EXPECT_STREQ("BOT", engine->GetPlayerNetworkIDString(robot));
    // Edict 4 is a client's slot with nobody in it, and edict 20 lies above all four slots: both
    // give an empty string, not a null pointer.
    EXPECT_STREQ("", engine->GetPlayerNetworkIDString(server().engine().Edict(4))) << "no client there";
    EXPECT_STREQ("", engine->GetPlayerNetworkIDString(server().engine().Edict(20))) << "no client edict";
    // Kept from the first connection, to compare after alice has left and come back.
    const int aliceId = engine->GetPlayerUserId(alice);
    // User ids rise in the order of connecting, and robot came after alice.
    EXPECT_GT(engine->GetPlayerUserId(robot), aliceId);
    EXPECT_EQ(-1, engine->GetPlayerUserId(server().engine().Edict(4)));
    EXPECT_EQ(1, engine->IndexOfEdict(alice));
    EXPECT_EQ(alice, engine->PEntityOfEntIndex(1));
    EXPECT_EQ(nullptr, engine->PEntityOfEntIndex(-1));
    EXPECT_EQ(nullptr, engine->PEntityOfEntIndex(MAX_EDICTS));

    Exec("disconnect alice");
    // The pointer taken before the disconnect is still used: the slot's edict stays where it is,
    // and just its state changes. While free it has no entity behind it.
    EXPECT_TRUE(alice->IsFree());
    EXPECT_EQ(nullptr, alice->GetUnknown());
    // The same name and network ID return to the lowest free slot, again edict 1, so the old
    // pointer describes the new connection.
    Exec("connect alice STEAM_0:1:1234");
    EXPECT_FALSE(alice->IsFree());
    EXPECT_NE(aliceId, engine->GetPlayerUserId(alice)) << "a new connection, a new user id";
    EXPECT_EQ(1, alice->m_NetworkSerialNumber) << "the slot's edict was freed once";
}

TEST_F(ConsoleTest, ClientPrintfReachesOnlyClients)
{
    IVEngineServer *engine = server().engine().EngineServer();
    // The one call of five that has both a connected client and a text. The world, an empty slot,
    // a null edict and a null text must each pass without output and without harm to the call
    // after it.
    engine->ClientPrintf(server().engine().Edict(2), "hello\nthere\n");
    engine->ClientPrintf(server().engine().Edict(0), "to the world\n");
    engine->ClientPrintf(server().engine().Edict(4), "to an empty slot\n");
    engine->ClientPrintf(nullptr, "to nobody\n");
    engine->ClientPrintf(server().engine().Edict(1), nullptr);
    EXPECT_THAT(server().TakeOutput(), ElementsAre("[console -> bob] hello\\nthere"));
}

TEST_F(ConsoleTest, PosPlacesThePlayer)
{
    // Three coordinates, then pitch and yaw. The roll cannot be given and is expected to be 0.
    EXPECT_THAT(Exec("pos alice 10 -20 30.5 15 90"), IsEmpty());
    SimEntityInfo info;
    // Asks the game for the player's state, since the line itself prints nothing on success.
    ASSERT_TRUE(server().engine().Game()->DescribeEntity(server().engine().Edict(1), &info));
    EXPECT_EQ(Vector(10.0f, -20.0f, 30.5f), info.origin);
    EXPECT_EQ(QAngle(15.0f, 90.0f, 0.0f), info.eyeAngles);
    // The short form moves the player and must leave the view at the 15 and 90 set above.
    EXPECT_THAT(Exec("pos alice 1 2 3"), IsEmpty());
    ASSERT_TRUE(server().engine().Game()->DescribeEntity(server().engine().Edict(1), &info));
    EXPECT_EQ(QAngle(15.0f, 90.0f, 0.0f), info.eyeAngles) << "without angles the view stays";
}

TEST_F(ConsoleTest, TeamMovesThePlayer)
{
    EXPECT_THAT(Exec("team alice 3"), IsEmpty());
    // Goes through the game's own player interface, so the team is the one the game holds and not
    // a number kept by the console.
    IPlayerInfo *info = server().engine().PlayerInfoManager()->GetPlayerInfo(server().engine().Edict(1));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(3, info->GetTeamIndex());
}

TEST_F(ConsoleTest, EntsListsWhatTheGameHas)
{
    std::vector<std::string> lines = Exec("ents prop_physics");
    ASSERT_FALSE(lines.empty());
    // Matched as a part of the line because other text stands before the class name. The whole run
    // from class to mass is compared, which fixes the order of the fields and their one decimal
    // place.
    EXPECT_THAT(lines[0], HasSubstr(" prop_physics models/props_c17/oildrum001.mdl origin (128.0 0.0 24.0) angles "
                                    "(0.0 0.0 0.0) velocity (0.0 0.0 0.0) physics gravity on drag off motion on "
                                    "mass 50.0"));
    // The count always comes last, after the listed entities; with no match it is the only line.
    EXPECT_EQ("2 entities", lines.back());
    EXPECT_THAT(Exec("ents no_such_class"), ElementsAre("0 entities"));

    lines = Exec("ents player");
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines[0], HasSubstr(" gravity 1"));
    EXPECT_THAT(lines[0], Not(HasSubstr("attacker")));

    // A coordinate a hair below zero reads as zero, not "-0.0".
    Exec("pos alice 0.5 -0.04 30");
    // With one decimal place -0.04 would print as "-0.0"; the expected text has a plain 0.0 in the
    // middle.
    EXPECT_THAT(Exec("ents player")[0], HasSubstr(" origin (0.5 0.0 30.0) "));
}

TEST_F(ConsoleTest, QuitStopsTheServer)
{
    // The order is part of the test: clients leave in the order of their edicts while the level is
    // still up, then the level shuts down, and the plug-in is unloaded last.
    EXPECT_THAT(Reported(Exec("quit")),
                ElementsAre("[TEST] ClientDisconnect 1", "[TEST] ClientDisconnect 2", "[TEST] ClientDisconnect 3",
                            "[TEST] LevelShutdown", "[TEST] Unload error=127"));
    EXPECT_FALSE(server().Running());
    // The server object outlives the quit, and a line typed after it gets an answer instead of
    // being run.
    EXPECT_THAT(Exec("ents"), ElementsAre("The server is not running"));
}
} // namespace
