// The quorvel-sim program: arguments, scripts from a file or standard input, exit codes.
#include <stdio.h>

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/binary_names.h"
#include "common/paths.h"
#include "simulator.h"
#include "test_game_dir.h"

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
struct ProgramRun
{
    // -1 where the pipe could not be opened or, outside Windows, where the command did not end by
    // a normal exit.
    int exitCode;
    std::string output; // standard output and standard error
};

// Runs the program with `arguments` (already quoted as the shell needs).
ProgramRun RunProgram(const std::string &arguments)
{
#if defined(_WIN32)
    // cmd strips the first and the last quote of such a line, so the whole command gets an extra
    // pair and the quotes around the program's path survive.
    const std::string command =
        "\"\"" + sim::JoinPath(sim::ProgramDirectory(), "quorvel-sim.exe") + "\" " + arguments + " 2>&1\"";
    FILE *pipe = _popen(command.c_str(), "r");
#else
    // The pipe carries standard output alone, so 2>&1 joins standard error to it. Single quotes
    // keep a program path with blanks in one piece, while the arguments stay open to the shell,
    // which lets a test redirect input with "<".
    const std::string command = "'" + sim::JoinPath(sim::ProgramDirectory(), "quorvel-sim") + "' " + arguments + " 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
#endif
    ProgramRun run{-1, ""};
    if (!pipe)
        return run;
    char chunk[4096];
    size_t got;
    // Reads until the program closes its end; closing the pipe earlier could cut off a program
    // that is still writing. The chunk has no terminating zero, so its length is passed along.
    while ((got = fread(chunk, 1, sizeof(chunk), pipe)) > 0)
        run.output.append(chunk, got);
#if defined(_WIN32)
    run.exitCode = _pclose(pipe);
#else
    const int status = pclose(pipe);
    // pclose gives a wait status, not an exit code: WEXITSTATUS has a meaning only once WIFEXITED
    // holds.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return run;
}

// Double quotes group a path with blanks in both shells. Nothing inside is escaped, so the path
// must not hold a double quote itself.
std::string Quoted(const std::string &path)
{
    return "\"" + path + "\"";
}

// The host finds the game folder as the first folder below the working directory (the server
// root) that holds its own file; where that fails it ends the process, as the real host's
// Error does, saying why.
TEST(Program, AHostThatCannotFindTheGameEndsTheProcess)
{
    const std::string host = sim::JoinPath(sim::DefaultGameDir(), HostLibraryInGameDir());
    const struct
    {
        const char *what;
        // placedAt and gameBin name one folder from two starting points: the game folder lies
        // directly below the server root, so ../shared/bin/ from the former is shared/bin from the
        // latter. With one more step up, ../../host-outside/bin/ lands beside the root, where a
        // search below the working directory cannot reach it.
        std::string placedAt; // relative to the game folder
        std::string gameBin;  // relative to the server root
        std::string says;
    } cases[] = {
        {"outside the server root", "../../host-outside/bin/", "../host-outside/bin",
         "is not in a folder below the working directory"},
        {"in a folder without gameinfo.txt", "../shared/bin/", "shared/bin", "shared"},
    };
    int n = 0;
    for (const auto &c : cases)
    {
        // The counter gives each case a folder name of its own, so the host library copied for one
        // case is not there to be found by the next.
        TestGameDir game("host-error-" + std::to_string(n++), false);
        game.Copy(host, c.placedAt + sim::kGameLibraryFile);
        game.Copy(GameLibraryVariant(""), GameLibraryInGameDir());
        // GameBin has to lead to the copy placed above; otherwise the host would not be loaded
        // from the folder under test.
        game.WriteGameInfo("GameBin " + c.gameBin + "\n\t\t\tGame |gameinfo_path|.");
        const ProgramRun run = RunProgram("-game " + Quoted(game.Path()) + " -");
        EXPECT_EQ(1, run.exitCode) << c.what << ": " << run.output;
        EXPECT_THAT(run.output, HasSubstr("[META] ")) << c.what;
        EXPECT_THAT(run.output, HasSubstr(c.says)) << c.what;
        EXPECT_THAT(run.output, Not(HasSubstr("[SIGSYM]"))) << c.what << ": no plug-in loaded";
    }
}

