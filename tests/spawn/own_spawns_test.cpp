// What a player's own spawns mean to the plug-in, as the players and the game see it: the
// limit one player's spawns in the map may reach, and a leaving player's props going with him.
#include "spawn_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
const char kMapLimit[] = "Error: Unable to spawn entity.  Map entity limit exceeded.\n";
const char kReleased[] = "You have released your grabbed item";
const std::vector<std::string> kNothing;

std::string OwnLimit(int limit)
{
    return "Error: Unable to spawn entity.  You have reached your limit of " + std::to_string(limit) + " props.\n";
}

// Alice holds letter a, frank f (spawning only), bea b; the map's allowance is always 100.
class OwnSpawnsTest : public SpawnTest
{
protected:
    static std::string Options(const std::string &lines) { return "\"MaxEntityCount\" \"100\"\n" + lines; }

    void ConfigureOptions(const std::string &lines) { Configure(kSpawnModels, Options(lines)); }

    // The configuration read again mid-map, from the server console.
    void Reload(const std::string &optionLines)
    {
        game_.Write("addons/quorvel/quorvel_config.txt", SpawnConfiguration(kSpawnModels, optionLines));
        Exec("quorvel_reload");
    }

    // The one entity the player's command made (-1 when it made none or more than one), and
    // what it printed into his console.
    int Spawn(const std::string &player, const std::string &command, std::vector<std::string> *printed = nullptr)
    {
        const std::set<int> before = Entities();
        const std::vector<std::string> texts = Command(player, command);
        if (printed)
            *printed = texts;
        const std::vector<int> added = NewEntities(before);
        return added.size() == 1 ? added[0] : -1;
    }

    // What the player's spawn command printed when it made nothing.
    std::vector<std::string> Refused(const std::string &player, const std::string &command)
    {
        std::vector<std::string> printed;
        EXPECT_EQ(-1, Spawn(player, command, &printed)) << player << ": " << command;
        return printed;
    }

    // Frank spawns a prop of entry 0 where `x` puts him, steps aside, and alice, standing where
    // he stood, takes hold of it.
    int SpawnedByFrankHeldByAlice(int x)
    {
        Exec("pos frank " + std::to_string(x) + " -800 0 0 0");
        const int prop = Spawn("frank", "grab_spawn 0");
        Exec("pos frank " + std::to_string(x) + " -600 0 0 0");
        Exec("pos alice " + std::to_string(x) + " -800 0 0 0");
        EXPECT_EQ(std::vector<std::string>{"You grabbed onto prop id " + std::to_string(prop)},
                  Received(Exec("as alice +grab"), "hint", "alice"));
        return prop;
    }

    bool InMap(int index) { return index > 0 && !server().engine().Edict(index)->IsFree(); }

    // The props in the map now, the map's and the players' spawns.
    int PropCount()
    {
        int count = 0;
        for (int index : Entities())
            count += std::string(Describe(index).className).compare(0, 5, "prop_") == 0;
        return count;
    }

    // A physics prop the map itself placed, or -1.
    int MapProp()
    {
        for (int index : Entities())
            if (std::string(Describe(index).className).compare(0, 12, "prop_physics") == 0)
                return index;
        return -1;
    }
};

TEST_F(OwnSpawnsTest, APlayerSpawnsBelowHisLimitAndIsRefusedAtIt)
{
    for (int limit : {1, 3})
    {
        // A new map each time: the last one's props, and their claims, are gone with it.
        ConfigureOptions("\"MaxSpawnsPerPlayer\" \"" + std::to_string(limit) + "\"\n");
        for (int spawned = 0; spawned < limit; ++spawned)
            EXPECT_NE(-1, Spawn("frank", "grab_spawn 0")) << "limit " << limit << ", " << spawned << " spawned";
        EXPECT_EQ(std::vector<std::string>{OwnLimit(limit)}, Refused("frank", "grab_spawn 0")) << "limit " << limit;
        EXPECT_EQ(std::vector<std::string>{OwnLimit(limit)}, Refused("frank", "grab_spawn nosuch"))
            << "the limit comes before the selector, as the map's does";
        EXPECT_NE(-1, Spawn("alice", "grab_spawn 0")) << "each player has a limit of his own";
    }
}

