#include "config/network_id.h"

#include <gtest/gtest.h>

namespace
{
struct MatchCase
{
    const char *key;
    const char *networkId;
    bool lists;
};

TEST(KeyListsNetworkIdTest, FindsOnlyWholeIds)
{
    const MatchCase cases[] = {
        {"STEAM_0:1:1234", "STEAM_0:1:1234", true},
        {"STEAM_0:0:77 STEAM_0:1:1234", "STEAM_0:1:1234", true},
        {"STEAM_0:1:1234,STEAM_0:0:77", "STEAM_0:1:1234", true},
        {"STEAM_0:0:77, STEAM_0:1:1234;STEAM_0:0:8", "STEAM_0:1:1234", true},
        {"(STEAM_0:1:1234)", "STEAM_0:1:1234", true},
        {"admin STEAM_0:1:1234", "STEAM_0:1:1234", true},
        {"BOT", "BOT", true},
        // A leading piece of a longer ID, or a longer ID's tail, is another player.
        {"STEAM_0:1:1234567", "STEAM_0:1:123", false},
        {"XSTEAM_0:1:1234", "STEAM_0:1:1234", false},
        {"STEAM_0:1:12", "STEAM_0:1:1234", false},
        {"STEAM_0:1:1234_old", "STEAM_0:1:1234", false},
        // A later whole occurrence counts even when an earlier one is part of a longer ID.
        {"STEAM_0:1:12345 STEAM_0:1:1234", "STEAM_0:1:1234", true},
        {"steam_0:1:1234", "STEAM_0:1:1234", false},
        {"BOTS", "BOT", false},
        {"", "STEAM_0:1:1234", false},
        {"*", "STEAM_0:1:1234", false},
        {"STEAM_0:1:1234", "", false},
        {nullptr, "BOT", false},
        {"BOT", nullptr, false},
    };
    for (const MatchCase &c : cases)
        EXPECT_EQ(c.lists, KeyListsNetworkId(c.key, c.networkId))
            << "key \"" << (c.key ? c.key : "(null)") << "\", ID \"" << (c.networkId ? c.networkId : "(null)") << "\"";
}
} // namespace
