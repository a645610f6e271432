// Which player a command answers, as the players and the server console see it. No user
// is configured, so every command a valid player issues ends in the refusal.
#include "support/sim_fixture.h"

#include "engine/eiface.h"
#include "engine/icvar.h"
#include "common/console_object_calls.h"

#include <gtest/gtest.h>

#include <functional>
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

// Issuers that are no valid player get no answer, whatever the command and its arguments; a
// bot is a player like any other. Afterwards a player is still answered.
TEST_F(IssuerTest, IssuersThatAreNoValidPlayerGetNoAnswer)
{
    Exec("connect alice STEAM_0:1:1111");
    Exec("connect shortid 1");
    Exec("connect noid \"\"");
    Exec("connect robot BOT");
    Exec("connect leaver STEAM_0:1:2222");
    const int leaverSlot = server().engine().ClientIndex("leaver") - 1;
    Exec("disconnect leaver");

    // The leaver's command reaches the server after he left: the engine announces his old
    // slot, as it does for every client command, and runs the command (without its arguments:
    // only the engine's console hands those out).
    auto *clients = static_cast<IServerGameClients *>(
        server().engine().ServerFactory()(SERVER_GAME_CLIENTS_INTERFACE_VERSION, nullptr));
    auto leaverTypes = [&](const std::string &line) {
        clients->SetCommandClient(leaverSlot);
        const std::string command = line.substr(0, line.find(' '));
        auto *object = static_cast<ConCommand *>(server().engine().Cvar()->Find(command.c_str()));
        EXPECT_NE(nullptr, object) << command;
        if (object)
            sim::Dispatch(object);
        return server().TakeOutput();
    };
    auto typedAs = [&](const char *prefix) {
        return [this, prefix](const std::string &command) { return Exec(prefix + command); };
    };

    struct Case
    {
        const char *issuer;
        std::function<std::vector<std::string>(const std::string &)> issue;
        std::vector<std::string> answer;
    };
    const Case cases[] = {
        {"the server console", typedAs(""), {}},
        {"a network ID of one character", typedAs("as shortid "), {}},
        {"an empty network ID", typedAs("as noid "), {}},
        {"a client who left", leaverTypes, {}},
        {"a bot", typedAs("as robot "), Refusal("robot")},
    };
    for (const Case &c : cases)
    {
        for (const char *command : kCommands)
        {
            EXPECT_EQ(c.answer, c.issue(command)) << c.issuer << ": " << command;
            EXPECT_EQ(c.answer, c.issue(std::string(command) + " 1 extra args")) << c.issuer << ": " << command;
        }
        EXPECT_EQ(Refusal("alice"), Exec("as alice grab_help")) << "after " << c.issuer;
    }
}
} // namespace