TEST(Program, BadArgumentsSayWhatIsWrong)
{
    TestGameDir game{"program-arguments"};
    // The values 0 and 129 sit just outside the range 1 to 128, and 99999999999 does not fit in 32
    // bits, so it has to be refused rather than wrapped into some smaller number. Each message
    // repeats the option as it was typed, with + or with dashes.
    const struct
    {
        std::string arguments;
        // A bad command line gives 2, which keeps it apart from 1 for a server that could not
        // start and 3 for a --strict stop.
        int exitCode;
        std::string says;
        // Mistakes in the options themselves bring the usage text. Where the command line is well
        // formed and only the named script or picture path is no good, the text must stay away, so
        // those cases set false.
        bool usage = true;
    } cases[] = {
        {"--bogus", 2, "quorvel-sim: unknown option --bogus"},
        {"--game", 2, "quorvel-sim: --game needs a value"},
        {"--plugin \"\"", 2, "quorvel-sim: --plugin needs a value"},
        {"--maxplayers many", 2, "quorvel-sim: --maxplayers takes a whole number from 1 to 128, not \"many\""},
        {"--maxplayers 0", 2, "quorvel-sim: --maxplayers takes a whole number from 1 to 128, not \"0\""},
        {"--maxplayers 129", 2, "quorvel-sim: --maxplayers takes a whole number from 1 to 128, not \"129\""},
        {"+maxplayers 0", 2, "quorvel-sim: +maxplayers takes a whole number from 1 to 128, not \"0\""},
        {"+maxplayers abc", 2, "quorvel-sim: +maxplayers takes a whole number from 1 to 128, not \"abc\""},
        {"+maxplayers 99999999999", 2, "quorvel-sim: +maxplayers takes a whole number from 1 to 128, not \"99999999999\""},
        {"one.txt two.txt", 2, "quorvel-sim: one script only (\"one.txt\" and \"two.txt\")"},
        {"\"\"", 2, "quorvel-sim: the script name is empty"},
        {Quoted(sim::JoinPath(game.Path(), "no-such-script.txt")), 2, "no-such-script.txt: No such file or directory",
         false},
        {Quoted(game.Path()), 2, game.Path() + ": it is a directory", false},
        {"+map", 2, "quorvel-sim: +map needs a value"},
        {"-game", 2, "quorvel-sim: -game needs a value"},
        {"+exec server.cfg", 2, "quorvel-sim: unknown option +exec"},
        {"--picture", 2, "quorvel-sim: --picture needs a value"},
        {"--picture " + Quoted(sim::JoinPath(game.Path(), "no-such-folder/run.svg")), 2,
         "quorvel-sim: cannot write the picture to " + sim::JoinPath(game.Path(), "no-such-folder/run.svg") +
             ": No such file or directory",
         false},
        {"--picture " + Quoted(game.Path()), 2,
         "quorvel-sim: cannot write the picture to " + game.Path() + ": it is a directory", false},
    };
    for (const auto &c : cases)
    {
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(c.exitCode, run.exitCode) << c.arguments;
        EXPECT_THAT(run.output, HasSubstr(c.says)) << c.arguments;
        EXPECT_THAT(run.output, Not(HasSubstr("[SIGSYM]"))) << c.arguments << ": found before any run";
        const auto usage = HasSubstr("usage: quorvel-sim [-game DIR] [+map NAME] [+maxplayers N] [--plugin FILE]");
        if (c.usage)
            EXPECT_THAT(run.output, usage) << c.arguments;
        else
            EXPECT_THAT(run.output, Not(usage)) << c.arguments;
    }
}

