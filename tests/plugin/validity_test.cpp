// The validity tests on edicts, and the issuer they pick out, with the plug-in linked in.
#include "core/quorvel_plugin.h"
#include "support/fake_networkable.h"
#include "support/linked_plugin_fixture.h"

#include "engine/eiface.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The three clients are connected only when alice is missing, so a server that already has them is
// left as it is. The order of connecting matters: alice, robot and shortid take slots 0, 1 and 2,
// which the issuer test counts on.
class ValidityTest : public LinkedPluginTest
{
protected:
    void SetUp() override
    {
        LinkedPluginTest::SetUp();
        if (server().engine().ClientIndex("alice") == 0)
        {
            Exec("connect alice STEAM_0:1:1234");
            Exec("connect robot BOT");
            Exec("connect shortid 1");
        }
    }

    // A name that is not connected gives index 0, and so the world's edict rather than null.
    edict_t *Player(const char *name) { return server().engine().Edict(server().engine().ClientIndex(name)); }
};

TEST_F(ValidityTest, EntityNeedsAnEdictInUseWithAClassName)
{
    FakeNetworkable prop("prop_physics");
    FakeNetworkable unnamed("");
    IServerUnknown *anyEntity = Player("alice")->GetUnknown();
    struct Case
    {
        const char *description;
        int stateFlags;
        IServerNetworkable *networkable;
        IServerUnknown *unknown;
        bool valid;
    };
    // Apart from "no entity", each invalid row differs from the valid first row in one field, so
    // its refusal can be put down to that field.
    const Case cases[] = {
        {"entity with a class", 0, &prop, anyEntity, true},
        {"free edict with a class", FL_EDICT_FREE, &prop, anyEntity, false},
        {"no entity", 0, nullptr, nullptr, false},
        {"networkable without entity", 0, &prop, nullptr, false},
        {"empty class name", 0, &unnamed, anyEntity, false},
    };
    for (const Case &c : cases)
    {
        edict_t edict{};
        edict.SetEdict(c.unknown, true);
        // Assigned after SetEdict, which sets state flags of its own; the other way round the
        // row's value would be lost.
        edict.m_fStateFlags = c.stateFlags;
        edict.m_NetworkSerialNumber = 1;
        edict.m_pNetworkable = c.networkable;
        EXPECT_EQ(c.valid, g_QuorvelPlugin.IsValidEntity(&edict)) << c.description;
    }
    EXPECT_FALSE(g_QuorvelPlugin.IsValidEntity(nullptr));
    EXPECT_TRUE(g_QuorvelPlugin.IsValidEntity(server().engine().Edict(0))); // the world
}

TEST_F(ValidityTest, PlayerNeedsThePlayerClassAndANetworkId)
{
    EXPECT_TRUE(g_QuorvelPlugin.IsValidPlayer(Player("alice")));
    EXPECT_TRUE(g_QuorvelPlugin.IsValidPlayer(Player("robot")));
    // The network ID "1" is refused although the client is connected, while the bot's "BOT" is
    // accepted.
    EXPECT_FALSE(g_QuorvelPlugin.IsValidPlayer(Player("shortid")));
    EXPECT_FALSE(g_QuorvelPlugin.IsValidPlayer(nullptr));
    EXPECT_FALSE(g_QuorvelPlugin.IsValidPlayer(server().engine().Edict(0)));
    // Edict 0 is the world, so the client in slot n has edict n + 1 and the edict numbered
    // maxClients belongs to the last slot.
    int freeSlot = server().engine().Globals().maxClients; // no client connected there
    EXPECT_FALSE(g_QuorvelPlugin.IsValidPlayer(server().engine().Edict(freeSlot)));
}

TEST_F(ValidityTest, PlayerClassNameIgnoresCase)
{
    edict_t *alice = Player("alice");
    // Alice stays connected after this test, so her own networkable is put back at the end;
    // otherwise her edict would point at a local object that is gone.
    IServerNetworkable *own = alice->m_pNetworkable;
    FakeNetworkable capitalised("Player");
    FakeNetworkable other("player_manager");
    alice->m_pNetworkable = &capitalised;
    EXPECT_TRUE(g_QuorvelPlugin.IsValidPlayer(alice));
    // Begins with "player", so a comparison of the prefix alone would wrongly accept it.
    alice->m_pNetworkable = &other;
    EXPECT_FALSE(g_QuorvelPlugin.IsValidPlayer(alice));
    alice->m_pNetworkable = own;
}

TEST_F(ValidityTest, IssuerIsTheEdictAfterTheAnnouncedSlot)
{
    IServerGameClients *clients = server().engine().GameClients();
    clients->SetCommandClient(0);
    EXPECT_EQ(Player("alice"), ConCmdHelper());
    clients->SetCommandClient(1);
    EXPECT_EQ(Player("robot"), ConCmdHelper());
    clients->SetCommandClient(2); // "shortid": no usable network ID
    EXPECT_EQ(nullptr, ConCmdHelper());
    // One past -1 is edict 0, the world, which is no player and so gives no issuer.
    clients->SetCommandClient(-1); // the server console
    EXPECT_EQ(nullptr, ConCmdHelper());
    clients->SetCommandClient(5); // a free slot
    EXPECT_EQ(nullptr, ConCmdHelper());
}
} // namespace
