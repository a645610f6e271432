// quorvel_reload through the plug-in binary: the operator reads the configuration file again
// in the middle of a map, and the players' letters, the model list and the grabs under way
// follow the new file; a client typing it changes nothing.
#include "support/configuration_text.h"
#include "support/game_dir_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace
{
const char kConfig[] = "addons/quorvel/quorvel_config.txt";
const char kDrum[] = "\"models/props_c17/oildrum001.mdl\" \"drum\"\n";
const char kCrate[] = "\"models/props_junk/wood_crate001a.mdl\" \"crate\"\n";
const std::string kRefusal = "You do not have access to that command.";
const std::string kUnreadable = "[QUORVEL] Could not load quorvel_config.txt";
const std::string kReleased = "You have released your grabbed item";

// alice, bob and carol are in; the map's first file lists alice with every letter and bob
// with letter c, and the drum.
class ReloadTest : public GameDirServerTest
{
protected:
    void SetUp() override
    {
        game_.Write(kConfig, ConfigurationFile(kDrum, "\"STEAM_0:1:1\" \"a\"\n\"STEAM_0:1:2\" \"c\"\n", ""));
        GameDirServerTest::SetUp();
        Exec("connect alice STEAM_0:1:1");
        Exec("connect bob STEAM_0:1:2");
        Exec("connect carol STEAM_0:1:3");
        Exec("run 0.5"); // the map's props settle on the floor
    }

    // Writes the new file and has the server console read it; what the console printed.
    std::vector<std::string> Reload(const std::string &text)
    {
        game_.Write(kConfig, text);
        return Exec("quorvel_reload");
    }

    bool Refused(const std::string &player, const std::string &command)
    {
        return ::testing::Value(Exec("as " + player + " " + command),
                                Contains("[console -> " + player + "] " + kRefusal));
    }

    // alice aims at the map's barrel (at 128 0) from 200 units and holds it.
    void AliceHoldsTheBarrel()
    {
        Exec("pos alice -72 0 0 12 0");
        const std::vector<std::string> hints = Received(Exec("as alice +grab"), "hint", "alice");
        ASSERT_EQ(1u, hints.size());
        ASSERT_EQ(0u, hints[0].find("You grabbed onto prop id ")) << hints[0];
    }
};

TEST_F(ReloadTest, TheNewFileGivesLettersToAddedUsersTakesThemFromRemovedOnesAndChangesTheRest)
{
    ASSERT_FALSE(Refused("alice", "grab_teleport"));
    ASSERT_TRUE(Refused("bob", "grab_teleport"));
    ASSERT_TRUE(Refused("carol", "grab_help"));

    const std::vector<std::string> printed =
        Reload(ConfigurationFile(std::string(kDrum) + kCrate, "\"STEAM_0:1:2\" \"h\"\n\"STEAM_0:1:3\" \"f\"\n", ""));

    EXPECT_THAT(printed, ElementsAre("[QUORVEL] Read 2 users and 2 models from quorvel_config.txt"));
    EXPECT_TRUE(Refused("alice", "grab_help")) << "removed";
    EXPECT_FALSE(Refused("bob", "grab_teleport")) << "changed to h";
    EXPECT_TRUE(Refused("bob", "grab_spawnlist")) << "changed from c";
    EXPECT_FALSE(Refused("carol", "grab_spawnlist")) << "added with f";
}

TEST_F(ReloadTest, ModelsTheNewFileAddsAreOfferedForDownloadAndPrecachedAtOnce)
{
    ASSERT_THAT(Exec("precached"), Not(Contains("   1 models/props_junk/wood_crate001a.mdl")));
    Reload(ConfigurationFile(std::string(kDrum) + kCrate, "\"STEAM_0:1:1\" \"a\"\n", ""));
    EXPECT_THAT(Exec("precached"), Contains("   1 models/props_junk/wood_crate001a.mdl"));
    EXPECT_THAT(Exec("downloadables"), Contains("   1 models/props_junk/wood_crate001a.mdl"));
    EXPECT_THAT(Received(Exec("as alice grab_spawnlist"), "console", "alice"),
                Contains(::testing::HasSubstr("crate")));
}

// Mid-map the engine's model precache list keeps what the level and every read before took;
// once it is full, the reload says how many of its models the engine did not take.
TEST_F(ReloadTest, ModelsTheEngineDidNotPrecacheAreCounted)
{
    const std::string kFull = "PrecacheModel: the model precache is full";
    for (int round = 0; round < 8; ++round)
    {
        std::string models; // 192 no earlier file listed
        for (int i = 0; i < 192; ++i)
            models += "\"models/round" + std::to_string(round) + "/m" + std::to_string(i) + ".mdl\" \"m\"\n";
        const std::vector<std::string> printed = Reload(ConfigurationFile(models, "\"STEAM_0:1:1\" \"a\"\n", ""));
        const long refused = std::count(printed.begin(), printed.end(), kFull);
        const std::string read = "[QUORVEL] Read 1 users and 192 models from quorvel_config.txt";
        if (refused == 0)
        {
            EXPECT_THAT(printed, ElementsAre(read)) << "round " << round;
            continue;
        }
        EXPECT_EQ(read, printed.at(printed.size() - 2));
        EXPECT_EQ("[QUORVEL] The engine did not precache " + std::to_string(refused) +
                      " of them now; the next map start precaches them",
                  printed.back());
        return;
    }
    FAIL() << "the engine's list never filled";
}

TEST_F(ReloadTest, AFileThatCannotBeReadLeavesTheLastGoodTablesAndSaysSo)
{
    game_.Remove(kConfig);
    EXPECT_THAT(Exec("quorvel_reload"), ElementsAre(kUnreadable));
    EXPECT_FALSE(Refused("alice", "grab_teleport"));
    EXPECT_FALSE(Refused("bob", "grab_help"));
    EXPECT_TRUE(Refused("carol", "grab_help"));
    EXPECT_THAT(Received(Exec("as alice grab_spawnlist"), "console", "alice"),
                Contains(::testing::HasSubstr("drum")));
}

TEST_F(ReloadTest, FromAClientItDoesNothingAndPrintsNothing)
{
    game_.Write(kConfig, ConfigurationFile(kDrum, "\"STEAM_0:1:3\" \"a\"\n", ""));
    for (const char *player : {"alice", "bob", "carol"})
        EXPECT_THAT(Exec(std::string("as ") + player + " quorvel_reload"), IsEmpty()) << player;
    EXPECT_FALSE(Refused("alice", "grab_teleport"));
    EXPECT_TRUE(Refused("carol", "grab_help"));
}

struct HeldCase
{
    const char *description;
    const char *aliceEntry; // her line of the new file, or "" for none
    bool released;          // at her next command
};

// A grab goes on through the reload and its frames; her next command lets it go when her new
// entry no longer lets her hold a prop, as -grab would have.
TEST_F(ReloadTest, AHolderWhoLostTheLettersOfHisGrabIsReleasedAtHisNextCommand)
{
    const HeldCase cases[] = {
        {"still every letter", "\"STEAM_0:1:1\" \"a\"\n", false},
        {"props without the rest", "\"STEAM_0:1:1\" \"c\"\n", false},
        {"players only", "\"STEAM_0:1:1\" \"b\"\n", true},
        {"an entry with no letters", "\"STEAM_0:1:1\" \"\"\n", true},
        {"no entry", "", true},
    };
    for (const HeldCase &c : cases)
    {
        SCOPED_TRACE(c.description);
        Reload(ConfigurationFile(kDrum, "\"STEAM_0:1:1\" \"a\"\n", ""));
        AliceHoldsTheBarrel();
        Reload(ConfigurationFile(kDrum, c.aliceEntry, ""));
        EXPECT_THAT(Received(Exec("run 0.5"), "hint", "alice"), IsEmpty()) << "held through the frames";
        const std::vector<std::string> hints = Received(Exec("as alice grab_forward"), "hint", "alice");
        EXPECT_EQ(c.released, ::testing::Value(hints, Contains(kReleased)));
        Reload(ConfigurationFile(kDrum, "\"STEAM_0:1:1\" \"a\"\n", ""));
        Exec("as alice -grab");
        Exec("run 1"); // the barrel falls back
    }
}
} // namespace
