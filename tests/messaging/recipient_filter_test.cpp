// Who a filter admits, on the simulated server's real clients.
#include "messaging_fixture.h"

#include "common/table_call.h"

namespace
{
using Filter = MessagingTest;

// The bot check is an exact, case-sensitive match on the whole network ID: "bot" and "BOT7" are
// admitted, "BOT" is not. An empty ID is refused as well.
TEST_F(Filter, AdmitsConnectedPlayersUnlessExactlyBotOrWithoutId)
{
    struct Case
    {
        const char *networkId; // as typed at the console
        bool admitted;
    };
    const Case cases[] = {
        {"STEAM_0:1:1234", true}, {"BOT", false}, {"bot", true}, {"BOT7", true}, {"\"\"", false},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.networkId);
        const int index = Connect("Probe", c.networkId);
        // A failed connect must stop the test here, or the refusals expected below could pass
        // without a client being there.
        ASSERT_NE(0, index);
        MRecipientFilter filter;
        EXPECT_EQ(c.admitted, Add(filter, index));
        EXPECT_EQ(c.admitted ? std::vector<int>{index} : std::vector<int>{}, Recipients(filter));
        // The next case reuses the name, so this client has to leave first.
        Disconnect("Probe");
    }
}

TEST_F(Filter, RefusesEdictsWithoutAConnectedPlayer)
{
    // Nobody is connected, so the last client slot is free.
    const int freeSlot = server().engine().Globals().maxClients;
    ASSERT_TRUE(server().engine().Edict(freeSlot)->IsFree());
    int propIndex = 0;
    // Takes the first entity past the client slots that is in use and has a server object behind
    // it, so that its refusal cannot be put down to an empty edict.
    for (int i = freeSlot + 1; i < MAX_EDICTS && !propIndex; ++i)
        if (edict_t *edict = server().engine().Edict(i); edict && !edict->IsFree() && edict->GetUnknown())
            propIndex = i;
    ASSERT_NE(0, propIndex) << "the map has entities beyond the client slots";

    MRecipientFilter filter;
    // A free slot, index 0, an entity that is no player, and one index past each end of the edict
    // range.
    for (int index : {freeSlot, 0, propIndex, MAX_EDICTS, -1})
    {
        SCOPED_TRACE(index);
        EXPECT_FALSE(Add(filter, index));
    }
    EXPECT_EQ(0, filter.GetRecipientCount());
}

// Entries keep the order of adding and the same player may appear twice. An index outside the
// entries gives -1, which covers 0 on an empty filter and 3 on one of three entries.
TEST_F(Filter, KeepsDuplicatesAndAnswersOnlyInsideItsEntries)
{
    const int alice = Connect("Alice", "STEAM_0:1:1001");
    const int bob = Connect("Bob", "STEAM_0:1:1002");
    MRecipientFilter filter;
    EXPECT_EQ(-1, filter.GetRecipientIndex(0));

    ASSERT_TRUE(Add(filter, bob));
    ASSERT_TRUE(Add(filter, alice));
    ASSERT_TRUE(Add(filter, bob));
    EXPECT_EQ((std::vector<int>{bob, alice, bob}), Recipients(filter));
    EXPECT_EQ(bob, filter.GetRecipientIndex(0));
    EXPECT_EQ(-1, filter.GetRecipientIndex(-1));
    EXPECT_EQ(-1, filter.GetRecipientIndex(filter.GetRecipientCount()));
}

// The engine reads a filter at the slots of its own compiler's layout: after one destructor
// entry on Windows, after two on Linux. The numbers are written here, apart from the headers.
TEST_F(Filter, AnswersAtTheSlotsTheEngineReads)
{
#if defined(_WIN32)
    const int isReliable = 1, isInitMessage = 2, getRecipientCount = 3, getRecipientIndex = 4;
#else
    // Slots count from 0, so two destructor entries take 0 and 1 and the first query sits at 2.
    const int isReliable = 2, isInitMessage = 3, getRecipientCount = 4, getRecipientIndex = 5;
#endif
    const int alice = Connect("Alice", "STEAM_0:1:1001");
    MRecipientFilter filter;
    ASSERT_TRUE(Add(filter, alice));
    // With Alice added twice, entry 1 is valid and entry 2 is the first outside, so the calls
    // below also show that the argument arrives.
    ASSERT_TRUE(Add(filter, alice));
    EXPECT_FALSE(sim::TableCall<bool()>::Call(&filter, isReliable));
    EXPECT_FALSE(sim::TableCall<bool()>::Call(&filter, isInitMessage));
    EXPECT_EQ(2, sim::TableCall<int()>::Call(&filter, getRecipientCount));
    EXPECT_EQ(alice, sim::TableCall<int(int)>::Call(&filter, getRecipientIndex, 1));
    EXPECT_EQ(-1, sim::TableCall<int(int)>::Call(&filter, getRecipientIndex, 2));
}

#if QUORVEL_LINUX_ONLY
TEST_F(Filter, AllPlayersAreTheHumansInSlotOrderAfterEmptying)
{
    ASSERT_EQ(8, server().engine().Globals().maxClients);
    for (const char *name : {"P1", "P2", "P3", "P4", "P5"})
        Connect(name, std::string("STEAM_0:0:") + name);
    // Leaves P2 in slot 2 and P5 in slot 5; the gaps do not move them. With the bot in slot 1, the
    // walk meets a bot, humans and free slots.
    for (const char *name : {"P1", "P3", "P4"})
        Disconnect(name);
    ASSERT_EQ(2, server().engine().ClientIndex("P2"));
    ASSERT_EQ(5, server().engine().ClientIndex("P5"));
    Connect("Bot1", "BOT"); // takes slot 1

    IVEngineServer *engine = server().engine().EngineServer();
    IPlayerInfoManager *players = server().engine().PlayerInfoManager();
    MRecipientFilter filter;
    // Without emptying first, this entry would stay in front and give 5, 2, 5.
    ASSERT_TRUE(Add(filter, 5));
    filter.AddAllPlayers(engine, players, 8);
    EXPECT_EQ((std::vector<int>{2, 5}), Recipients(filter));

    // With no slots to walk the old entries still go, which leaves the filter empty.
    filter.AddAllPlayers(engine, players, 0);
    EXPECT_EQ(std::vector<int>{}, Recipients(filter));
}
#endif
} // namespace
