// What the configuration read leaves in the plug-in's tables and options, with the plug-in
// linked in so that the tests read them. Every test belongs to the one suite
// ConfigurationMembersTest (linked_plugin_fixture.h).
#include "common/unoffered_game_interfaces.h"
#include "config/configuration_file.h"
#include "config/model_list.h"
#include "config/options.h"
#include "config/user_table.h"
#include "core/quorvel_plugin.h"
#include "engine/eiface.h"
#include "keyvalues_storage.h"
#include "services/plugin_services.h"
#include "support/configuration_text.h"
#include "support/linked_plugin_fixture.h"
#include "support/test_game_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits.h>

#include <string>
#include <vector>

using ::testing::Contains;

namespace
{
const char kConfig[] = "addons/quorvel/quorvel_config.txt";

TestGameDir &Game()
{
    // Built at the first call and kept until the program ends, so the suite's server and every
    // test write to and read from one folder.
    static TestGameDir game("configuration-members");
    return game;
}

// A game that describes itself with an empty text; nothing else of it is called.
class UndescribedGame : public sim::UnofferedServerGameDLL
{
public:
    const char *GetGameDescription() override { return ""; }
};

class ConfigurationMembersTest : public LinkedPluginTest
{
protected:
    static void SetUpTestSuite()
    {
        // One server and one set of plug-in globals serve the whole suite. What a read leaves in
        // the tables and options is still there when the next test starts, so each test makes the
        // read it depends on.
        sim::Options options;
        options.gameDir = Game().Path();
        StartServer(options);
    }

