// The plug-in host, driven with the test plug-in: loading (by path, from the plug-in lists,
// by `meta load`), what a plug-in receives, its console objects, unloading and what the host
// takes back, the interface search and withheld interfaces.
#include <string.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/binary_names.h"
#include "common/table_call.h"
#include "common/console_object_calls.h"
#include "common/paths.h"
#include "engine/icvar.h"
#include "hook_core.h"
#include "hooks/read_only_table.h"
#include "host/plugin_list.h"
#include "sim_fixture.h"
#include "test_game_dir.h"
#include "test_lines.h"
#include "tier1/convar.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace
{
// Shared by the whole test program, so a test sets it to zero before it runs `sim_bystander` and
// then expects exactly one run.
int g_bystanderRuns = 0;
void RunBystander()
{
    ++g_bystanderRuns;
}
// An object of the server program's own, handed to the engine directly, as the engine's own
// commands are. It outlives every server of the test program: the engine keeps what it is given.
ConCommand g_bystander("sim_bystander", RunBystander, nullptr, FCVAR_UNREGISTERED);
// It has no callback, and no test runs it: it serves only to be registered. One test hands it over
// on plug-in 1's behalf and expects it to leave with that plug-in; another offers it with no
// plug-in and expects a refusal.
ConCommand g_stray("sim_stray", nullptr, nullptr, FCVAR_UNREGISTERED);

// The last change the engine's global callback was told of.
std::string g_change;
// Reads the new value from the variable itself, so it relies on being called after the change,
// with the old text passed alongside: setting 42 to 7 gives "sim_test_var: 42 -> 7".
void RecordChange(ConVar *var, const char *pOldString)
{
    g_change = std::string(sim::NameOf(var)) + ": " + pOldString + " -> " + var->GetString();
}

// Starts each test's server with the test plug-in given by path, so the tests find it loaded
// already as plug-in 1. Tests that need a different start derive from this class and add to its
// options. A test that wants the plug-in loaded some other way unloads 1 first.
class HostTest : public SimServerTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options;
        options.pluginPath = TestPluginPath();
        return options;
    }

    sim::ConsoleRegistry *Console() { return server().engine().Cvar(); }

    // The engine's chain from its head, each object by the name its table gives, down to the
    // host's `meta`, which the host registered before any plug-in's, after the engine's own.
    std::vector<std::string> Chain()
    {
        // The walk stops before this object, so the engine's own commands behind it stay out of
        // the result and the expected lists hold only what was registered later.
        const ConCommandBase *engines = Console()->Find("meta");
        std::vector<std::string> names;
        // The limit of 64 names ends the walk even if a bad relink made the chain loop back on
        // itself; the test then fails on the comparison instead of hanging.
        for (const ConCommandBase *object = Console()->GetCommands(); object && object != engines && names.size() < 64;
             object = object->GetNext())
            names.push_back(sim::NameOf(object));
        return names;
    }
};

TEST_F(HostTest, LoadsThePluginThenStartsTheMap)
{
    // ElementsAre fixes the order as well as the lines: Load, then AllPluginsLoaded, and only then
    // the calls of the level's start. A plug-in loaded after this point reports late=1 instead of
    // late=0.
    EXPECT_THAT(Reported(StartOutput()), ElementsAre("[TEST] Load id=1 late=0 error=254", "[TEST] AllPluginsLoaded",
                                                     "[TEST] LevelInit dm_quorvel", "[TEST] ServerActivate 8"));
    EXPECT_THAT(Exec("meta list"),
                ElementsAre("Listing 1 plugin:", "  [1] Sim Test Plugin (0.1) by Quorvel developers, Jan 02 2006"));
}

TEST_F(HostTest, ConsoleObjectsInTheOrderReceived)
{
    // The host keeps its own record for each plug-in, indexed from 0 in the order received. This
    // is the reverse of the engine's chain, where the last one received stands first.
    ASSERT_EQ(4, server().host().RegisteredCount(1));
    const char *expected[] = {"sim_test_leak", "sim_test_print", "sim_test_echo", "sim_test_var"};
    for (int i = 0; i < 4; ++i)
    {
        ConCommandBase *object = server().host().Registered(1, i);
        ASSERT_NE(nullptr, object);
        EXPECT_STREQ(expected[i], object->GetName());
        // The same pointer is expected from both sides: the host records the plug-in's object
        // itself and the engine's console holds that object, not a copy.
        EXPECT_EQ(object, Console()->Find(expected[i]));
    }
    // An index just past the end (4 of 4 objects) and an id with no plug-in both give null, so a
    // caller may probe without asking for the count first.
    EXPECT_EQ(nullptr, server().host().Registered(1, 4));
    EXPECT_EQ(nullptr, server().host().Registered(2, 0));
    EXPECT_EQ(0, server().host().RegisteredCount(2));
}

TEST_F(HostTest, TheEnginesChainHoldsTheObjectsNewestFirst)
{
    // The plug-in's list offers them newest first, and the engine puts each at its head.
    EXPECT_THAT(Chain(), ElementsAre("sim_test_var", "sim_test_echo", "sim_test_print", "sim_test_leak"));
    // Names are looked up without regard to case, here and in FindVar. Find answers for commands
    // and variables alike, while FindVar passes over a command even when the name matches.
    ConCommandBase *variable = Console()->Find("SIM_TEST_VAR");
    ASSERT_NE(nullptr, variable);
    EXPECT_EQ(variable, Console()->GetCommands());
    EXPECT_EQ(variable, Console()->FindVar("sim_test_var"));
    // The cast selects the const form of FindVar, which is a separate overload and must find the
    // same object.
    EXPECT_EQ(variable, static_cast<const ICvar *>(Console())->FindVar("Sim_Test_Var"));
    EXPECT_EQ(nullptr, Console()->FindVar("sim_test_echo")) << "a command is no variable";
    EXPECT_EQ(nullptr, Console()->FindVar("sim_none"));
    EXPECT_EQ(nullptr, Console()->GetCommandLineValue("sim_test_var")) << "not on the server's command line";

    // Registered with the engine directly, past the host, so it belongs to no plug-in. It goes to
    // the head of the chain like the others and runs from the console.
    Console()->RegisterConCommandBase(&g_bystander);
    EXPECT_EQ(&g_bystander, Console()->GetCommands());
    g_bystanderRuns = 0;
    EXPECT_TRUE(Exec("sim_bystander").empty());
    EXPECT_EQ(1, g_bystanderRuns);
}

