#include "config/network_id.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct MatchCase
{
    const char *key;
    const char *networkId;
    bool lists;
};

void ExpectCases(const MatchCase *cases, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const MatchCase &c = cases[i];
        EXPECT_EQ(c.lists, KeyListsNetworkId(c.key, c.networkId))
            << "key \"" << (c.key ? c.key : "(null)") << "\", ID \"" << (c.networkId ? c.networkId : "(null)") << "\"";
    }
}

TEST(KeyListsNetworkIdTest, FindsOnlyWholeIds)
{
    const MatchCase cases[] = {
        {"STEAM_0:1:1234", "STEAM_0:1:1234", true},
        {"STEAM_0:0:77 STEAM_0:1:1234", "STEAM_0:1:1234", true},
        {"STEAM_0:1:1234,STEAM_0:0:77", "STEAM_0:1:1234", true},
        {"STEAM_0:0:77, STEAM_0:1:1234;STEAM_0:0:8", "STEAM_0:1:1234", true},
        {"(STEAM_0:1:1234)", "STEAM_0:1:1234", true},
        {"admin [U:1:2469]", "STEAM_0:1:1234", true},
        {"[U:1:7],[U:1:2469]", "STEAM_0:1:1234", true},
        // Labels, written on either side without a gap, change nothing.
        {"alice:STEAM_0:1:1234", "STEAM_0:1:1234", true},
        {"adminSTEAM_0:1:1234", "STEAM_0:1:1234", true},
        {"STEAM_0:1:1234admin", "STEAM_0:1:1234", true},
        {"STEAM_0:1:1234_old", "STEAM_0:1:1234", true},
        {"STEAM_0:1:1234:5", "STEAM_0:1:1234", true},
        {"9STEAM_0:1:1234", "STEAM_0:1:1234", true},
        {"x[U:1:2469]x", "STEAM_0:1:1234", true},
        {"[U:1:[U:1:2469]", "STEAM_0:1:1234", true},
        // A leading piece of a longer ID is another player.
        {"STEAM_0:1:1234567", "STEAM_0:1:123", false},
        {"STEAM_0:1:12", "STEAM_0:1:1234", false},
        {"[U:1:24690]", "STEAM_0:1:1234", false},
        {"[U:1:2469", "STEAM_0:1:1234", false},
        // A later whole occurrence counts even when an earlier one is part of a longer ID.
        {"STEAM_0:1:12345 STEAM_0:1:1234", "STEAM_0:1:1234", true},
        {"", "STEAM_0:1:1234", false},
        {"*", "STEAM_0:1:1234", false},
        {"STEAM_0:1:1234", "", false},
        {nullptr, "STEAM_0:1:1234", false},
        {"STEAM_0:1:1234", nullptr, false},
    };
    ExpectCases(cases, sizeof(cases) / sizeof(cases[0]));
}

// A key cut to fit its field keeps the IDs the cut leaves whole and loses the one it shortens.
TEST(DropIdCutShortTest, RemovesOnlyAnIdWhoseDigitsGoOnPastTheCut)
{
    const struct
    {
        const char *key;
        size_t cut;
        const char *kept;
    } cases[] = {
        {"STEAM_0:0:11 STEAM_0:1:87654321", 27, "STEAM_0:0:11 "},   // inside the digits
        {"STEAM_0:0:11 STEAM_0:1:87654321", 24, "STEAM_0:0:11 "},   // after the first digit
        {"STEAM_0:0:11 STEAM_0:1:8", 24, "STEAM_0:0:11 STEAM_0:1:8"}, // the key ends there
        {"STEAM_0:0:11 STEAM_0:1:8 x", 24, "STEAM_0:0:11 STEAM_0:1:8"}, // the ID ends there
        {"STEAM_0:0:11 STEAM_0:1:", 20, "STEAM_0:0:11 STEAM_0"}, // no ID left to shorten
        {"STEAM_0:0:1123", 13, ""},
        {"STEAM_0:1:99999999999", 14, ""}, // too long for an ID, whose start would be one
        {"[U:1:2469]", 9, "[U:1:2469"}, // no bracket: no ID, nothing to remove
        {"STEAM_0:0:11 12", 14, "STEAM_0:0:11 1"}, // digits of no ID
    };
    for (const auto &c : cases)
    {
        std::string kept(c.key, c.cut);
        DropIdCutShort(&kept[0], c.key);
        EXPECT_EQ(c.kept, std::string(kept.c_str())) << c.key << ", cut at " << c.cut;
    }
}