    // Writes the file and starts a map, which reads it; the map start's output.
    static std::vector<std::string> Read(const std::string &text)
    {
        Game().Write(kConfig, text);
        return Exec("map dm_quorvel");
    }
};

TEST_F(ConfigurationMembersTest, TheTablesStopAtTheirCapacityInFileOrder)
{
    std::string entries;
    // Eight entries more than the table takes: m0 to m191 are kept, m192 to m199 dropped.
    for (int i = 0; i < 200; ++i)
        entries += "\"models/m" + std::to_string(i) + ".mdl\" \"m" + std::to_string(i) + "\"\n";
    Read(ModelsFile(entries));
    ASSERT_EQ(192, modelcount);
    EXPECT_STREQ("models/m0.mdl", models[0].path);
    EXPECT_STREQ("m0", models[0].name);
    EXPECT_STREQ("models/m191.mdl", models[191].path);
    // Index 192 is one past the last counted record, so the array needs room for at least 193.
    EXPECT_STREQ("", models[192].path) << "the record after the last stays empty";

    entries.clear();
    // The IDs run from 100 to 139. The 32nd, at index 31, is 100 + 31 = 131.
    for (int i = 0; i < 40; ++i)
        entries += "\"STEAM_0:0:" + std::to_string(100 + i) + "\" \"c\"\n";
    Read(UsersFile(entries));
    ASSERT_EQ(32, usercount);
    EXPECT_STREQ("STEAM_0:0:131", users[31].networkId);
    // Letter c is the third bit: a is 1, b is 2, c is 4. All three together make the 7 that "AbC"
    // gives in the next test.
    EXPECT_EQ(4, users[31].accessFlags);
    EXPECT_EQ(0, modelcount) << "every read empties both tables first";
}

TEST_F(ConfigurationMembersTest, FieldsAreCutAndValuesReadAsText)
{
    // Each text is longer than its field. The path keeps 127 of 150 characters, the name 63 of
    // 100, and the ID, 10 + 30 = 40 characters long, keeps 31.
    const std::string path(150, 'p');
    const std::string name(100, 'n');
    const std::string id = "STEAM_0:1:" + std::string(30, '7');
    Read("\"Quorvel\" {\n"
         "\"Deathmatch\" { \"models\" {\n"
         "\"" + path + "\" \"" + name + "\"\n"
         "\"models/bond.mdl\" \"007\"\n"
         "\"models/float.mdl\" \"1e3\"\n"
         "\"models/block.mdl\" { \"x\" \"y\" }\n"
         "\"models/bond.mdl\" \"again\"\n"
         "\"models\\back\\slash.mdl\" \"a//b\" // a comment\n"
         "} }\n"
         "\"Configuration\" { \"Users\" { \"" + id + "\" \"AbC\" } } }\n");
    ASSERT_EQ(6, modelcount);
    EXPECT_EQ(path.substr(0, 127), models[0].path);
    EXPECT_EQ(name.substr(0, 63), models[0].name);
    // A value that reads as a number comes back as that number's text: "007" as 7, and "1e3" as a
    // float with six decimals.
    EXPECT_STREQ("7", models[1].name);
    EXPECT_STREQ("1000.000000", models[2].name);
    EXPECT_STREQ("", models[3].name) << "a block reads as the empty text";
    EXPECT_STREQ("models/bond.mdl", models[4].path) << "a repeated path is a record of its own";
    // The reader takes a backslash as it stands, not as the start of an escape. In the value, the
    // slashes inside the quotes are text, while those after the closing quote start a comment.
    EXPECT_STREQ("models\\back\\slash.mdl", models[5].path);
    EXPECT_STREQ("a//b", models[5].name);
    ASSERT_EQ(1, usercount);
    EXPECT_EQ(id.substr(0, 31), users[0].networkId);
    EXPECT_EQ(7, users[0].accessFlags);
}

TEST_F(ConfigurationMembersTest, TheModelListComesFromTheGamesOwnBlock)
{
    const std::string entry = "\"models/a.mdl\" \"a\"\n";
    // The entry sits under another game's name, so the running game finds no list of its own.
    Read(ModelsFile(entry, "Other Game"));
    EXPECT_EQ(0, modelcount);
    Read("\"Quorvel\" { \"models\" {\n" + entry + "} }\n");
    EXPECT_EQ(0, modelcount) << "outside the game's block";
    Read(ModelsFile(entry, "deathmatch"));
    EXPECT_EQ(1, modelcount) << "key names match without regard to case";

    // A game with an empty description finds the list in the first block itself.
    Game().Write(kConfig, "\"Quorvel\" { \"models\" {\n" + entry + "} }\n");
    UndescribedGame undescribed;
    // The read is called directly, so that nothing but the read meets the substitute game. The
    // pointer goes back before the first check that can leave the test, since `undescribed` dies
    // with this function.
    IServerGameDLL *game = g_Services.serverGameDll;
    g_Services.serverGameDll = &undescribed;
    const bool read = ReadConfigurationFile();
    g_Services.serverGameDll = game;
    EXPECT_TRUE(read);
    ASSERT_EQ(1, modelcount);
    EXPECT_STREQ("models/a.mdl", models[0].path);
}

TEST_F(ConfigurationMembersTest, SwitchesAreOnAboveZeroAndKeepTheirValueWhenLeftOut)
{
    struct Case
    {
        const char *value;
        bool on;
    };
    // The value is cut to a whole number before the test against zero: "1.5" is 1 and on, "0.9" is
    // 0 and off. Text gives its leading number, so "3 apples" is 3 and "yes" is 0.
    const Case cases[] = {{"2", true},   {"1.5", true},   {"1", true},   {"0.9", false}, {"-1", false},
                          {"0", false},  {"yes", false},  {"", false},   {"3 apples", true}};
    for (const Case &c : cases)
    {
        // Both switches start at the opposite of what is expected, so a read that left them alone
        // would fail the check.
        optSameTeamAccessOnly = !c.on;
        optReplacePhysics = !c.on;
        Read(OptionsFile(std::string("\"SameTeamAccessOnly\" \"") + c.value + "\"\n\"ReplacePhysics\" \"" + c.value +
                         "\"\n"));
        EXPECT_EQ(c.on, optSameTeamAccessOnly) << c.value;
        EXPECT_EQ(c.on, optReplacePhysics) << c.value;
    }

    optSameTeamAccessOnly = true;
    optReplacePhysics = true;
    optMaxEntityCount = 77;
    // Three ways to leave the options out: no entries given, a Configuration block with nothing in
    // it, and an empty file.
    for (const std::string &text :
         {OptionsFile(""), std::string("\"Quorvel\" { \"Configuration\" { } }"), std::string("")})
    {
        Read(text);
        EXPECT_TRUE(optSameTeamAccessOnly) << text;
        EXPECT_TRUE(optReplacePhysics) << text;
        EXPECT_EQ(77, optMaxEntityCount) << text;
    }
    // The switch outlives this test, and a read that does not name it would keep it on for the
    // tests that follow.
    optReplacePhysics = false;
}

TEST_F(ConfigurationMembersTest, MaxEntityCountAddsTheEnginesCountAndSaturates)
{
    struct Case
    {
        const char *value;
        // Wider than int, so that the sum below can pass INT_MAX without overflowing before it is
        // clamped.
        long long configured; // what the count adds to
    };
    const Case cases[] = {
        {"100", 100}, {"0", 0}, {"-5", -5}, {"2147483647", INT_MAX}, {"99999999999", INT_MAX},
        {"-2147483648", INT_MIN}, {"many", 0},
    };
    for (const Case &c : cases)
    {
        Read(OptionsFile(std::string("\"MaxEntityCount\" \"") + c.value + "\"\n"));
        // The count at the read: the map's entities are all there and nothing has changed since.
        const long long counted = server().engine().EngineServer()->GetEntityCount();
        // With a count of zero, neither the addition nor the upper limit would be put to the test.
        ASSERT_GT(counted, 0);
        long long expected = c.configured + counted;
        // With 40 entities, "100" gives 140 and "2147483647" stays at INT_MAX. "-2147483648" gives
        // INT_MIN + 40, which is within range.
        expected = expected > INT_MAX ? INT_MAX : (expected < INT_MIN ? INT_MIN : expected);
        EXPECT_EQ(expected, optMaxEntityCount) << c.value;
    }
}

// Every read releases its tree: a few hundred map starts leave the reader holding what the
// first ones left it, whether a lost tree could still be reached or not.
TEST_F(ConfigurationMembersTest, MapStartsReleaseEveryConfigurationTree)
{
    std::string models, users;
    for (int i = 0; i < 40; ++i)
        models += "\"models/m" + std::to_string(i) + ".mdl\" \"m" + std::to_string(i) + "\"\n";
    for (int i = 0; i < 32; ++i)
        users += "\"STEAM_0:1:" + std::to_string(1000 + i) + "\" \"c\"\n";
    // The users also come through an include, so the trees of included files are part of what is
    // measured.
    Game().Write("addons/quorvel/extra.txt", UsersFile(users));
    Read("#include \"extra.txt\"\n" + ConfigurationFile(models, users, "\"MaxEntityCount\" \"5\"\n"));
    // A second map start with the same files comes before the measurement, so growth that belongs
    // to the first read is not counted.
    Exec("map dm_quorvel");
    const size_t settled = KeyStorage::BytesHeld();
    ASSERT_GT(settled, 0u) << "the last tree's storage is kept for the next read";
    for (int i = 0; i < 300; ++i)
        Exec("map dm_quorvel");
    // The sizes must be equal, not just close: one tree lost per read would add up over 300 reads.
    EXPECT_EQ(settled, KeyStorage::BytesHeld());
    EXPECT_EQ(32, usercount);
}

TEST_F(ConfigurationMembersTest, AnUnreadableFileChangesNothing)
{
    Read("\"Quorvel\" { \"Deathmatch\" { \"models\" { \"models/a.mdl\" \"a\" } }\n"
         "\"Configuration\" { \"Users\" { \"STEAM_0:1:1234\" \"d\" } \"Options\" { \"MaxEntityCount\" \"5\" } } }\n");
    // Taken after the read, since the option holds 5 plus the entity count. The failed read must
    // not add the count a second time.
    const int maxEntities = optMaxEntityCount;
    Game().Remove(kConfig);
    EXPECT_THAT(Exec("map dm_quorvel"), Contains("[QUORVEL] Could not load quorvel_config.txt"));
    EXPECT_EQ(1, modelcount);
    EXPECT_STREQ("models/a.mdl", models[0].path);
    EXPECT_EQ(1, usercount);
    EXPECT_STREQ("STEAM_0:1:1234", users[0].networkId);
    EXPECT_EQ(maxEntities, optMaxEntityCount);
}

TEST_F(ConfigurationMembersTest, ADownloadRestoresTheLockItFound)
{
    Read(ModelsFile(""));
    IVEngineServer *engine = server().engine().EngineServer();
    // The two rounds use different paths, so the second cannot pass on the entry the first one
    // left.
    for (bool locked : {true, false})
    {
        engine->LockNetworkStringTables(locked);
        const std::string path = locked ? "models/while_locked.mdl" : "models/while_open.mdl";
        g_QuorvelPlugin.AddDownload(path.c_str());
        EXPECT_EQ(locked, server().engine().Tables().Locked());
        EXPECT_THAT(server().engine().Tables().Downloadables().Strings(), Contains(path));
    }
    // The last round left the tables unlocked; they are locked again for whatever runs next.
    engine->LockNetworkStringTables(true);
    EXPECT_TRUE(server().TakeOutput().empty()) << "nothing refused";
}
} // namespace