TEST_F(HostTest, TheEngineTakesANamelessObjectAndReportsMisuse)
{
    // Outliving the server: the host walks the chain when the game shuts down.
    static ConCommand nameless("", RunBystander, nullptr, FCVAR_UNREGISTERED);
    // An empty name is no obstacle to being linked at the head, but a lookup of "" finds nothing.
    // Such an object can only be reached by walking the chain, which is what the host relies on
    // for its own nameless one.
    Console()->RegisterConCommandBase(&nameless);
    EXPECT_EQ(&nameless, Console()->GetCommands());
    EXPECT_EQ(nullptr, Console()->Find(""));
    // Linking the same object twice would make it point into its own chain. The second call is
    // reported and changes nothing, as the single empty name in the chain below shows; a null
    // object is likewise reported and dropped.
    Console()->RegisterConCommandBase(&nameless);
    Console()->RegisterConCommandBase(nullptr);
    EXPECT_THAT(server().TakeOutput(), ElementsAre("RegisterConCommandBase: \"\" is in the console already",
                                                   "RegisterConCommandBase: no object given; nothing registered"));
    EXPECT_THAT(Chain(), ElementsAre("", "sim_test_var", "sim_test_echo", "sim_test_print", "sim_test_leak"));
    // The head stays here and only objects behind it go, so the host has no need to put its own
    // nameless object in front. The single empty name is the test's object.
    ASSERT_TRUE(server().host().UnloadPlugin(1));
    EXPECT_THAT(Chain(), ElementsAre("")) << "the plug-in's objects go around it";
}

TEST_F(HostTest, UnloadRewritesTheChainAroundWhatStays)
{
    // The head has nothing before it to rewrite: the host puts a nameless object of its own
    // there, which skips what goes.
    ASSERT_TRUE(server().host().UnloadPlugin(1));
    // All four objects of the plug-in are gone, the old head among them, and the one empty name
    // left is the host's.
    EXPECT_THAT(Chain(), ElementsAre(""));

    // Wherever the nameless one stands, it is brought to the head again when the head goes;
    // the rest go from the middle.
    Console()->RegisterConCommandBase(&g_bystander);
    // Ids go on counting after an unload: 1 is free again, yet the reload gets 2, and the next one
    // 3. The null buffer with size 0 declines the error text.
    ASSERT_EQ(2, server().host().LoadPlugin(TestPluginPath(), nullptr, 0));
    EXPECT_THAT(Chain(),
                ElementsAre("sim_test_var", "sim_test_echo", "sim_test_print", "sim_test_leak", "sim_bystander", ""));
    // The head is the plug-in's and must go, while the nameless object stands last, behind
    // `sim_bystander`. It has to be unlinked from there and put in front, and `sim_bystander` must
    // come through with its own link intact.
    ASSERT_TRUE(server().host().UnloadPlugin(2));
    EXPECT_THAT(Chain(), ElementsAre("", "sim_bystander"));
    g_bystanderRuns = 0;
    Exec("sim_bystander");
    EXPECT_EQ(1, g_bystanderRuns);
    EXPECT_THAT(Exec("sim_test_var"), ElementsAre("Unknown command \"sim_test_var\""));

    // This time the nameless object stands between the plug-in's objects and `sim_bystander`, so
    // the move to the head starts from the middle of the chain. The outcome must be the same as in
    // the round before.
    ASSERT_EQ(3, server().host().LoadPlugin(TestPluginPath(), nullptr, 0));
    EXPECT_THAT(Chain(),
                ElementsAre("sim_test_var", "sim_test_echo", "sim_test_print", "sim_test_leak", "", "sim_bystander"));
    ASSERT_TRUE(server().host().UnloadPlugin(3));
    EXPECT_THAT(Chain(), ElementsAre("", "sim_bystander"));
}

TEST_F(HostTest, TheHostClearsAnObjectsLinkBeforeTheEngineTakesIt)
{
    // Still linked into some other list, as an object of a module's list is while that
    // module's objects are handed over.
    g_stray.SetNext(&g_bystander);
    // The chain must lead from `sim_stray` to the plug-in's objects, not along the old link to
    // `g_bystander`. Passing plug-in 1 as the owner is what makes its unload take the object back.
    EXPECT_TRUE(server().host().Api().RegisterConCmdBase(server().host().Plugin(1), &g_stray));
    EXPECT_THAT(Chain(), ElementsAre("sim_stray", "sim_test_var", "sim_test_echo", "sim_test_print", "sim_test_leak"));
    ASSERT_TRUE(server().host().UnloadPlugin(1));
    EXPECT_THAT(Chain(), ElementsAre("")) << "taken back with the plug-in's own";
}

TEST_F(HostTest, AChangedVariableTellsTheEnginesGlobalCallback)
{
    Console()->InstallGlobalChangeCallback(RecordChange);
    g_change.clear();
    // With an argument the line sets the variable and prints nothing; the name alone, as further
    // down, prints the current value. The callback is told of the change in either value by the
    // text before and after.
    EXPECT_TRUE(Exec("sim_test_var 7").empty());
    EXPECT_EQ("sim_test_var: 42 -> 7", g_change);
    EXPECT_THAT(Exec("sim_test_var"), ElementsAre("\"sim_test_var\" = \"7\""));
    // The callback is a single slot of the console, and null empties it.
    Console()->InstallGlobalChangeCallback(nullptr);
}