TEST(Program, HelpDescribesEveryOption)
{
    const ProgramRun run = RunProgram("--help");
    EXPECT_EQ(0, run.exitCode);
    // The newline and two blanks in front tie each option to the start of its own line in the
    // list, so a mention in the usage line does not satisfy the check.
    for (const char *option : {"-game DIR", "+map NAME", "+maxplayers N", "--plugin FILE", "--no-auto-round",
                               "--picture FILE.svg", "--strict", "--help"})
        EXPECT_THAT(run.output, HasSubstr("\n  " + std::string(option))) << option;
}

// The flags a dedicated server takes, as the server's own status shows them.
TEST(Program, TakesTheDedicatedServersFlags)
{
    TestGameDir game("flags");
    // The script connects nobody, so the player line must read 0 of 3: the 3 can come only from
    // +maxplayers.
    game.Write("status.txt", "status\n");
    const std::string script = Quoted(sim::JoinPath(game.Path(), "status.txt"));
    const ProgramRun run = RunProgram("+maxplayers 3 +map dm_props " + script);
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_THAT(run.output, HasSubstr("map dm_props\n0 of 3 players\n"));
    // No script is named here, so the missing game folder has to end the run by itself.
    const ProgramRun elsewhere = RunProgram("-game " + Quoted(sim::JoinPath(sim::ProgramDirectory(), "no-such-game")));
    EXPECT_EQ(1, elsewhere.exitCode) << "-game is --game";
    // The same script succeeded above with dm_props, so the map name alone accounts for the exit
    // code.
    const ProgramRun unknownMap = RunProgram("+map dm_nowhere " + script);
    EXPECT_EQ(1, unknownMap.exitCode);
    EXPECT_THAT(unknownMap.output, HasSubstr("dm_nowhere"));
}

// The letters come from the game directory's configuration file as it stands.
TEST(Program, StatusShowsEachPlayersLetters)
{
    TestGameDir game("status_letters");
    // The plug-in and the list that loads it are both copied, so that this folder's own
    // configuration file is the one in use.
    game.Copy(sim::DefaultPluginPath(), sim::kPluginFile);
    game.Copy(sim::JoinPath(sim::DefaultGameDir(), "addons/metamod/metaplugins.ini"), "addons/metamod/metaplugins.ini");
    // Account 2469 is 2 * 1234 + 1, the same user as STEAM_1:1:1234, so alice matches although the
    // two notations differ. Her letters "fc" come out as "cf". Status also tells a listed player
    // without letters from one who is not listed: bob shows "none" and carol a dash.
    game.Write("addons/quorvel/quorvel_config.txt",
               "\"Q\" { \"Configuration\" { \"Users\" { \"[U:1:2469]\" \"fc\" \"STEAM_0:0:9\" \"\" } } }\n");
    // Slots follow the order of connecting, and the expected teams alternate: 2, 3, 2. Changing
    // the order changes the rows checked below.
    game.Write("status.txt", "connect alice STEAM_1:1:1234\nconnect bob STEAM_0:0:9\nconnect carol STEAM_0:0:8\nstatus\n");
    const ProgramRun run = RunProgram("-game " + Quoted(game.Path()) + " " + Quoted(sim::JoinPath(game.Path(), "status.txt")));
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_THAT(run.output, HasSubstr("slot name             network ID           team  letters  holds\n"));
    EXPECT_THAT(run.output, HasSubstr("   1 alice            STEAM_1:1:1234          2  cf       -\n"));
    EXPECT_THAT(run.output, HasSubstr("   2 bob              STEAM_0:0:9             3  none     -\n"));
    EXPECT_THAT(run.output, HasSubstr("   3 carol            STEAM_0:0:8             2  -        -\n"));
}

