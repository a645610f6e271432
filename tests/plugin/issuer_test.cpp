// Which player a command answers, as the players and the server console see it. No user
// is configured, so every command a valid player issues ends in the refusal.
#include "support/sim_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const char *const kCommands[] = {
    "+grab",       "-grab",       "grab_toggle",    "grab_forward", "grab_reverse",   "grab_shoot",
    "grab_help",   "grab_freeze", "grab_unfreeze",  "+physcannon",  "-physcannon",    "grab_spawn",
    "grab_spawnlist", "grab_delete", "grab_deleteall", "grab_testspawn", "grab_teleport",
};

std::vector<std::string> Refusal(const std::string &player)
{
    return {"[console -> " + player + "] You do not have access to that command."};
}

using IssuerTest = SimServerTest;

TEST_F(IssuerTest, PlayerWithoutEntryIsRefusedOnceByEveryCommand)
{
    Exec("connect alice STEAM_0:1:1111");
    for (const char *command : kCommands)
    {
        EXPECT_EQ(Refusal("alice"), Exec(std::string("as alice ") + command)) << command;
        EXPECT_EQ(Refusal("alice"), Exec(std::string("as alice ") + command + " 1 extra args")) << command;
    }
}

// Client slot 3 is the player on edict 4; an answer to any other edict would reach another player.
TEST_F(IssuerTest, AnswersTheClientWhoseSlotTheEngineAnnounced)
{
    const char *names[] = {"p1", "p2", "p3", "p4", "p5"};
    for (int i = 0; i < 5; ++i)
        Exec(std::string("connect ") + names[i] + " STEAM_0:0:" + std::to_string(100 + i));
    ASSERT_EQ(4, server().engine().ClientIndex("p4"));
    EXPECT_EQ(Refusal("p4"), Exec("as p4 grab_help"));
    EXPECT_EQ(Refusal("p1"), Exec("as p1 grab_help"));
}

TEST_F(IssuerTest, IssuersWithoutAUsableNetworkIdGetNoAnswer)
{
    Exec("connect shortid 1");
    Exec("connect noid \"\"");
    Exec("connect robot BOT");
    for (const char *command : kCommands)
    {
        EXPECT_TRUE(Exec(std::string("as shortid ") + command).empty()) << command;
        EXPECT_TRUE(Exec(std::string("as noid ") + command).empty()) << command;
        EXPECT_EQ(Refusal("robot"), Exec(std::string("as robot ") + command)) << command;
    }
}

// The server console is no player: the engine announces slot -1, the world's edict.
TEST_F(IssuerTest, CommandsTypedAtTheServerConsoleDoNothing)
{
    Exec("connect alice STEAM_0:1:1111");
    for (const char *command : kCommands)
        EXPECT_TRUE(Exec(command).empty()) << command;
}
} // namespace
