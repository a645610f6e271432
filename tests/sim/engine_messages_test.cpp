// User messages as the engine handles them: the filter asked for its recipients, every
// message recorded, and each recipient's client decoding hint and chat messages.
#include <string.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/irecipientfilter.h"
#include "sim_fixture.h"
#include "tier1/bitbuf.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace
{
// A recipient filter as a plug-in would write one.
class ListFilter final : public IRecipientFilter
{
public:
    explicit ListFilter(std::vector<int> recipients) : recipients_(std::move(recipients)) {}
    // Neither flag matters to these tests; what they look at is the list of recipients.
    bool IsReliable() const override { return false; }
    bool IsInitMessage() const override { return false; }
    int GetRecipientCount() const override { return static_cast<int>(recipients_.size()); }
    int GetRecipientIndex(int position) const override
    {
        // A position outside the list gives -1 and not a read past its end.
        return position >= 0 && position < GetRecipientCount() ? recipients_[static_cast<size_t>(position)] : -1;
    }

private:
    std::vector<int> recipients_;
};

// A server without plug-ins and with two clients, alice in slot 1 and bob in slot 2. Tests send
// through Send and compare the lines the clients show with the record that Last returns.
class MessagesTest : public SimServerTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options;
        options.loadPlugins = false;
        return options;
    }
    void SetUp() override
    {
        SimServerTest::SetUp();
        Exec("connect alice STEAM_0:1:1");
        Exec("connect bob STEAM_0:1:2");
        // Drops what the connects left in the output, so the first Send returns the lines of its
        // own message alone.
        server().TakeOutput();
    }

    // The game's id of a user message, looked up as a plug-in does.
    int MessageId(const char *name)
    {
        for (int id = 0; id < 256; ++id)
        {
            // Emptied for each id, so an id the game does not know cannot match on the name left
            // from the one before. If no id matches, the result is -1.
            char found[128] = "";
            int size = 0;
            server().engine().GameDll()->GetUserMessageInfo(id, found, sizeof(found), size);
            if (strcmp(found, name) == 0)
                return id;
        }
        return -1;
    }

    // Sends one message of a byte and a text, then maybe a trailing byte, as the plug-in's
    // senders lay them out.
    std::vector<std::string> Send(std::vector<int> recipients, int id, int first, const char *text, int trailing = -1)
    {
        ListFilter filter(std::move(recipients));
        // The engine owns the writer. It is good for filling this one message until MessageEnd,
        // and the filter lives on past that call.
        bf_write *writer = server().engine().EngineServer()->UserMessageBegin(&filter, id);
        writer->WriteByte(first);
        writer->WriteString(text);
        if (trailing >= 0)
            writer->WriteByte(trailing);
        server().engine().EngineServer()->MessageEnd();
        return server().TakeOutput();
    }

    // Needs at least one recorded message, since back() on an empty list is undefined; so it is of
    // no use where keepRecords is off.
    const sim::SentMessage &Last() { return server().engine().SentMessages().back(); }
};

TEST_F(MessagesTest, HintAndChatAreDecodedForEachRecipient)
{
    const int hint = MessageId("HintText");
    const int chat = MessageId("TextMsg");
    ASSERT_GT(hint, 0);
    ASSERT_GT(chat, 0);

    EXPECT_THAT(Send({1, 2}, hint, 0xFF, "hi"), ElementsAre("[hint -> alice] hi", "[hint -> bob] hi"));
    EXPECT_EQ(hint, Last().id);
    EXPECT_EQ("HintText", Last().name);
    EXPECT_THAT(Last().recipients, ElementsAre(1, 2));
    // The record keeps the raw bytes, here the leading 0xFF, the two letters and the terminating
    // zero, while the output shows the decoded text.
    EXPECT_THAT(Last().payload, ElementsAre(0xFF, 'h', 'i', 0x00));

    EXPECT_THAT(Send({2}, chat, 0, "hi", 1), ElementsAre("[chat -> bob] hi"));
    EXPECT_EQ("TextMsg", Last().name);
    EXPECT_THAT(Last().payload, ElementsAre(0x00, 'h', 'i', 0x00, 0x01));

    // The newline inside the text is shown as a backslash and an n, and the one at the end is
    // dropped, so each message takes a single line of output.
    EXPECT_THAT(Send({1}, hint, 0xFF, "two\nlines\n"), ElementsAre("[hint -> alice] two\\nlines"));
}