TEST_F(HostTest, UnloadTakesTheConsoleObjectsAndHooksBack)
{
    Exec("connect alice STEAM_0:1:1234");
    // Guards the zero expected after the unload, which would prove nothing if the plug-in had
    // placed no hooks to begin with.
    ASSERT_GT(server().host().Hooks().CountHooks(1), 0);
    // The exact match matters: had the plug-in left hooks behind, a [META] warning would stand
    // between these two lines. So the plug-in removed its own hooks during Unload, unlike in the
    // next test.
    EXPECT_THAT(Exec("meta unload 1"), ElementsAre("[TEST] Unload error=254", "Plugin 1 unloaded."));
    EXPECT_EQ(nullptr, server().host().Plugin(1));
    EXPECT_EQ(nullptr, Console()->Find("sim_test_echo"));
    EXPECT_EQ(0, server().host().Hooks().CountHooks(1));
    EXPECT_THAT(Exec("sim_test_echo"), ElementsAre("Unknown command \"sim_test_echo\""));
    // The game's methods run on without the handlers.
    EXPECT_TRUE(Reported(Exec("map dm_quorvel")).empty());
    EXPECT_THAT(Exec("meta list"), ElementsAre("No plugins loaded."));
}

TEST_F(HostTest, HooksAPluginLeftAreRemovedWithAWarning)
{
    // Read before the unload, because the host's warning must state this number and the count is
    // zero afterwards.
    const int placed = server().host().Hooks().CountHooks(1);
    ASSERT_GT(placed, 0);
    // After this command the plug-in leaves its hooks in place when it is unloaded, which puts the
    // removal on the host. The warning comes after the plug-in's own Unload line and before the
    // unload is confirmed.
    Exec("sim_test_leak");
    EXPECT_THAT(Exec("meta unload 1"),
                ElementsAre("[TEST] Unload error=254",
                            "[META] Plug-in 1 left " + std::to_string(placed) + " hook(s) in place; removed them",
                            "Plugin 1 unloaded."));
    EXPECT_EQ(0, server().host().Hooks().CountHooks(1));
    EXPECT_TRUE(Reported(Exec("map dm_quorvel")).empty());
}

// Makes it impossible to take a hook out again, by locking the table it was written to, and checks
// that the host then keeps the plug-in's library mapped. Unmapping it would leave the table
// pointing at code that is gone, and the next game event would crash.
TEST(HostRetention, ALibraryAVirtualTableStillRunsStaysLoaded)
{
    // Declared first, so that the server and its hook core go before the table copy. The
    // engine's event manager: a table the host's own hooks leave alone.
    std::unique_ptr<ReadOnlyTable> table;
    sim::Options options;
    // The plug-in must not load at the start: its hooks have to go into the table copy, which can
    // only be made once the engine exists.
    options.loadPlugins = false;
    sim::Server server(options);
    ASSERT_TRUE(server.Start());
    // The destructor's share is a constant of its own because C++ ABIs differ in it: the Itanium
    // one gives a virtual destructor two entries, Microsoft's gives it one.
    const int kEventManagerEntries = sim::kDestructorEntries + 12; // IGameEventManager2's whole table
    // The copy starts writable since loading the plug-in has to write its hook into it. Only after
    // that is it locked, so the order copy, load, lock, unload must be kept.
    table.reset(new ReadOnlyTable(server.engine().GameEvents(), kEventManagerEntries, ReadOnlyTable::Start::Writable));
    ASSERT_TRUE(table->ok());
    ASSERT_EQ(1, server.host().LoadPlugin(TestPluginPath(), nullptr, 0));
    ASSERT_TRUE(table->Lock());
    server.TakeOutput();

    // The command is still carried out: a table that cannot be restored keeps the library in
    // memory but does not stop the plug-in from being unloaded.
    EXPECT_TRUE(server.Execute("meta unload 1"));
    EXPECT_THAT(server.TakeOutput(),
                Contains("[META] Plug-in 1's code is still in a virtual table; its library stays loaded"));
    EXPECT_TRUE(server.Execute("event round_start")) << "the game's calls still pass through the plug-in's code";
    EXPECT_TRUE(server.Execute("map dm_quorvel"));
}

TEST_F(HostTest, MetaLoadAppendsTheSuffixToAGamePathAndLoadsLate)
{
    // The same file cannot be loaded twice, so plug-in 1 has to go before its path is tried again.
    ASSERT_TRUE(server().host().UnloadPlugin(1));
    server().TakeOutput();
    EXPECT_THAT(Exec("meta load \"" + TestPluginPathWithoutSuffix() + "\""),
                ElementsAre(HasSubstr("Failed to load plugin " + TestPluginPathWithoutSuffix())))
        << "a full path is taken as it is";
    // The test plug-in, from the game folder: <root>/game/../bin.
    EXPECT_THAT(Exec("meta load ../bin/sim_test_plugin"),
                ElementsAre("[TEST] Load id=2 late=1 error=254", "[TEST] AllPluginsLoaded",
                            "Plugin \"Sim Test Plugin\" loaded with id 2."));
    // With no client behind the command the plug-in reports client -1, and argc counts the
    // command's own name.
    EXPECT_THAT(Exec("sim_test_echo"), ElementsAre("[TEST] echo client=-1 argc=1 |sim_test_echo|"));
}

