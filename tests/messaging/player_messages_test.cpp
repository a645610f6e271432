// The senders as the simulated clients receive them: the message recorded by the engine, its
// payload bytes, and the line each recipient's client shows.
#include "core/quorvel_plugin.h"
#include "messaging/message_ids.h"
#include "messaging_fixture.h"

namespace
{
using Bytes = std::vector<unsigned char>;

// Sent runs one sender call and hands back only the messages that call recorded, while lines holds
// the output of the latest Sent. Check lines before calling Sent again, because the next call
// overwrites it.
class PlayerMessages : public MessagingTest
{
protected:
    // The messages the engine recorded during `send`, and the output lines it produced.
    template <typename Send>
    std::vector<sim::SentMessage> Sent(Send send)
    {
        // The engine's record grows over the whole test, so its length beforehand marks where the
        // new messages begin: with 3 recorded and 1 sent, the slice runs from 3 to 4.
        const size_t before = server().engine().SentMessages().size();
        send();
        lines = server().TakeOutput();
        const std::vector<sim::SentMessage> &all = server().engine().SentMessages();
        return std::vector<sim::SentMessage>(all.begin() + static_cast<long>(before), all.end());
    }

    std::vector<std::string> lines;
};

// Alice is connected only to show that she gets nothing: the recipients must be Bob's index alone.
TEST_F(PlayerMessages, HintReachesItsPlayerAsHintText)
{
    Connect("Alice", "STEAM_0:1:1001");
    const int bob = Connect("Bob", "STEAM_0:1:1002");
    const auto sent = Sent([&] { g_QuorvelPlugin.ClientSendHintMessage(EdictOf("Bob"), "hi"); });
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(g_HintMsg, sent[0].id);
    EXPECT_EQ("HintText", sent[0].name);
    EXPECT_EQ(std::vector<int>{bob}, sent[0].recipients);
    // One byte 0xFF, the text, then its terminating zero: four bytes for two characters.
    EXPECT_EQ((Bytes{0xFF, 'h', 'i', 0x00}), sent[0].payload);
    EXPECT_EQ(std::vector<std::string>{"[hint -> Bob] hi"}, lines);
}

TEST_F(PlayerMessages, HintTextIsSentUnchanged)
{
    Connect("Alice", "STEAM_0:1:1001");
    const char *text = "You cannot grab this object.\nAnother player owns this entity.";
    const auto sent = Sent([&] { g_QuorvelPlugin.ClientSendHintMessage(EdictOf("Alice"), text); });
    ASSERT_EQ(1u, sent.size());
    // The newline travels as it is; the output line shows it as a backslash and an n, hence the
    // doubled backslash.
    const char *shown = "[hint -> Alice] You cannot grab this object.\\nAnother player owns this entity.";
    EXPECT_EQ(std::vector<std::string>{shown}, lines);

    // Null text still sends a message, as an empty string: the leading byte and the terminator.
    const auto empty = Sent([&] { g_QuorvelPlugin.ClientSendHintMessage(EdictOf("Alice"), nullptr); });
    ASSERT_EQ(1u, empty.size());
    EXPECT_EQ((Bytes{0xFF, 0x00}), empty[0].payload);
}

// The message is still begun and recorded, but the bot is no recipient, so no client shows a line.
TEST_F(PlayerMessages, HintToABotIsSentToNobody)
{
    Connect("Robo", "BOT");
    const auto sent = Sent([&] { g_QuorvelPlugin.ClientSendHintMessage(EdictOf("Robo"), "hi"); });
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("HintText", sent[0].name);
    EXPECT_TRUE(sent[0].recipients.empty());
    EXPECT_TRUE(lines.empty());
}

// Under no id (the game lacks the message, or the ids were not looked up yet) nothing is
// begun: the engine would deliver the payload as whatever message that id names.
TEST_F(PlayerMessages, NothingIsSentWithoutAMessageId)
{
    Connect("Alice", "STEAM_0:1:1001");
    // The id is a global, so it is put back at the end. The loop checks with EXPECT because a
    // failed ASSERT would return at once and leave the bad id for whatever runs next.
    const int hintId = g_HintMsg;
    for (int id : {-1, 0})
    {
        SCOPED_TRACE(id);
        g_HintMsg = id;
        EXPECT_TRUE(Sent([&] { g_QuorvelPlugin.ClientSendHintMessage(EdictOf("Alice"), "hi"); }).empty());
        EXPECT_TRUE(lines.empty());
    }
    g_HintMsg = hintId;
}

#if QUORVEL_LINUX_ONLY
TEST_F(PlayerMessages, ChatReachesItsPlayerUnderTextMsg)
{
    const int alice = Connect("Alice", "STEAM_0:1:1001");
    const auto sent = Sent([&] { g_QuorvelPlugin.ClientSendChatMessage(EdictOf("Alice"), "hi"); });
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(g_TextMsg, sent[0].id);
    EXPECT_EQ("TextMsg", sent[0].name);
    EXPECT_EQ(std::vector<int>{alice}, sent[0].recipients);
    // Unlike the hint, the payload opens with a zero byte and has a 0x01 after the text's
    // terminator.
    EXPECT_EQ((Bytes{0x00, 'h', 'i', 0x00, 0x01}), sent[0].payload);
    EXPECT_EQ(std::vector<std::string>{"[chat -> Alice] hi"}, lines);
}

// One message carries both recipients, rather than one message for each. The bot connects between
// the two humans, so the walk must pass over it and go on.
TEST_F(PlayerMessages, AllSendersReachEveryHumanOnce)
{
    const int alice = Connect("Alice", "STEAM_0:1:1001");
    Connect("Robo", "BOT");
    const int carol = Connect("Carol", "STEAM_0:1:1003");

    const auto hints = Sent([] { g_QuorvelPlugin.ClientSendAllHintMessage("round over"); });
    ASSERT_EQ(1u, hints.size());
    EXPECT_EQ("HintText", hints[0].name);
    EXPECT_EQ((std::vector<int>{alice, carol}), hints[0].recipients);
    EXPECT_EQ((std::vector<std::string>{"[hint -> Alice] round over", "[hint -> Carol] round over"}), lines);

    const auto chats = Sent([] { g_QuorvelPlugin.ClientSendAllChatMessage("hi"); });
    ASSERT_EQ(1u, chats.size());
    EXPECT_EQ("TextMsg", chats[0].name);
    EXPECT_EQ((std::vector<int>{alice, carol}), chats[0].recipients);
    EXPECT_EQ((Bytes{0x00, 'h', 'i', 0x00, 0x01}), chats[0].payload);
    EXPECT_EQ((std::vector<std::string>{"[chat -> Alice] hi", "[chat -> Carol] hi"}), lines);
}

TEST_F(PlayerMessages, UserIdFindsItsClientIndex)
{
    IVEngineServer *engine = server().engine().EngineServer();
    const int alice = Connect("Alice", "STEAM_0:1:1001");
    const int robo = Connect("Robo", "BOT");
    const int aliceId = engine->GetPlayerUserId(EdictOf("Alice"));
    const int roboId = engine->GetPlayerUserId(EdictOf("Robo"));

    EXPECT_EQ(alice, g_QuorvelPlugin.GetIndexFromID(aliceId));
    EXPECT_EQ(robo, g_QuorvelPlugin.GetIndexFromID(roboId)) << "bots count too";
    // An id neither client holds; 0 means not found.
    EXPECT_EQ(0, g_QuorvelPlugin.GetIndexFromID(aliceId + roboId + 1000));
    Disconnect("Alice");
    EXPECT_EQ(0, g_QuorvelPlugin.GetIndexFromID(aliceId));
}
#endif
} // namespace
