// The validity tests on edicts, and the issuer they pick out, with the plug-in linked in.
#include "core/quorvel_plugin.h"
#include "support/linked_plugin_fixture.h"

#include "engine/eiface.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A networkable part that reports a chosen class name.
class NamedNetworkable : public IServerNetworkable
{
public:
    explicit NamedNetworkable(const char *className) : className_(className) {}
    IHandleEntity *GetEntityHandle() override { return nullptr; }
    edict_t *GetEdict() const override { return nullptr; }
    const char *GetClassName() const override { return className_; }

private:
    const char *className_;
};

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

    edict_t *Player(const char *name) { return server().engine().Edict(server().engine().ClientIndex(name)); }
};

TEST_F(ValidityTest, EntityNeedsAnEdictInUseWithAClassName)
{
    NamedNetworkable prop("prop_physics");
    NamedNetworkable unnamed("");
    IServerUnknown *anyEntity = Player("alice")->GetUnknown();
    struct Case
    {
        const char *description;
        edict_t edict;
        bool valid;
    };
    const Case cases[] = {
        {"entity with a class", {0, 1, &prop, anyEntity}, true},
        {"free edict with a class", {FL_EDICT_FREE, 1, &prop, anyEntity}, false},
        {"no entity", {0, 1, nullptr, nullptr}, false},
        {"networkable without entity", {0, 1, &prop, nullptr}, false},
        {"empty class name", {0, 1, &unnamed, anyEntity}, false},
    };
    for (const Case &c : cases)
    {
        edict_t edict = c.edict;
        EXPECT_EQ(c.valid, g_QuorvelPlugin.IsValidEntity(&edict)) << c.description;
    }
    EXPECT_FALSE(g_QuorvelPlugin.IsValidEntity(nullptr));
    EXPECT_TRUE(g_QuorvelPlugin.IsValidEntity(server().engine().Edict(0))); // the world
}

TEST_F(ValidityTest, PlayerNeedsThePlayerClassAndANetworkId)
{
    EXPECT_TRUE(g_QuorvelPlugin.IsValidPlayer(Player("alice")));
    EXPECT_TRUE(g_QuorvelPlugin.IsValidPlayer(Player("robot")));
    EXPECT_FALSE(g_QuorvelPlugin.IsValidPlayer(Player("shortid")));
    EXPECT_FALSE(g_QuorvelPlugin.IsValidPlayer(nullptr));
    EXPECT_FALSE(g_QuorvelPlugin.IsValidPlayer(server().engine().Edict(0)));
    int freeSlot = server().engine().Globals().maxClients; // no client connected there
    EXPECT_FALSE(g_QuorvelPlugin.IsValidPlayer(server().engine().Edict(freeSlot)));
}

TEST_F(ValidityTest, PlayerClassNameIgnoresCase)
{
    edict_t *alice = Player("alice");
    IServerNetworkable *own = alice->networkable;
    NamedNetworkable capitalised("Player");
    NamedNetworkable other("player_manager");
    alice->networkable = &capitalised;
    EXPECT_TRUE(g_QuorvelPlugin.IsValidPlayer(alice));
    alice->networkable = &other;
    EXPECT_FALSE(g_QuorvelPlugin.IsValidPlayer(alice));
    alice->networkable = own;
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
    clients->SetCommandClient(-1); // the server console
    EXPECT_EQ(nullptr, ConCmdHelper());
    clients->SetCommandClient(5); // a free slot
    EXPECT_EQ(nullptr, ConCmdHelper());
}
} // namespace