TEST_F(HostTest, ASecondCopyIsToldWhichConsoleObjectsWereRefused)
{
    // The host refuses a path that is loaded already, so the second plug-in has to be a copy of
    // the file under another path.
    TestGameDir copy{"second-copy", false};
    copy.Copy(TestPluginPath(), "copy/sim_test_plugin" + std::string(sim::kBinarySuffix));
    server().TakeOutput();
    const std::vector<std::string> loaded =
        Exec("meta load \"" + sim::JoinPath(copy.Path(), "copy/sim_test_plugin") + sim::kBinarySuffix + "\"");
    for (const char *name : {"sim_test_leak", "sim_test_print", "sim_test_echo", "sim_test_var"})
        EXPECT_THAT(loaded, Contains("[META] Plug-in 2: console object \"" + std::string(name) +
                                     "\" refused: plug-in 1 already registered one of that name"));
    EXPECT_THAT(loaded, Contains("Plugin \"Sim Test Plugin\" loaded with id 2."));
    // Refused objects are not counted for the second plug-in, although the plug-in itself stays
    // loaded and `meta list` marks it. Unloading plug-in 1 later does not pass the names on to it.
    EXPECT_EQ(0, server().host().RegisteredCount(2));
    EXPECT_THAT(Exec("meta list"),
                ElementsAre("Listing 2 plugins:", "  [1] Sim Test Plugin (0.1) by Quorvel developers, Jan 02 2006",
                            "  [2] Sim Test Plugin (0.1) by Quorvel developers, Jan 02 2006, not fully loaded (4 "
                            "console objects refused)"));
    Exec("meta unload 1");
    EXPECT_THAT(Exec("sim_test_echo"), ElementsAre("Unknown command \"sim_test_echo\""))
        << "the second copy's objects were never in the console";
}

// The host's `meta` is a command of the engine's console, the operator's; a client's "meta"
// reaches the game's ClientCommand, where the host answers what a client may see.
TEST_F(HostTest, MetaAtTheServerConsoleAndFromAClient)
{
    ConCommandBase *meta = Console()->Find("meta");
    ASSERT_NE(nullptr, meta);
    // These flags separate the two forms of `meta`: this one is a console command without
    // FCVAR_GAMEDLL, so a client's line does not reach it and is answered in the game's
    // ClientCommand instead.
    EXPECT_TRUE(sim::IsCommand(meta));
    EXPECT_FALSE(sim::IsBitSet(meta, FCVAR_GAMEDLL)) << "no client runs it";
    EXPECT_THAT(Exec("META list"), Contains("Listing 1 plugin:")) << "names match in any case at the console";
    Exec("connect alice STEAM_0:1:1234");
    server().TakeOutput();
    const struct
    {
        const char *line;
        std::vector<std::string> seen;
    } cases[] = {
        {"as alice meta list",
         {"[console -> alice] Listing 1 plugin:",
          "[console -> alice]   [1] Sim Test Plugin (0.1) by Quorvel developers, Jan 02 2006"}},
        {"as alice meta version",
         {"[console -> alice] A simulated Metamod:Source 1.3 host: plug-in API 9 (loads 7 to 9), hook interface 4"}},
        {"as alice meta", {"[console -> alice] Usage: meta list | meta version"}},
        {"as alice meta pause 1", {"[console -> alice] Usage: meta list | meta version"}},
    };
    for (const auto &c : cases)
    {
        // The test plug-in adds its own "[TEST]" lines to the output of a client's command; they
        // are dropped so that only what the client was shown is compared. A line shorter than the
        // six-character prefix compares unequal and is kept.
        std::vector<std::string> seen;
        for (const std::string &line : Exec(c.line))
            if (line.compare(0, 6, "[TEST]") != 0)
                seen.push_back(line);
        EXPECT_EQ(c.seen, seen) << c.line;
    }
    // The usage text alone would not prove that `meta pause 1` from a client had no effect.
    EXPECT_FALSE(server().host().IsPaused(1));
}

TEST_F(HostTest, MetaLineErrors)
{
    // One reply serves the unknown word, the extra argument and the missing or non-numeric id of
    // `meta unload`. A well-formed id that is not in use gets an answer of its own. `meta pause
    // one` differs: it is answered with "Could not pause: no plugin id", as the pause test
    // expects.
    const std::string usage = "Usage: meta list | meta load PATH | meta unload ID | meta pause ID | meta unpause ID";
    struct Case
    {
        std::string line;
        std::string reply;
    } cases[] = {
        {"meta", usage},
        {"meta frobnicate", usage},
        {"meta list extra", usage},
        {"meta unload", usage},
        {"meta unload one", usage},
        {"meta unload 7", "No plugin with id 7."},
        {"meta load \"" + TestPluginPath() + "\"", "Failed to load plugin " + TestPluginPath() + ": already loaded as plug-in 1"},
    };
    for (const Case &c : cases)
        EXPECT_THAT(Exec(c.line), ElementsAre(c.reply)) << c.line;
    EXPECT_THAT(Exec("meta load /no/such/plugin"), ElementsAre(HasSubstr("Failed to load plugin /no/such/plugin: ")));
    Exec("connect alice STEAM_0:1:1234");
    server().TakeOutput();
    EXPECT_THAT(Exec("as alice meta unload 1"), Contains("[console -> alice] Usage: meta list | meta version"))
        << "plug-in control is the server operator's alone";
    // After all the refused lines, the client's unload among them, plug-in 1 is still the only one
    // loaded.
    EXPECT_EQ(std::vector<int>{1}, server().host().PluginIds());
}

TEST_F(HostTest, LoadPluginErrorBuffer)
{
    char error[10];
    // Filled with a visible character so that the terminator found at index 9 must have been
    // written by the host. The length of 9 then shows that the message used all the room there
    // was: nine characters and the terminator.
    memset(error, 'X', sizeof(error));
    EXPECT_EQ(-1, server().host().LoadPlugin("/no/such/plugin.so", error, sizeof(error)));
    EXPECT_EQ('\0', error[9]) << "cut to the buffer";
    EXPECT_EQ(9u, strlen(error));
    // Failure is reported by -1 whether or not there is room for a message, so a caller that does
    // not want the text may pass null and 0. A null factory fails in the same way.
    EXPECT_EQ(-1, server().host().LoadPlugin("/no/such/plugin.so", nullptr, 0));
    EXPECT_EQ(-1, server().host().LoadPluginFactory(nullptr, "none", error, 0));
}