TEST(Program, ChecksAConfigurationFileAndExitsWith1OnFaults)
{
    TestGameDir game("check_config");
    game.Write("good.txt", "\"Q\" { \"Configuration\" { \"Users\" { \"STEAM_0:1:1234\" \"a\" } } }\n");
    // The file is well formed and differs from the good one only in the user's key, so the fault
    // reported is about what the key can match and not about syntax.
    game.Write("bad.txt", "\"Q\" { \"Configuration\" { \"Users\" { \"admin\" \"a\" } } }\n");
    const ProgramRun good = RunProgram("--check-config " + Quoted(sim::JoinPath(game.Path(), "good.txt")));
    EXPECT_EQ(0, good.exitCode) << good.output;
    EXPECT_THAT(good.output, HasSubstr("line 1 \"STEAM_0:1:1234\" letters a"));
    const ProgramRun bad = RunProgram("--check-config " + Quoted(sim::JoinPath(game.Path(), "bad.txt")));
    EXPECT_EQ(1, bad.exitCode) << bad.output;
    EXPECT_THAT(bad.output, HasSubstr("bad.txt, line 1: \"admin\" can match no network ID"));
}

// The path is tried before the run, which leaves nothing there; the picture comes at the end.
TEST(Program, APictureIsWrittenWhereTheRunWasToldToPutIt)
{
    TestGameDir game("picture");
    game.Write("script.txt", "connect alice STEAM_0:1:1234\nrun 0.1\n");
    const std::string picture = sim::JoinPath(game.Path(), "run.svg");
    // The picture path is fine and the game folder is missing, so the run fails after the path has
    // been tried.
    const ProgramRun unstarted = RunProgram("--picture " + Quoted(picture) + " --game " +
                                            Quoted(sim::JoinPath(game.Path(), "no-such-game")));
    EXPECT_EQ(1, unstarted.exitCode) << unstarted.output;
    // Opening for reading does not create a file, so a null result means that none exists.
    EXPECT_EQ(nullptr, fopen(picture.c_str(), "rb")) << "nothing left behind by the try";

    const ProgramRun run = RunProgram("--picture " + Quoted(picture) + " " + Quoted(sim::JoinPath(game.Path(), "script.txt")));
    EXPECT_EQ(0, run.exitCode) << run.output;
    FILE *file = fopen(picture.c_str(), "rb");
    ASSERT_NE(nullptr, file);
    // Zero-filled, and at most 63 bytes are read, so the text is always terminated for HasSubstr.
    // The <svg tag must therefore begin within those first bytes.
    char start[64] = {};
    EXPECT_GT(fread(start, 1, sizeof start - 1, file), 0u);
    fclose(file);
    EXPECT_THAT(start, HasSubstr("<svg"));
}

TEST(Program, AServerThatCannotStartGivesCode1)
{
    const ProgramRun run = RunProgram("--game " + Quoted(sim::JoinPath(sim::ProgramDirectory(), "no-such-game")));
    EXPECT_EQ(1, run.exitCode);
    EXPECT_THAT(run.output, HasSubstr("could not start"));
}

// Shared by the script tests. GoogleTest builds a new fixture for each test, so every test gets
// game_ and script.txt afresh and may add files without touching another's.
class ProgramScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game_.Write("script.txt", "// a scenario\n"
                                  "connect alice STEAM_0:1:1234\r\n"
                                  "as alice nope\n"
                                  "\n"
                                  "bogus line\n"
                                  "sim_test_echo \"two words\"\n"
                                  "meta list\n"
                                  "run 0.1\n");
    }

    // Already quoted, so it can stand as an argument or after "<".
    std::string Script() const { return Quoted(sim::JoinPath(game_.Path(), "script.txt")); }

    TestGameDir game_{"program"};
};

