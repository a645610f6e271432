// The game's user-message registry, as the engine and plug-ins query it by id.
#include <limits.h>

#include "game_server_fixture.h"

namespace
{
using UserMessageNamesTest = GameServerTest;

TEST_F(UserMessageNamesTest, NamesByIdAndTheIdsTheGameDoesNotHave)
{
    // Ids 6 and 21 share the name ItemPickup, so a name does not identify a single id. Id 28 is
    // still known and 29 is not.
    const struct
    {
        int id;
        const char *name;
        bool known;
    } cases[] = {
        {0, "VoiceMask", true},     {7, "TextMsg", true},     {13, "HintText", true},
        {6, "ItemPickup", true},    {21, "ItemPickup", true}, {26, "SquadMemberDied", true},
        {27, "CreditsMsg", true},   {28, "LogoTimeMsg", true}, {29, "", false},
        {-1, "", false},            {INT_MIN, "", false},     {INT_MAX, "", false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.id);
        // Both outputs start with marker values: an unknown id must replace the stale text with an
        // empty string.
        char name[128] = "stale";
        int size = 12345;
        EXPECT_EQ(engine().GameDll()->GetUserMessageInfo(c.id, name, sizeof(name), size), c.known);
        EXPECT_STREQ(name, c.name);
        if (!c.known)
        {
            EXPECT_EQ(size, 12345) << "left alone";
        }
    }
}

TEST_F(UserMessageNamesTest, NamesAreCutToTheBuffer)
{
    char name[5] = "xxxx";
    int size = 0;
    EXPECT_TRUE(engine().GameDll()->GetUserMessageInfo(13, name, sizeof(name), size));
    // Five bytes hold four characters and the terminator, so HintText is cut to Hint and the call
    // still succeeds.
    EXPECT_STREQ(name, "Hint");
    EXPECT_EQ(size, -1);

    char one[1] = {'x'};
    EXPECT_TRUE(engine().GameDll()->GetUserMessageInfo(13, one, 1, size));
    EXPECT_EQ(one[0], '\0');
    EXPECT_TRUE(engine().GameDll()->GetUserMessageInfo(13, one, 0, size));
    // Unknown ids empty the buffer, so a null buffer with a length of 64 checks that this write is
    // skipped.
    EXPECT_FALSE(engine().GameDll()->GetUserMessageInfo(99, nullptr, 64, size));
}

TEST_F(UserMessageNamesTest, TheGameDescribesItself)
{
    EXPECT_STREQ(engine().GameDll()->GetGameDescription(), "Deathmatch");
}
} // namespace