// Tries one version below the accepted range, one inside it and one above. A version outside the
// range must be refused before the plug-in's Load is called, since its idea of the interfaces may
// not match the host's.
TEST_F(HostTest, PluginsOfApiSevenToNineLoadAndOthersAreRefused)
{
    ASSERT_TRUE(server().host().UnloadPlugin(1));
    server().TakeOutput();
    struct Case
    {
        int api;
        std::string reason; // empty: loads
    } cases[] = {
        {6, "its plug-in API 6 is older than the oldest this host loads (7)"},
        {8, ""},
        {10, "its plug-in API 10 is newer than this host's (9)"},
    };
    for (const Case &c : cases)
    {
        const std::string path =
            sim::JoinPath(sim::ProgramDirectory(), "sim_test_plugin_api" + std::to_string(c.api)) + sim::kBinarySuffix;
        // One byte longer than the size the host is told, and zeroed, so the last byte stays a
        // terminator however much of the given size the host fills.
        char error[sim::ISimHost::kLoadErrorSize + 1] = "";
        const int id = server().host().LoadPlugin(path, error, sim::ISimHost::kLoadErrorSize);
        if (c.reason.empty())
        {
            EXPECT_LT(0, id) << c.api << ": " << error;
            EXPECT_THAT(Reported(server().TakeOutput()), Contains(HasSubstr("[TEST] Load id="))) << c.api;
            EXPECT_TRUE(server().host().UnloadPlugin(id));
            server().TakeOutput();
        }
        else
        {
            EXPECT_EQ(-1, id) << c.api;
            EXPECT_EQ(c.reason, error) << c.api;
            EXPECT_THAT(Reported(server().TakeOutput()), IsEmpty()) << c.api << ": neither Load nor anything else was called";
        }
    }
    // The same reason must reach the operator when the load is asked for at the console, where no
    // caller's buffer is involved.
    EXPECT_THAT(Exec("meta load \"" + sim::JoinPath(sim::ProgramDirectory(), "sim_test_plugin_api10") + sim::kBinarySuffix +
                     "\""),
                ElementsAre(HasSubstr("its plug-in API 10 is newer than this host's (9)")));
    EXPECT_TRUE(server().host().PluginIds().empty());
}