TEST_F(ProgramScriptTest, RunsEveryLineAndGoesOnAfterAFailure)
{
    const ProgramRun run = RunProgram("--plugin " + Quoted(TestPluginPath()) + " --maxplayers 2 " + Script());
    EXPECT_EQ(0, run.exitCode) << run.output;
    // Matched as one unbroken piece, so the lines must run in this order with nothing printed
    // between them. The echo comes from the server console, hence client=-1, and the quoted "two
    // words" is a single argument, hence argc=2. The unknown command from alice is answered to
    // her, not to the console.
    const std::string expected = "[console -> alice] Unknown command \"nope\"\n"
                                 "Unknown command \"bogus\"\n"
                                 "[TEST] echo client=-1 argc=2 |sim_test_echo|two words|\n"
                                 "Listing 1 plugin:\n";
    EXPECT_THAT(run.output, HasSubstr(expected));
    EXPECT_THAT(run.output, HasSubstr("[TEST] ServerActivate 2"));
    // The order matters: the player leaves first, then the level shuts down, and only then is the
    // plug-in unloaded.
    EXPECT_THAT(run.output, HasSubstr("[TEST] ClientDisconnect 1\n[TEST] LevelShutdown\n[TEST] Unload error=127\n"))
        << "the end of the script quits";
    EXPECT_THAT(run.output, HasSubstr("[TEST] FireEvent round_start"));
}

TEST_F(ProgramScriptTest, NoAutoRoundLeavesTheRoundToTheScript)
{
    // GameFrame has to appear as well: it shows that frames ran, so the missing round_start is due
    // to the option and not to an idle server.
    const ProgramRun run = RunProgram("--plugin " + Quoted(TestPluginPath()) + " --no-auto-round " + Script());
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[TEST] GameFrame"));
    EXPECT_THAT(run.output, Not(HasSubstr("round_start")));
}

TEST_F(ProgramScriptTest, ReadsStandardInput)
{
    // The shell opens the file, so the program sees only a stream, and "-" tells it to take its
    // script from there.
    const ProgramRun run = RunProgram("--plugin " + Quoted(TestPluginPath()) + " - < " + Script());
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[console -> alice] Unknown command \"nope\"\n"));
    EXPECT_THAT(run.output, Not(HasSubstr("] \n"))) << "no prompt when reading a script";
}
// A plug-in whose table GCC laid out, with two destructor entries: right for a Linux server,
// while a Windows server, built by Microsoft's compiler, finds the deleting destructor at
// Load's slot and stops at its run-time stack check.
TEST_F(ProgramScriptTest, APluginLaidOutByGccLoadsOnlyWhereGccBuiltTheServer)
{
    const std::string plugin = sim::JoinPath(sim::ProgramDirectory(), "sim_test_plugin_gcclayout") + sim::kBinarySuffix;
    const ProgramRun run = RunProgram("--plugin " + Quoted(plugin) + " " + Script());
#if defined(_WIN32)
    // The process is stopped partway by the check, so only a code other than 0 is asked for, and
    // the missing Load line shows that the plug-in's own code was not entered there.
    EXPECT_NE(0, run.exitCode);
    EXPECT_THAT(run.output, HasSubstr("the method at table slot 2 left the stack unbalanced"));
    EXPECT_THAT(run.output, Not(HasSubstr("[TEST] Load")));
#else
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[TEST] Load id=1"));
    EXPECT_THAT(run.output, HasSubstr("[TEST] Unload error=127"));
#endif
}

TEST_F(ProgramScriptTest, SkipsAByteOrderMarkAndReportsAnOverlongLineByItsLine)
{
    game_.Write("marked.txt", "\xEF\xBB\xBF" "connect alice STEAM_0:1:1234\n"
                              "sim_test_echo " + std::string(100000, 'x') + "\r\n"
                              "sim_test_echo after\n");
    const ProgramRun run =
        RunProgram("--plugin " + Quoted(TestPluginPath()) + " " + Quoted(sim::JoinPath(game_.Path(), "marked.txt")));
    EXPECT_EQ(0, run.exitCode) << run.output;
    // This covers two mistakes at once: a mark left in front of "connect" would spoil that
    // command, and an overlong line cut into pieces would run its tail as further commands.
    EXPECT_THAT(run.output, Not(HasSubstr("Unknown command")));
    EXPECT_THAT(run.output, HasSubstr("[TEST] ClientConnect alice 1"));
    EXPECT_THAT(run.output, HasSubstr("marked.txt line 2: Line too long (100014 characters, at most 511)\n"
                                      "[TEST] echo client=-1 argc=2 |sim_test_echo|after|\n"));
}