// One account in each of the forms operators copy: every form in a key finds a player whose
// ID the engine reports in any form.
TEST(KeyListsNetworkIdTest, AnyFormFindsAnyForm)
{
    struct Account
    {
        const char *forms[3];
    };
    const Account accounts[] = {
        {{"STEAM_0:1:1234", "STEAM_1:1:1234", "[U:1:2469]"}},
        {{"STEAM_0:0:1234", "STEAM_1:0:1234", "[U:1:2468]"}},
        {{"STEAM_0:0:0", "STEAM_1:0:0", "[U:1:0]"}},
        // The largest account number there is.
        {{"STEAM_0:1:2147483647", "STEAM_1:1:2147483647", "[U:1:4294967295]"}},
    };
    for (const Account &account : accounts)
        for (const char *entry : account.forms)
            for (const char *player : account.forms)
            {
                EXPECT_TRUE(KeyListsNetworkId(entry, player)) << "entry " << entry << ", player " << player;
                const std::string listed = std::string("STEAM_0:0:9, ") + entry + " (owner)";
                EXPECT_TRUE(KeyListsNetworkId(listed.c_str(), player)) << "entry " << listed << ", player " << player;
            }
}

// IDs one slip away from STEAM_0:1:1234 / [U:1:2469]: none of them is that account, in
// whichever form the player's ID comes.
TEST(KeyListsNetworkIdTest, NearMissesFindNothing)
{
    const char *nearMisses[] = {
        "STEAM_0:0:1234",  "STEAM_1:0:1234",   "[U:1:2468]",      "[U:1:2470]",       "STEAM_0:1:123",
        "STEAM_0:1:12345", "[U:1:246]",        "[U:1:24690]",     "STEAM_2:1:1234",   "[U:2:2469]",
        "[U:0:2469]",      "[U:1:2469",        "U:1:2469",        "[u:1:2469]",       "steam_0:1:1234",
        "STEAM_0:1:01234", "[U:1:02469]",      "STEAM_0:2:617",   "STEAM_0:3:1234",   "STEAM_0:1:-1234",
        "STEAM_:1:1234",   "STEAM_10:1:1234",  "[U:1:]",          "STEAM_0:1:",       "STEAM_0:1:2147484882",
        "[U:1:4294969765]",
    };
    for (const char *player : {"STEAM_0:1:1234", "STEAM_1:1:1234", "[U:1:2469]"})
        for (const char *entry : nearMisses)
        {
            EXPECT_FALSE(KeyListsNetworkId(entry, player)) << "entry " << entry << ", player " << player;
            EXPECT_FALSE(KeyListsNetworkId(player, entry)) << "entry " << player << ", player " << entry;
        }
}

// IDs that name no account are shared by many players or by none: they get no entry's
// letters, not even from an entry that spells them out.
TEST(KeyListsNetworkIdTest, IdsOfNoAccountFindNothing)
{
    const MatchCase cases[] = {
        {"BOT", "BOT", false},
        {"STEAM_ID_LAN", "STEAM_ID_LAN", false},
        {"STEAM_ID_PENDING", "STEAM_ID_PENDING", false},
        {"UNKNOWN", "UNKNOWN", false},
        {"STEAM_0:1:1234 BOT", "BOT", false},
        {"", "", false},
    };
    ExpectCases(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(ReadAccountIdTest, ReadsTheIdAtTheStartOnly)
{
    struct Case
    {
        const char *text;
        size_t length;
        unsigned universe;
        unsigned number;
    };
    const Case cases[] = {
        {"STEAM_0:1:1234", 14, 1, 2469},  {"STEAM_1:0:1234 rest", 14, 1, 2468}, {"[U:1:2469]", 10, 1, 2469},
        {"STEAM_4:1:5", 11, 4, 11},       {"[U:3:8]]", 7, 3, 8},                {" STEAM_0:1:1234", 0, 0, 0},
        {"BOT", 0, 0, 0},                 {"", 0, 0, 0},                        {nullptr, 0, 0, 0},
    };
    for (const Case &c : cases)
    {
        AccountId account = {0, 0};
        EXPECT_EQ(c.length, ReadAccountId(c.text, account)) << (c.text ? c.text : "(null)");
        if (c.length)
        {
            EXPECT_EQ(c.universe, account.universe) << c.text;
            EXPECT_EQ(c.number, account.number) << c.text;
        }
    }
}
} // namespace
