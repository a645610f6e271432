// Account IDs in the forms operators copy them in, through the plug-in binary: an entry in any
// form serves the account whatever form the engine reports it in, and nobody else.
#include "support/configuration_text.h"
#include "support/game_dir_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
const std::string kRefusal = "You do not have access to that command.";

struct Player
{
    const char *name;
    const char *networkId;
    bool isAlice; // the account STEAM_0:1:1234, [U:1:2469]
};

const Player kPlayers[] = {
    {"alice_old", "STEAM_0:1:1234", true},
    {"alice_new", "STEAM_1:1:1234", true},
    {"alice_u", "[U:1:2469]", true},
    {"low_bit", "STEAM_0:0:1234", false},         // the account 2468
    {"neighbour", "[U:1:2470]", false},
    {"longer", "STEAM_0:1:12345", false},
    {"shorter", "[U:1:246]", false},
    {"other_universe", "STEAM_2:1:1234", false},
    {"robot", "BOT", false},
    {"lan", "STEAM_ID_LAN", false},
};

class AccountFormsTest : public GameDirServerTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options = GameDirServerTest::MakeOptions();
        options.maxPlayers = static_cast<int>(sizeof(kPlayers) / sizeof(kPlayers[0]));
        return options;
    }

    void SetUp() override
    {
        GameDirServerTest::SetUp();
        for (const Player &player : kPlayers)
            ASSERT_TRUE(server().Execute(std::string("connect ") + player.name + " " + player.networkId));
    }

    bool Refused(const std::string &player)
    {
        const std::vector<std::string> output = Exec("as " + player + " grab_help");
        return std::find(output.begin(), output.end(), "[console -> " + player + "] " + kRefusal) != output.end();
    }
};

TEST_F(AccountFormsTest, AnEntryInAnyFormServesTheAccountInAnyFormAndNobodyElse)
{
    const char *entries[] = {"STEAM_0:1:1234", "STEAM_1:1:1234", "[U:1:2469]", "STEAM_0:0:9, [U:1:2469] (admin)"};
    for (const char *entry : entries)
    {
        // Entries naming the IDs that are no account change nothing: those match nobody.
        game_.Write("addons/quorvel/quorvel_config.txt",
                    UsersFile("\"" + std::string(entry) + "\" \"a\"\n\"BOT\" \"a\"\n\"STEAM_ID_LAN\" \"a\"\n"));
        Exec("map dm_quorvel");
        for (const Player &player : kPlayers)
            EXPECT_EQ(!player.isAlice, Refused(player.name)) << "entry " << entry << ", player " << player.networkId;
    }
}

TEST_F(AccountFormsTest, AnAsteriskEntryStillServesEveryoneWithoutAnEntryOfHisOwn)
{
    game_.Write("addons/quorvel/quorvel_config.txt", UsersFile("\"*\" \"\"\n"));
    Exec("map dm_quorvel");
    for (const Player &player : kPlayers)
        EXPECT_FALSE(Refused(player.name)) << player.networkId;
}
} // namespace