TEST_F(ProgramScriptTest, AScriptPipedInWithoutADashIsReadAsOne)
{
    // Here the line is 14 + 2000 = 2014 characters. It must be reported once and dropped whole,
    // with the echo on the next line following directly. With no file name to show, the message
    // says "standard input".
    game_.Write("piped.txt", "sim_test_echo " + std::string(2000, 'x') + "\nsim_test_echo after\n");
    const ProgramRun run = RunProgram("--plugin " + Quoted(TestPluginPath()) + " < " +
                                      Quoted(sim::JoinPath(game_.Path(), "piped.txt")));
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_THAT(run.output, HasSubstr("standard input line 1: Line too long (2014 characters, at most 511)\n"
                                      "[TEST] echo client=-1 argc=2 |sim_test_echo|after|\n"));
    EXPECT_THAT(run.output, Not(HasSubstr("] \n"))) << "no prompt for a pipe";
}

TEST_F(ProgramScriptTest, StrictStopsAtTheFirstFailingLine)
{
    const ProgramRun run = RunProgram("--strict --plugin " + Quoted(TestPluginPath()) + " " + Script());
    EXPECT_EQ(3, run.exitCode) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Unknown command \"bogus\"\n"
                                      "quorvel-sim: " + sim::JoinPath(game_.Path(), "script.txt") +
                                      " line 5 failed; stopping (--strict)\n"));
    EXPECT_THAT(run.output, Not(HasSubstr("[TEST] echo"))) << "nothing after the failing line";
    EXPECT_THAT(run.output, HasSubstr("[TEST] Unload error=127")) << "the server still shuts down";
}

TEST_F(ProgramScriptTest, APluginThatFailsToLoadGivesCode1)
{
    // 15 + 70000 = 70015 bytes, above the limit of 65536. The padding is only blanks after one
    // plain path, so the size alone is the reason for refusing it.
    game_.Write("addons/metamod/big.ini", "addons/x/plugin" + std::string(70000, ' '));
    // The list read when no +mm_pluginsfile is given, as in the third case. Its path is relative,
    // so the failure message has to begin with the full path of the game folder.
    game_.Write("addons/metamod/metaplugins.ini", "; one plug-in, not there\nmissing addons/missing/plugin\n");
    const struct
    {
        std::string arguments;
        std::string says;
    } cases[] = {
        {"--plugin " + Quoted(sim::JoinPath(game_.Path(), "no-such-plugin.so")), "[META] Failed to load "},
        {"--game " + Quoted(game_.Path()) + " +mm_pluginsfile addons/metamod/big.ini",
         "big.ini is larger than 65536 bytes; not read"},
        {"--game " + Quoted(game_.Path()), "[META] Failed to load " + sim::FullPath(game_.Path())},
    };
    // Each case runs twice. Without --strict the script still runs to its end, yet the failed load
    // is remembered and gives 1.
    for (const auto &c : cases)
    {
        const ProgramRun run = RunProgram(c.arguments + " " + Script());
        EXPECT_EQ(1, run.exitCode) << c.arguments;
        EXPECT_THAT(run.output, HasSubstr(c.says)) << c.arguments;
        EXPECT_THAT(run.output, Not(HasSubstr("[SIGSYM]"))) << c.arguments << ": found before any run";
        EXPECT_THAT(run.output, HasSubstr("Unknown command \"bogus\"")) << "the script still runs";

        // The code stays 1 and not 3, because no script line has failed: the run ends before the
        // first of them.
        const ProgramRun strict = RunProgram("--strict " + c.arguments + " " + Script());
        EXPECT_EQ(1, strict.exitCode) << c.arguments;
        EXPECT_THAT(strict.output, Not(HasSubstr("Unknown command"))) << "a strict run stops before its script";
    }
}
} // namespace