// The host's table as a plug-in built against the real host's header calls it: by slot,
// variadic entries with the object on the stack.
TEST_F(HostTest, TheHostApiAnswersAtTheRealSlots)
{
    using sim::TableCall;
    // Calls go through the table by position, as a separately compiled plug-in makes them. A
    // reordered, added or removed virtual method would still compile here but would send such a
    // plug-in to the wrong entry, which is what this test catches.
    ISmmAPI *api = &server().host().Api();
    // Positions in the interface's virtual table, counted from 0. They are written out instead of
    // derived from the class, since values taken from the class would follow a mistaken reordering
    // and hide it.
    enum
    {
        kEngineFactory = 1,
        kPhysicsFactory = 2,
        kFileSystemFactory = 3,
        kServerFactory = 4,
        kGlobals = 5,
        kSetLastMetaReturn = 6,
        kGetLastMetaReturn = 7,
        kConPrint = 11,
        kConPrintf = 12,
        kRemotePrinting = 13,
        kApiVersions = 14,
        kShVersions = 15,
        kMetaFactory = 17,
        kFormatIface = 18,
        kInterfaceSearch = 19,
        kBaseDir = 20,
        kPathFormat = 21,
        kClientConPrintf = 22,
        kVInterfaceMatch = 23,
    };
    // The factories fetched here are used further down as arguments for the version searches, so
    // both slots have to be right for the later checks to mean anything.
    CreateInterfaceFn engine = TableCall<CreateInterfaceFn(bool)>::Call(api, kEngineFactory, true);
    CreateInterfaceFn game = TableCall<CreateInterfaceFn(bool)>::Call(api, kServerFactory, true);
    EXPECT_EQ(server().engine().EngineServer(), engine("VEngineServer021", nullptr));
    EXPECT_EQ(server().engine().GameDll(), game("ServerGameDLL006", nullptr));
    EXPECT_NE(nullptr, TableCall<CreateInterfaceFn(bool)>::Call(api, kFileSystemFactory, true)("VFileSystem017", nullptr));
    EXPECT_EQ(nullptr, TableCall<CreateInterfaceFn(bool)>::Call(api, kPhysicsFactory, true)("VPhysics031", nullptr))
        << "the simulated server has no physics library of its own";
    EXPECT_EQ(&server().engine().Globals(), TableCall<CGlobalVars *()>::Call(api, kGlobals));
    TableCall<void(int)>::Call(api, kSetLastMetaReturn, static_cast<int>(MRES_SUPERCEDE));
    EXPECT_EQ(static_cast<int>(MRES_SUPERCEDE), TableCall<int()>::Call(api, kGetLastMetaReturn));
    // The cast yields the address of the ISourceHook part of the hook core. The factory returns a
    // void pointer that a plug-in treats as ISourceHook directly, so any other base's address
    // would be wrong. Both output pointers may be null.
    EXPECT_EQ(static_cast<SourceHook::ISourceHook *>(&server().host().Hooks()),
              (TableCall<void *(const char *, int *, PluginId *)>::Call(api, kMetaFactory, "ISourceHook", nullptr, nullptr)));
    // With -1 the search starts at the version named and counts upwards: 003, 004 and 005 are not
    // offered, 006 is.
    EXPECT_EQ(server().engine().GameDll(), (TableCall<void *(CreateInterfaceFn, const char *, int)>::Call(
                                               api, kVInterfaceMatch, game, "ServerGameDLL003", -1)));
    EXPECT_TRUE(TableCall<bool()>::Call(api, kRemotePrinting));

    int major = 0, minor = 0, plugin = 0, oldest = 0, hooks = 0, implementation = 0;
    // A reference travels as the address it stands for.
    TableCall<void(int *, int *, int *, int *)>::Call(api, kApiVersions, &major, &minor, &plugin, &oldest);
    TableCall<void(int *, int *)>::Call(api, kShVersions, &hooks, &implementation);
    // The plug-in API values 9 and 7 are the bounds that loading enforces, and hook interface 4 is
    // the one `meta version` prints; they have to change together.
    EXPECT_EQ((std::vector<int>{1, 4, 9, 7, 4, 3}), (std::vector<int>{major, minor, plugin, oldest, hooks, implementation}));

    char name[32] = "ServerGameDLL";
    // A name without a number gets 001 appended and the return value is the new version. A name
    // that ends in a number is counted up by one, so 021 becomes 022 and 22 is returned.
    EXPECT_EQ(1, (TableCall<int(char *, unsigned)>::Call(api, kFormatIface, name, sizeof(name))));
    EXPECT_STREQ("ServerGameDLL001", name);
    strcpy(name, "VEngineServer021");
    EXPECT_EQ(22, (TableCall<int(char *, unsigned)>::Call(api, kFormatIface, name, sizeof(name))));
    EXPECT_STREQ("VEngineServer022", name);
    // "VEngineServer022" has 16 characters and needs a seventeenth byte for its terminator, so a
    // size of 16 is one too small.
    EXPECT_EQ(-1, (TableCall<int(char *, unsigned)>::Call(api, kFormatIface, name, 16))) << "no room";
    int ret = -1;
    // The maximum is included in the search: starting at 004 with 6 it tries 004, 005 and 006 and
    // finds the last. With 5, as below, it gives up one version too early.
    EXPECT_EQ(server().engine().GameDll(), (TableCall<void *(CreateInterfaceFn, const char *, int, int *)>::Call(
                                               api, kInterfaceSearch, game, "ServerGameDLL004", 6, &ret)));
    EXPECT_EQ(IFACE_OK, ret);
    EXPECT_EQ(nullptr, (TableCall<void *(CreateInterfaceFn, const char *, int, int *)>::Call(
                           api, kInterfaceSearch, game, "ServerGameDLL004", 5, &ret)))
        << "the search stops at its maximum";
    // Made into a string so that the text is compared and not the address.
    EXPECT_EQ(server().engine().GameDir(), std::string(TableCall<const char *()>::Call(api, kBaseDir)));

    // The variadic entries are called as a real host's are: cdecl, the object first on the stack.
    using PathFormatFn = void (*)(ISmmAPI *, char *, size_t, const char *, ...);
    using PrintfFn = void (*)(ISmmAPI *, const char *, ...);
    using ClientPrintfFn = void (*)(ISmmAPI *, edict_t *, const char *, ...);
    // An object with virtual methods begins with the pointer to its table on the platforms used
    // here, which gives access to the entries whose variable arguments need a signature of their
    // own.
    void **table = *reinterpret_cast<void ***>(api);
    char path[16];
    // The full text, "addons/x/12345678", is 17 characters long. The buffer holds 15 and the
    // terminator, so the last two digits are lost. The format mixes both slashes to show that each
    // is turned into the system's separator.
    reinterpret_cast<PathFormatFn>(table[kPathFormat])(api, path, sizeof(path), "%s/%s\\%d", "addons", "x", 12345678);
#if defined(_WIN32)
    EXPECT_STREQ("addons\\x\\123456", path) << "cut to the buffer, separators the system's";
#else
    EXPECT_STREQ("addons/x/123456", path) << "cut to the buffer, separators the system's";
#endif
    server().TakeOutput();
    // ConPrintf formats its text while ConPrint passes it on unchanged. The newline ends a line of
    // output and is not part of what TakeOutput returns.
    reinterpret_cast<PrintfFn>(table[kConPrintf])(api, "%s %d\n", "printed", 7);
    TableCall<void(const char *)>::Call(api, kConPrint, "as it stands\n");
    EXPECT_THAT(server().TakeOutput(), ElementsAre("printed 7", "as it stands"));
    Exec("connect alice STEAM_0:1:1234");
    server().TakeOutput();
    // Alice is the first client to connect and holds edict 1; the engine's print is routed by that
    // edict.
    reinterpret_cast<ClientPrintfFn>(table[kClientConPrintf])(api, server().engine().Edict(1), "to %s\n", "alice");
    EXPECT_THAT(server().TakeOutput(), ElementsAre("[console -> alice] to alice"));
}

TEST_F(HostTest, MetaPauseSkipsThePluginsHooksAndKeepsItsCommands)
{
    Exec("connect alice STEAM_0:1:1234");
    server().TakeOutput();
    // The plug-in hears of the pause through its own Pause call before the host confirms it. Its
    // hooks remain placed and are merely passed over, so unpausing needs no new registration.
    EXPECT_THAT(Exec("meta pause 1"), ElementsAre("[TEST] Pause error=254", "Plugin 1 paused."));
    EXPECT_TRUE(server().host().IsPaused(1));
    EXPECT_THAT(Exec("meta list"), ElementsAre("Listing 1 plugin:",
                                               "  [1] Sim Test Plugin (0.1) by Quorvel developers, Jan 02 2006, paused"));
    EXPECT_TRUE(Reported(Exec("map dm_quorvel")).empty()) << "no handler runs";
    EXPECT_TRUE(Reported(Exec("connect bob STEAM_0:1:5678")).empty());
    // `meta pause` ran at the server console: the last command client the hook saw.
    EXPECT_THAT(Exec("as alice sim_test_echo"), ElementsAre(HasSubstr("[TEST] echo client=-1 ")))
        << "its commands still run; the command client's hook did not";

    // A second pause is refused without another call to the plug-in: its "[TEST]" line would break
    // the exact match. Unpausing twice is treated the same way.
    EXPECT_THAT(Exec("meta pause 1"), ElementsAre("Could not pause: plugin 1 is paused already"));
    EXPECT_THAT(Exec("meta unpause 1"), ElementsAre("[TEST] Unpause error=254", "Plugin 1 unpaused."));
    EXPECT_THAT(Reported(Exec("map dm_quorvel")), Contains("[TEST] LevelInit dm_quorvel"));
    EXPECT_THAT(Exec("meta unpause 1"), ElementsAre("Could not unpause: plugin 1 is not paused"));

    struct Case
    {
        const char *line;
        const char *reply;
    } cases[] = {
        {"meta pause 7", "Could not pause: no plugin with id 7"},
        {"meta unpause 7", "Could not unpause: no plugin with id 7"},
        {"meta pause one", "Could not pause: no plugin id"},
    };
    for (const Case &c : cases)
        EXPECT_THAT(Exec(c.line), ElementsAre(c.reply)) << c.line;

    // Unloaded while paused: its hooks go all the same, and the id's next holder starts unpaused.
    Exec("meta pause 1");
    ASSERT_TRUE(server().host().UnloadPlugin(1));
    EXPECT_EQ(0, server().host().Hooks().CountHooks(1));
    EXPECT_FALSE(server().host().IsPaused(1));
}