// The map's limit is tested first; the test spawn knows none of the map's, but its entities
// are the player's as much as his props are.
TEST_F(OwnSpawnsTest, TheMapLimitComesFirstAndTheTestSpawnCounts)
{
    ConfigureOptions("\"MaxSpawnsPerPlayer\" \"2\"\n");
    EXPECT_NE(-1, Spawn("alice", "grab_testspawn 0 prop_physics"));
    EXPECT_NE(-1, Spawn("alice", "grab_spawn 1"));
    EXPECT_EQ(std::vector<std::string>{OwnLimit(2)}, Refused("alice", "grab_spawn 0"));
    EXPECT_EQ(std::vector<std::string>{OwnLimit(2)}, Refused("alice", "grab_testspawn 0 prop_physics"));

    // The allowance read now is already used up.
    Reload("\"MaxEntityCount\" \"0\"\n\"MaxSpawnsPerPlayer\" \"2\"\n");
    EXPECT_EQ(std::vector<std::string>{kMapLimit}, Refused("alice", "grab_spawn 0"));
    EXPECT_EQ(std::vector<std::string>{OwnLimit(2)}, Refused("alice", "grab_testspawn 0 prop_physics"));
    EXPECT_EQ(std::vector<std::string>{kMapLimit}, Refused("frank", "grab_spawn 0"))
        << "one who is nowhere near his own limit hears of the map's";
}

// A prop is its spawner's from his spawn until it is removed, whoever holds it meanwhile; a
// limit read below what he has refuses him until enough of his props are gone.
TEST_F(OwnSpawnsTest, APropCountsUntilItIsRemovedWhoeverHoldsIt)
{
    ConfigureOptions("\"MaxSpawnsPerPlayer\" \"3\"\n");
    ASSERT_NE(-1, SpawnedByFrankHeldByAlice(-800));
    EXPECT_NE(-1, Spawn("frank", "grab_spawn 1"));
    EXPECT_NE(-1, Spawn("frank", "grab_spawn 1"));

    Reload(Options("\"MaxSpawnsPerPlayer\" \"2\"\n"));
    EXPECT_EQ(std::vector<std::string>{OwnLimit(2)}, Refused("frank", "grab_spawn 0")) << "above the new limit";
    EXPECT_EQ((std::vector<std::string>{kReleased, "Entity deleted"}),
              Received(Exec("as alice grab_delete"), "hint", "alice"));
    EXPECT_EQ(std::vector<std::string>{OwnLimit(2)}, Refused("frank", "grab_spawn 0")) << "at it, with one gone";
    // The crates go as soon as they are marked, though they live to the frame's end.
    EXPECT_TRUE(Exec("as alice grab_deleteall crate").empty());
    EXPECT_NE(-1, Spawn("frank", "grab_spawn 0")) << "below it, his crates marked for removal";
}

// The plug-in paused, the host passes over its hooks, and a player's leave goes unseen: the
// newcomer on his client index is still no heir to his props.
TEST_F(OwnSpawnsTest, ANewcomerOnTheClientIndexInheritsNoSpawns)
{
    ConfigureOptions("\"MaxSpawnsPerPlayer\" \"1\"\n");
    const int frank = Player("frank");
    EXPECT_NE(-1, Spawn("frank", "grab_spawn 0"));
    const std::string id = std::to_string(server().host().PluginIds().at(0));
    Exec("meta pause " + id);
    Exec("disconnect frank");
    Exec("connect fay STEAM_0:1:2");
    Exec("meta unpause " + id);
    ASSERT_EQ(frank, Player("fay"));
    EXPECT_NE(-1, Spawn("fay", "grab_spawn 0"));

    // Seen, a leave ends the claims: back again, he starts from nothing.
    Exec("disconnect fay");
    Exec("connect frank STEAM_0:1:2");
    EXPECT_NE(-1, Spawn("frank", "grab_spawn 0"));
    EXPECT_EQ(std::vector<std::string>{OwnLimit(1)}, Refused("frank", "grab_spawn 0"));
}

