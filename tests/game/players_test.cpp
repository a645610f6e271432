// Clients in the game: their player entities and what IPlayerInfo tells of them.
#include "game_server_fixture.h"

#include "common/table_call.h"
#include "host/interface_match.h"

namespace
{
using PlayersTest = GameServerTest;

// Reads each fact through the interface and checks it against its source: the name and network ID
// passed to ConnectPlayer, and the user ID the engine itself reports for the same edict. The ID is
// compared rather than written as a number, so the test does not depend on how the engine counts.
TEST_F(PlayersTest, PlayerInfoComesFromTheEngineAndTheGame)
{
    const int alice = ConnectPlayer("alice", "STEAM_0:1:1234");
    const int bot = ConnectPlayer("Bot01", "BOT");
    edict_t *edict = engine().Edict(alice);
    IPlayerInfo *info = engine().PlayerInfoManager()->GetPlayerInfo(edict);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->GetName(), "alice");
    EXPECT_STREQ(info->GetNetworkIDString(), "STEAM_0:1:1234");
    EXPECT_EQ(info->GetUserID(), engine().EngineServer()->GetPlayerUserId(edict));
    EXPECT_TRUE(info->IsConnected());
    EXPECT_STREQ(engine().PlayerInfoManager()->GetPlayerInfo(engine().Edict(bot))->GetNetworkIDString(), "BOT");

    // Being in use is not enough for an edict: one that carries a prop gives null, just as a null
    // edict does. Callers can therefore pass in whatever edict they hold and test the answer.
    EXPECT_EQ(engine().PlayerInfoManager()->GetPlayerInfo(engine().Edict(EntityIndex("prop_physics"))), nullptr);
    EXPECT_EQ(engine().PlayerInfoManager()->GetPlayerInfo(nullptr), nullptr);
}

// What a module built on the real headers finds, calling by slot: GetPlayerInfo first in the
// manager's table; GetName 0, GetNetworkIDString 2, GetTeamIndex 3 and IsConnected 7 in the
// player's. The game answers the manager's first version with the same manager, as the SDK's
// game does, and that is what a host asked for any version from the first hands out.
TEST_F(PlayersTest, PlayerInfoAtTheRealSlotsUnderTheFirstVersionToo)
{
    const int alice = ConnectPlayer("alice", "STEAM_0:1:1234");
    CreateInterfaceFn game = engine().ServerFactory();
    // Starts at a value that is not IFACE_OK, so the check below passes only if the factory really
    // writes the code.
    int code = -1;
    void *first = game("PlayerInfoManager001", &code);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(code, IFACE_OK);
    EXPECT_EQ(first, game("PlayerInfoManager002", nullptr));
    EXPECT_EQ(first, sim::MatchInterface(game, "PlayerInfoManager002", 0));

    // The call goes through a bare pointer and a slot number, so the order of the virtual
    // functions matters here. Calls by name, as in the test above, would still pass if two
    // functions changed places.
    const void *info = sim::TableCall<IPlayerInfo *(edict_t *)>::Call(first, 0, engine().Edict(alice));
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(sim::TableCall<const char *()>::Call(info, 0), "alice");
    EXPECT_STREQ(sim::TableCall<const char *()>::Call(info, 2), "STEAM_0:1:1234");
    EXPECT_EQ(sim::TableCall<int()>::Call(info, 3), 2);
    EXPECT_TRUE(sim::TableCall<bool()>::Call(info, 7));
    EXPECT_EQ(sim::TableCall<IPlayerInfo *(edict_t *)>::Call(first, 0, engine().Edict(EntityIndex("prop_physics"))),
              nullptr);
}