TEST_F(HostTest, MetaFactoryOffersTheHookCoreOnly)
{
    ISmmAPI &api = server().host().Api();
    int ret = -1;
    PluginId id = -1;
    EXPECT_EQ(static_cast<SourceHook::ISourceHook *>(&server().host().Hooks()), api.MetaFactory("ISourceHook", &ret, &id));
    EXPECT_EQ(IFACE_OK, ret);
    // Names are matched in full, so an added digit is enough to be refused. A null name gives
    // null, and the return code and id pointers are optional.
    EXPECT_EQ(nullptr, api.MetaFactory("ISourceHook2", &ret, nullptr));
    EXPECT_EQ(IFACE_FAILED, ret);
    EXPECT_EQ(nullptr, api.MetaFactory(nullptr, nullptr, nullptr));
    EXPECT_EQ(&server().engine().Globals(), api.pGlobals());
}

TEST_F(HostTest, RegistrationFromAnUnknownPluginIsRefused)
{
    // Without a known plug-in the host would have no owner to take the object back from at unload.
    // It therefore refuses before the engine sees the object, says so and returns false.
    EXPECT_FALSE(server().host().Api().RegisterConCmdBase(nullptr, &g_stray));
    EXPECT_THAT(server().TakeOutput(), ElementsAre(HasSubstr("[META] Refused a console object")));
    EXPECT_EQ(nullptr, Console()->Find("sim_stray"));
}

TEST_F(HostTest, InterfaceSearchThroughTheHostFactories)
{
    ISmmAPI &api = server().host().Api();
    CreateInterfaceFn serverFactory = api.serverFactory(true);
    CreateInterfaceFn engineFactory = api.engineFactory(true);
    IServerGameDLL *gameDll = server().engine().GameDll();
    // The game offers version 6 only: a later name finds it only when searching from 1.
    EXPECT_EQ(gameDll, api.VInterfaceMatch(serverFactory, "ServerGameDLL006", -1));
    EXPECT_EQ(nullptr, api.VInterfaceMatch(serverFactory, "ServerGameDLL007", -1));
    // The last argument sets where the search starts: -1 at the version named, 0 at version 1.
    // From 007 upwards there is nothing to find, while counting up from 001 reaches 006.
    EXPECT_EQ(gameDll, api.VInterfaceMatch(serverFactory, "ServerGameDLL007", 0));
    EXPECT_EQ(server().engine().EngineServer(), api.VInterfaceMatch(engineFactory, "VEngineServer021", -1));
    EXPECT_EQ(nullptr, api.VInterfaceMatch(engineFactory, "ServerGameDLL006", -1)) << "each factory its own";

    // A name without its number withholds all versions of that interface. This holds at once, even
    // through the factory fetched before the call, and other interfaces such as
    // ServerGameClients003 are still handed out.
    server().host().Withhold("ServerGameDLL");
    EXPECT_EQ(nullptr, api.VInterfaceMatch(serverFactory, "ServerGameDLL006", 0));
    int ret = -1;
    EXPECT_EQ(nullptr, serverFactory("ServerGameDLL006", &ret));
    EXPECT_EQ(IFACE_FAILED, ret);
    EXPECT_NE(nullptr, serverFactory("ServerGameClients003", &ret));
    EXPECT_EQ(IFACE_OK, ret);
}

// A plug-in that fails after placing hooks and registering its console objects.
class WithheldEngineTest : public HostTest
{
protected:
    // Extends the base fixture's options instead of replacing them, so the plug-in's path is kept.
    // The interface is withheld from the start, before the plug-in asks for it in Load.
    sim::Options MakeOptions() override
    {
        sim::Options options = HostTest::MakeOptions();
        options.withheldInterfaces = {"VEngineServer"};
        return options;
    }
};

TEST_F(WithheldEngineTest, AFailedLoadLeavesNothingBehind)
{
    const std::vector<std::string> &start = StartOutput();
    // Only the beginning is matched, as the number of hooks is not the point. The warning shows
    // that the plug-in had placed hooks before it gave up, so the host had something to remove.
    EXPECT_THAT(start, Contains(HasSubstr("[META] Plug-in 1 left ")));
    EXPECT_THAT(start, Contains("[META] Failed to load " + TestPluginPath() + ": no VEngineServer021"));
    EXPECT_THAT(Reported(start), ElementsAre("[TEST] Load id=1 late=0 error=254")) << "no AllPluginsLoaded, no hooked calls";
    // The server itself has started all the same: a plug-in that fails to load leaves an empty
    // host, not a failed start.
    EXPECT_TRUE(server().host().PluginIds().empty());
    EXPECT_EQ(nullptr, Console()->Find("sim_test_echo"));
    EXPECT_EQ(0, server().host().Hooks().CountHooks(1));
}

// Withholds an interface by its full name, number included, in contrast to the bare name that
// covers all versions.
class WithheldVersionTest : public HostTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options = HostTest::MakeOptions();
        options.withheldInterfaces = {"ServerGameDLL006"};
        return options;
    }
};

