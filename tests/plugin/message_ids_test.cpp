// Once all plug-ins are loaded, the plug-in knows the game's ids of the messages it sends.
#include "messaging/user_messages.h"
#include "support/linked_plugin_fixture.h"

#include "engine/eiface.h"

#include <gtest/gtest.h>

#include <string.h>

namespace
{
// The game's own answer, asked directly.
int GameMessageId(IServerGameDLL *game, const char *wanted)
{
    for (int id = 0; id < 256; ++id)
    {
        char name[64] = "";
        int size = 0;
        if (game->GetUserMessageInfo(id, name, sizeof(name), size) && strcmp(name, wanted) == 0)
            return id;
    }
    return -1;
}

using MessageIdsTest = LinkedPluginTest;

TEST_F(MessageIdsTest, AreTheGameIdsOfTextMsgAndHintText)
{
    IServerGameDLL *game = server().engine().GameDll();
    EXPECT_EQ(GameMessageId(game, "TextMsg"), g_TextMsg);
    EXPECT_EQ(GameMessageId(game, "HintText"), g_HintMsg);
    EXPECT_NE(g_TextMsg, g_HintMsg);
}
} // namespace