TEST_F(PlayersTest, NewPlayersJoinTheSmallerTeam)
{
    // A tie goes to team 2. p1 finds 0 against 0 and takes 2, p2 finds 1 against 0 and takes 3, p3
    // finds 1 against 1 and takes 2 again, p4 takes 3.
    const int expected[] = {2, 3, 2, 3};
    const char *const names[] = {"p1", "p2", "p3", "p4"};
    for (int i = 0; i < 4; ++i)
    {
        const int index = ConnectPlayer(names[i]);
        EXPECT_EQ(engine().PlayerInfoManager()->GetPlayerInfo(engine().Edict(index))->GetTeamIndex(), expected[i])
            << names[i];
    }
    // p2 was on team 3, which leaves two players against one, so p5 must go to 3. Plain
    // alternation would have put this fifth arrival on 2, and that is what the step tells apart.
    Exec("disconnect p2");
    const int p5 = ConnectPlayer("p5");
    EXPECT_EQ(engine().PlayerInfoManager()->GetPlayerInfo(engine().Edict(p5))->GetTeamIndex(), 3);
}

TEST_F(PlayersTest, PlayersSpawnAtTheMapsSpawnPointsInTurn)
{
    const int alice = ConnectPlayer("alice");
    const int bob = ConnectPlayer("bob");
    const int carol = ConnectPlayer("carol");
    SimEntityInfo info = Describe(alice);
    EXPECT_EQ(info.origin, Vector(-256, 0, 0));
    EXPECT_EQ(info.eyePosition, Vector(-256, 0, 64));
    EXPECT_EQ(info.health, 100);
    info = Describe(bob);
    EXPECT_EQ(info.origin, Vector(256, 0, 0));
    // The pitch of 10 is checked along with the yaw: a player looks the way the spawn point is
    // turned, not merely along the floor.
    EXPECT_EQ(info.eyeAngles, QAngle(10, 180, 0));
    // The third player is back at the first point although alice still stands there; the turn
    // alone decides, not whether the place is taken.
    EXPECT_EQ(Describe(carol).origin, Vector(-256, 0, 0));
}

TEST_F(PlayersTest, APlayerAndItsWeaponsLeaveWithTheClient)
{
    const int alice = ConnectPlayer("alice");
    const int pistol = EntityIndex("weapon_pistol");
    // Stops here when no pistol is found, since the index is used below to look up an edict.
    ASSERT_GT(pistol, 0);
    Exec("disconnect alice");
    EXPECT_TRUE(engine().Edict(alice)->IsFree());
    EXPECT_EQ(Entity(alice), nullptr);
    EXPECT_TRUE(Describe(pistol).removalPending) << "removed the game's way";
    // The player's edict is free as soon as the client goes, but the weapon is only marked by
    // then. A frame has to end before its edict is free too.
    Exec("run 0.1");
    EXPECT_TRUE(engine().Edict(pistol)->IsFree());
    EXPECT_EQ(EntityIndex("player"), -1);
}

TEST_F(PlayersTest, AMapChangeRemovesEverythingAndPutsClientsBackIn)
{
    const int alice = ConnectPlayer("alice");
    // Taken before the map change, because afterwards the old entity can no longer be asked. The
    // low twelve bits compared below carry the edict's index, and the rest tells one occupant of
    // that edict from the next.
    const unsigned long handle = Describe(alice).refHandle;
    Exec("map dm_quorvel");
    EXPECT_EQ(Entity(alice), nullptr) << "not back before the level's first frame";
    EXPECT_FALSE(engine().Edict(alice)->IsFree()) << "the client keeps its edict meanwhile";
    Exec("run 0.015");
    ASSERT_NE(Entity(alice), nullptr);
    EXPECT_STREQ(engine().Edict(alice)->GetClassName(), "player");
    const unsigned long renewed = Describe(alice).refHandle;
    EXPECT_EQ(renewed & 0xFFF, handle & 0xFFF) << "the client kept its edict";
    EXPECT_NE(renewed, handle) << "a new player entity, so a new handle";
    EXPECT_EQ(EntityIndex("prop_vehicle_driveable"), -1) << "the old map's entities are gone";
    EXPECT_GE(EntityIndex("prop_physics"), 0);
}
} // namespace