TEST_F(WithheldVersionTest, TheFullNameRefusesThatVersionOnly)
{
    EXPECT_THAT(StartOutput(), Contains("[META] Failed to load " + TestPluginPath() + ": no game interfaces"));
    ISmmAPI &api = server().host().Api();
    // Neither search helps: from 006 upwards there is nothing else, and counting up from 001 only
    // meets the withheld 006 again.
    EXPECT_EQ(nullptr, api.VInterfaceMatch(api.serverFactory(true), "ServerGameDLL006", -1));
    EXPECT_EQ(nullptr, api.VInterfaceMatch(api.serverFactory(true), "ServerGameDLL006", 0))
        << "the game has no other version to fall back on";
}

// The plug-in list, in the forms an operator writes it, in a server tree of the test's own.
TEST(PluginListTest, LoadsWhatTheListNamesInEachForm)
{
    const std::string binary = std::string("sim_test_plugin") + sim::kBinarySuffix;
    // Each case gives the list's text, the server's command line, and what is expected of both.
    // The expected message stops before the list's path, which differs from case to case.
    const struct
    {
        const char *what;
        std::string list;                     // addons/metamod/metaplugins.ini; empty: none
        std::vector<std::string> commandLine; // the server's
        bool loads;
        std::string says;
    } cases[] = {
        {"an alias and a path without suffix", "simtest addons/simtest/bin/sim_test_plugin\n", {}, true,
         "[META] Loaded 1 plug-in from "},
        {"a quoted path with a blank", "\"addons/sim test/bin/sim_test_plugin\"\n", {}, true, "[META] Loaded 1 plug-in from "},
        {"a full path", "\"" + TestPluginPath() + "\"\n", {}, true, "[META] Loaded 1 plug-in from "},
        {"a comment after the path", "addons/simtest/bin/sim_test_plugin ; ours\n", {}, true,
         "[META] Loaded 1 plug-in from "},
        {"commented out", "; simtest addons/simtest/bin/sim_test_plugin\n// addons/simtest/bin/sim_test_plugin\n", {},
         false, "[META] Loaded 0 plug-ins from "},
        {"no list at all", "", {}, false, "[META] Could not read the plug-in list "},
        {"another list named on the command line", "addons/nothing/here\n",
         {"+mm_pluginsfile", "addons/other.ini"}, true, "[META] Loaded 1 plug-in from "},
    };
    // Numbers the directories, so each case gets a tree of its own and cannot pick up a list
    // written by the one before.
    int n = 0;
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        TestGameDir game("plugin-list-" + std::to_string(n++));
        // The plug-in is present in both folders in all cases, so whether it loads depends on the
        // list alone and not on a missing file.
        game.Copy(TestPluginPath(), "addons/simtest/bin/" + binary);
        game.Copy(TestPluginPath(), "addons/sim test/bin/" + binary);
        game.Write("addons/other.ini", "addons/simtest/bin/sim_test_plugin\n");
        // For the hosts from 1.4 on; the 1.3 host reads none.
        game.Write("addons/metamod/simtest.vdf", "\"Metamod Plugin\" { \"file\" \"addons/simtest/bin/sim_test_plugin\" }\n");
        // An empty text means that no file is written, which the host reports as a list it could
        // not read. A file holding only comments is read and reported as 0 plug-ins loaded.
        if (!c.list.empty())
            game.Write("addons/metamod/metaplugins.ini", c.list);
        sim::Options options;
        options.gameDir = game.Path();
        options.commandLine = c.commandLine;
        sim::Server server(options);
        ASSERT_TRUE(server.Start());
        const std::vector<std::string> start = server.TakeOutput();
        // True even when nothing was loaded or no list was found, so it does not tell whether
        // there are plug-ins; the id list below does.
        EXPECT_TRUE(server.StartupPluginsLoaded());
        EXPECT_THAT(start, Contains(HasSubstr(c.says)));
        EXPECT_EQ(c.loads ? std::vector<int>{1} : std::vector<int>{}, server.host().PluginIds());
        // The test for an empty list comes first because the first element is read only if there
        // is one.
        EXPECT_EQ(c.loads, !Reported(start).empty() && Reported(start)[0] == "[TEST] Load id=1 late=0 error=254");
    }
}

// The list is read again at every level's end but the first; what it newly names loads late,
// what is loaded already is passed over.
TEST(PluginListTest, AnEntryAddedBetweenMapsLoadsLate)
{
    TestGameDir game("plugin-list-late");
    game.Copy(TestPluginPath(), "addons/simtest/bin/sim_test_plugin" + std::string(sim::kBinarySuffix));
    // The list exists but names nothing, so the server starts without plug-ins.
    game.Write("addons/metamod/metaplugins.ini", "; nothing yet\n");
    sim::Options options;
    options.gameDir = game.Path();
    sim::Server server(options);
    ASSERT_TRUE(server.Start());
    // Written before the first level change, so the silence at that change shows that the list was
    // not read, not that the entry was still absent.
    game.Write("addons/metamod/metaplugins.ini", "simtest addons/simtest/bin/sim_test_plugin\n");
    server.TakeOutput();
    // This test has no fixture, so the helper runs a line and hands back only the output that line
    // produced.
    auto Exec = [&server](const char *line) {
        server.Exec(line);
        return server.TakeOutput();
    };
    EXPECT_TRUE(Reported(Exec("map dm_quorvel")).empty()) << "the first level's end reads no list";
    const std::vector<std::string> second = Exec("map dm_quorvel");
    EXPECT_THAT(Reported(second), Contains("[TEST] Load id=1 late=1 error=254"));
    EXPECT_THAT(second, Contains(HasSubstr("[META] Loaded 1 plug-in from ")));
    // The list is read once more, but its entry is loaded already: it counts as 0 new plug-ins and
    // is not reported as a failed load.
    EXPECT_THAT(Exec("map dm_quorvel"), Contains(HasSubstr("[META] Loaded 0 plug-ins from ")));
    EXPECT_EQ(std::vector<int>{1}, server.host().PluginIds()) << "loaded once";
}

} // namespace