TEST_F(MessagesTest, RecipientsAreRecordedAsGivenAndDeliveredToClientsOnly)
{
    const int hint = MessageId("HintText");
    // Of the five, only 2 is a connected client: slot 3 is empty, and -1, 0 and 99 are no client
    // slots. The record below keeps all five in the order given.
    EXPECT_THAT(Send({-1, 0, 3, 99, 2}, hint, 0xFF, "x"), ElementsAre("[hint -> bob] x"));
    EXPECT_THAT(Last().recipients, ElementsAre(-1, 0, 3, 99, 2));
    EXPECT_THAT(Send({}, hint, 0xFF, "to nobody"), IsEmpty());
    EXPECT_TRUE(Last().recipients.empty()) << "a message with no recipient is still recorded";
    EXPECT_EQ(2u, server().engine().SentMessages().size());
}

// Messages that bring no text to the client's screen are still recorded, whether the game knows
// their id or not.
TEST_F(MessagesTest, MessagesTheClientDoesNotShow)
{
    const int other = MessageId("SayText");
    ASSERT_GT(other, 0) << "the game registers more messages than the two";
    EXPECT_THAT(Send({1}, other, 0, "ignored"), IsEmpty());
    EXPECT_EQ("SayText", Last().name);

    // An unknown id is reported, but the sender still gets a writer, so its writes and MessageEnd
    // go through as usual. The record has an empty name.
    EXPECT_THAT(Send({1}, -1, 0xFF, "x"), ElementsAre("UserMessageBegin: the game has no user message -1"));
    EXPECT_EQ("", Last().name);
    EXPECT_EQ(-1, Last().id);
}

class UnrecordedMessagesTest : public MessagesTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options = MessagesTest::MakeOptions();
        // Switches off the records of messages and of fired events; delivery to the clients does
        // not depend on them.
        options.keepRecords = false;
        return options;
    }
};

TEST_F(UnrecordedMessagesTest, DeliveredWithoutARecord)
{
    EXPECT_THAT(Send({1}, MessageId("HintText"), 0xFF, "hi"), ElementsAre("[hint -> alice] hi"));
    EXPECT_TRUE(server().engine().SentMessages().empty());
    Exec("event round_start");
    EXPECT_TRUE(server().engine().EventManager().Fired().empty());
    // An event that is not recorded must be freed all the same.
    EXPECT_EQ(0, server().engine().EventManager().LiveCount());
}

TEST_F(MessagesTest, BrokenSequencesAreReported)
{
    IVEngineServer *engine = server().engine().EngineServer();
    // Ending without a beginning leaves one line of output and no record.
    engine->MessageEnd();
    EXPECT_THAT(server().TakeOutput(), ElementsAre("MessageEnd: no user message was begun"));
    EXPECT_TRUE(server().engine().SentMessages().empty());

    const int hint = MessageId("HintText");
    ListFilter filter({1});
    // Left open on purpose. The next UserMessageBegin drops it with a report and starts afresh;
    // that second message has its 0xFF but no text, so the client calls it malformed.
    engine->UserMessageBegin(&filter, hint)->WriteByte(1);
    engine->UserMessageBegin(&filter, hint)->WriteByte(0xFF);
    engine->MessageEnd();
    EXPECT_THAT(server().TakeOutput(), ElementsAre(HasSubstr("was not ended; dropped it"), HasSubstr("malformed")));

    bf_write *writer = engine->UserMessageBegin(&filter, hint);
    writer->WriteByte(0xFF);
    // 1 byte before, 300 letters and a terminating zero make 302 bytes, more than the 255 a
    // message can hold. It is not delivered, but the record keeps the 255 bytes that fitted.
    writer->WriteString(std::string(300, 'a').c_str());
    EXPECT_TRUE(writer->IsOverflowed());
    engine->MessageEnd();
    EXPECT_THAT(server().TakeOutput(), ElementsAre("MessageEnd: user message HintText overflowed its 255 bytes; not delivered"));
    EXPECT_EQ(255u, Last().payload.size());

    // Without a filter there is still a writer to write to. The message has no recipients, so no
    // client decodes it and no complaint about its missing text follows.
    engine->UserMessageBegin(nullptr, hint)->WriteByte(0xFF);
    engine->MessageEnd();
    EXPECT_THAT(server().TakeOutput(), ElementsAre("UserMessageBegin: no recipient filter"));
}
} // namespace
