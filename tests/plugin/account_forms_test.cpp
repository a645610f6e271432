// Account IDs in the forms operators copy them in, through the plug-in binary: an entry in any
// form serves the account whatever form the engine reports it in, and nobody else; a label
// around an ID changes nothing, and an ID that the 31-character cut shortened serves nobody.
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
    {"first", "STEAM_0:0:1234567", false},
    {"cut_whole", "STEAM_0:1:87654321", false},
    {"cut_short", "STEAM_0:1:876", false}, // what the cut leaves of cut_whole's ID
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

    void Serve(const std::string &key)
    {
        // Entries naming the IDs that are no account change nothing: those match nobody.
        game_.Write("addons/quorvel/quorvel_config.txt",
                    UsersFile("\"" + key + "\" \"a\"\n\"BOT\" \"a\"\n\"STEAM_ID_LAN\" \"a\"\n"));
        StartMap();
    }

    // The players come back in one a frame.
    void StartMap()
    {
        Exec("map dm_quorvel");
        for (size_t i = 0; i < sizeof(kPlayers) / sizeof(kPlayers[0]); ++i)
            Exec("run 0.015");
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
        Serve(entry);
        for (const Player &player : kPlayers)
            EXPECT_EQ(!player.isAlice, Refused(player.name)) << "entry " << entry << ", player " << player.networkId;
    }
}

// Who is served, as the names of kPlayers separated by spaces.
std::string Served(const std::vector<std::string> &names)
{
    std::string served;
    for (const std::string &name : names)
        served += (served.empty() ? "" : " ") + name;
    return served;
}

TEST_F(AccountFormsTest, AKeyServesTheIdsItHoldsWholeWhateverLabelsThem)
{
    const std::string alice = "alice_old alice_new alice_u";
    const struct
    {
        const char *key;
        std::string served;
    } cases[] = {
        {"alice:STEAM_0:1:1234", alice},
        {"adminSTEAM_0:1:1234", alice},
        {"STEAM_0:1:1234admin", alice},
        {"STEAM_0:1:1234_old", alice},
        {"x[U:1:2469]x", alice},
        {"STEAM_0:1:12345", "longer"},
        {"[U:1:2469", ""},
        // Cut to 31 characters: an ID the cut shortens serves nobody, the one it leaves
        // whole still serves.
        {"STEAM_0:0:1234567 STEAM_0:1:87654321", "first"},
        {"STEAM_0:0:1234567 STEAM_0:1:8765", "first"}, // 32 characters: one digit cut
        {"STEAM_0:0:1234567 STEAM_0:1:876", "first cut_short"}, // 31: nothing cut
        {"STEAM_0:0:1234567 xxxx[U:1:2469]", "first"}, // the cut takes the bracket
    };
    for (const auto &c : cases)
    {
        Serve(c.key);
        std::vector<std::string> served;
        for (const Player &player : kPlayers)
            if (!Refused(player.name))
                served.push_back(player.name);
        EXPECT_EQ(c.served, Served(served)) << "key " << c.key;
    }
}

TEST_F(AccountFormsTest, AnAsteriskEntryStillServesEveryoneWithoutAnEntryOfHisOwn)
{
    game_.Write("addons/quorvel/quorvel_config.txt", UsersFile("\"*\" \"\"\n"));
    StartMap();
    for (const Player &player : kPlayers)
        EXPECT_FALSE(Refused(player.name)) << player.networkId;
}
} // namespace