// With the option on, whether from the map's start or from a read mid-map after the spawns: the
// props the leaver spawned go, and whoever holds one is let go first; what the map made and
// what another player spawned stay.
TEST_F(OwnSpawnsTest, ALeaversPropsGoWithHimAndTheirHolderIsLetGo)
{
    for (bool fromMapStart : {true, false})
    {
        ConfigureOptions(fromMapStart ? "\"RemoveSpawnsOnLeave\" \"1\"\n" : "");
        const int mapProp = MapProp();
        ASSERT_NE(-1, mapProp);
        const int held = SpawnedByFrankHeldByAlice(-800);
        Exec("pos frank 800 800 0 0 0");
        const int lying = Spawn("frank", "grab_spawn 4");
        const int alices = Spawn("alice", "grab_spawn 1");
        ASSERT_NE(-1, held);
        ASSERT_NE(-1, lying);
        ASSERT_NE(-1, alices);
        if (!fromMapStart)
            Reload(Options("\"RemoveSpawnsOnLeave\" \"1\"\n"));

        const std::vector<std::string> left = Exec("disconnect frank");
        EXPECT_EQ(std::vector<std::string>{kReleased}, Received(left, "hint", "alice")) << fromMapStart;
        Exec("run 0.1");
        EXPECT_FALSE(InMap(held)) << fromMapStart;
        EXPECT_FALSE(InMap(lying)) << fromMapStart;
        EXPECT_TRUE(InMap(alices)) << fromMapStart;
        EXPECT_TRUE(InMap(mapProp)) << fromMapStart;
        EXPECT_EQ(kNothing, Received(Exec("as alice -grab"), "hint", "alice")) << "let go already";
        Exec("connect frank STEAM_0:1:2");
    }
}

// The new level's entities are nobody's spawns, even one that takes the edict of a prop the
// leaver spawned in the last level.
TEST_F(OwnSpawnsTest, AMapChangeEndsEveryClaim)
{
    ConfigureOptions("\"RemoveSpawnsOnLeave\" \"1\"\n");
    Exec("pos frank -800 800 0 0 0");
    const int franks = Spawn("frank", "grab_spawn 0");
    StartMap("dm_quorvel");
    Exec("pos alice -800 800 0 0 0");
    const int alices = Spawn("alice", "grab_spawn 0");
    ASSERT_NE(-1, alices);
    ASSERT_EQ(franks, alices) << "the new level hands alice's prop the edict of frank's";
    const int props = PropCount();

    Exec("disconnect frank");
    Exec("run 0.1");
    EXPECT_TRUE(InMap(alices));
    EXPECT_EQ(props, PropCount()) << "neither the map's props nor alice's";
}

// Options left out, or 0: no limit of one's own and nothing removed at a leave, as without them.
TEST_F(OwnSpawnsTest, WithoutTheOptionsSpawnsAreUnlimitedAndStay)
{
    for (const char *lines : {"", "\"MaxSpawnsPerPlayer\" \"0\"\n\"RemoveSpawnsOnLeave\" \"0\"\n"})
    {
        ConfigureOptions(lines);
        const int held = SpawnedByFrankHeldByAlice(-800);
        std::vector<int> lying;
        for (int i = 0; i < 5; ++i)
            lying.push_back(Spawn("frank", "grab_spawn 1"));
        const std::vector<std::string> left = Exec("disconnect frank");
        EXPECT_EQ(kNothing, Received(left, "hint", "alice")) << lines;
        Exec("run 0.1");
        EXPECT_TRUE(InMap(held)) << lines;
        for (int prop : lying)
            EXPECT_TRUE(InMap(prop)) << lines;
        EXPECT_EQ(std::vector<std::string>{kReleased}, Received(Exec("as alice -grab"), "hint", "alice"))
            << "held until now";
        Exec("connect frank STEAM_0:1:2");
    }
}

// The game library without UTIL_Remove: the props stay, and the server console says why.
class OwnSpawnsWithoutRemovalTest : public OwnSpawnsTest
{
protected:
    const char *GameLibrary() const override { return "without_remove"; }
};

TEST_F(OwnSpawnsWithoutRemovalTest, ALeaversPropsStayAndTheConsoleSaysWhy)
{
    ConfigureOptions("\"RemoveSpawnsOnLeave\" \"1\"\n");
    const int held = SpawnedByFrankHeldByAlice(-800);
    const std::vector<std::string> left = Exec("disconnect frank");
    EXPECT_EQ(kNothing, Received(left, "hint", "alice")) << "still held";
    EXPECT_THAT(left,
                ::testing::Contains("[QUORVEL] A leaving player's props stay: the game's removal function was not found"));
    Exec("run 0.1");
    EXPECT_TRUE(InMap(held));
}
} // namespace
