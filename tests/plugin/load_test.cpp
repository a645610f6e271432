// The plug-in binary as the host sees it: its entry point, its descriptive texts, the hooks
// and console objects its load leaves behind, and what Unload and Pause do.
#include "plugin_lookup.h"
#include "support/sim_fixture.h"

#include "engine/eiface.h"
#include "engine/igameevents.h"
#include "hook_core.h"
#include "sourcehook/sourcehook.h"
#include "tier1/convar.h"

#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace
{
const char kRefusal[] = "You do not have access to that command.";

// The flag bits an object answers to, one by one.
int FlagsOf(const ConCommandBase *object)
{
    int flags = 0;
    for (int bit = 0; bit < 31; ++bit)
        if (object->IsBitSet(1 << bit))
            flags |= 1 << bit;
    return flags;
}

TEST(CreateInterfaceTest, AnswersTheExactNameOnlyAndNeverWritesTheReturnCode)
{
    sim::Library library;
    ASSERT_TRUE(library.Open(sim::DefaultPluginPath())) << library.Error();
    auto createInterface = reinterpret_cast<CreateInterfaceFn>(library.Symbol("CreateInterface"));
    ASSERT_NE(nullptr, createInterface);

    int returnCode = 12345;
    auto *plugin = static_cast<ISmmPlugin *>(createInterface("ISmmPlugin", &returnCode));
    ASSERT_NE(nullptr, plugin);
    EXPECT_EQ(12345, returnCode);
    EXPECT_EQ(9, plugin->GetApiVersion());
    EXPECT_EQ(plugin, createInterface("ISmmPlugin", nullptr));

    const char *refused[] = {"ISmmPlugin001", "ISmmPluginX", "ismmplugin", "ISmmPlugi", "", nullptr};
    for (const char *name : refused)
    {
        EXPECT_EQ(nullptr, createInterface(name, &returnCode)) << (name ? name : "(null)");
        EXPECT_EQ(12345, returnCode);
    }
}

class PluginLoadTest : public SimServerTest
{
protected:
    void SetUp() override
    {
        SimServerTest::SetUp();
        id = QuorvelPluginId(server().host());
        ASSERT_NE(-1, id);
        plugin = server().host().Plugin(id);
    }

    std::vector<SourceHook::HookInfo> OurHooks()
    {
        SourceHook::HookInfo all[64];
        int count = server().host().Hooks().ListHooks(all, 64);
        std::vector<SourceHook::HookInfo> ours;
        for (int i = 0; i < count; ++i)
        {
            if (all[i].plugin == id)
                ours.push_back(all[i]);
        }
        return ours;
    }

    int id = -1;
    ISmmPlugin *plugin = nullptr;
};

TEST_F(PluginLoadTest, DescribesItself)
{
    EXPECT_STREQ("Quorvel Plugin", plugin->GetName());
    EXPECT_STREQ(plugin->GetName(), plugin->GetDescription());
    EXPECT_STREQ("1.2.0", plugin->GetVersion());
    EXPECT_STREQ("QUORVEL", plugin->GetLogTag());
    EXPECT_TRUE(std::regex_match(plugin->GetDate(), std::regex("[A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4}")))
        << plugin->GetDate();
    EXPECT_STRNE("", plugin->GetAuthor());
    EXPECT_STRNE("", plugin->GetURL());
    EXPECT_STREQ("zlib", plugin->GetLicense());
    EXPECT_TRUE(plugin->QueryRunning(nullptr, 0));
}

TEST_F(PluginLoadTest, OffersTheNineteenConsoleObjectsNewestFirst)
{
    const char *expected[] = {
        "quorvel_reload", "grab_teleport", "grab_testspawn", "grab_deleteall", "grab_delete",  "grab_spawnlist",
        "grab_spawn",     "-physcannon",   "+physcannon",    "grab_unfreeze",  "grab_freeze",  "grab_help",
        "grab_shoot",     "grab_reverse",  "grab_forward",   "grab_toggle",    "-grab",        "+grab",
        "quorvel_version",
    };
    sim::ISimHost &host = server().host();
    ASSERT_EQ(19, host.RegisteredCount(id));
    for (int i = 0; i < 19; ++i)
    {
        ConCommandBase *object = host.Registered(id, i);
        EXPECT_STREQ(expected[i], object->GetName()) << "object " << i;
        EXPECT_EQ(i < 18, object->IsCommand()) << expected[i];
        EXPECT_EQ(i < 18 ? 4 : 8512, FlagsOf(object)) << expected[i];
    }
    auto *version = static_cast<ConVar *>(host.Registered(id, 18));
    EXPECT_STREQ("1.2.0", version->GetString());
    EXPECT_STREQ("Quorvel Plugin Version", version->GetHelpText());
}

TEST_F(PluginLoadTest, PlacesItsNineHooksInOrder)
{
    sim::Engine &engine = server().engine();
    struct Expected
    {
        void *iface;
        int slot;
        bool post;
    };
    const Expected expected[] = {
        {engine.GameDll(), SourceHook::SlotOf(&IServerGameDLL::GameFrame), true},
        {engine.GameDll(), SourceHook::SlotOf(&IServerGameDLL::LevelInit), false},
        {engine.GameDll(), SourceHook::SlotOf(&IServerGameDLL::LevelShutdown), false},
        {engine.GameEvents(), SourceHook::SlotOf(&IGameEventManager2::FireEvent), false},
        {engine.GameClients(), SourceHook::SlotOf(&IServerGameClients::SetCommandClient), true},
        {engine.GameClients(), SourceHook::SlotOf(&IServerGameClients::ClientPutInServer), true},
        {engine.GameDll(), SourceHook::SlotOf(&IServerGameDLL::ServerActivate), true},
        {engine.EngineServer(), SourceHook::SlotOf(&IVEngineServer::GetMapEntitiesString), true},
        {engine.GameClients(), SourceHook::SlotOf(&IServerGameClients::ClientDisconnect), false},
    };
    std::vector<SourceHook::HookInfo> hooks = OurHooks();
    ASSERT_EQ(std::size(expected), hooks.size());
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_EQ(expected[i].iface, hooks[i].iface) << "hook " << i;
        EXPECT_EQ(expected[i].slot, hooks[i].slot) << "hook " << i;
        EXPECT_EQ(expected[i].post, hooks[i].post) << "hook " << i;
    }
}

// Unload takes off every hook itself; afterwards the game's own SetCommandClient runs alone,
// so the plug-in no longer learns who issues a command and still answers the last issuer.
TEST_F(PluginLoadTest, UnloadRemovesEveryHookItself)
{
    Exec("connect alice STEAM_0:1:1111");
    Exec("connect bob STEAM_0:1:2222");
    EXPECT_EQ(std::vector<std::string>{std::string("[console -> bob] ") + kRefusal}, Exec("as bob grab_help"));

    EXPECT_TRUE(plugin->Unload(nullptr, 0));
    EXPECT_EQ(0, server().host().Hooks().CountHooks(id));
    EXPECT_EQ(std::vector<std::string>{std::string("[console -> bob] ") + kRefusal}, Exec("as alice grab_help"));
}

TEST_F(PluginLoadTest, LeavesTheHostNothingToTakeBackAtUnload)
{
    Exec("connect alice STEAM_0:1:1111");
    // Only the host's own report: no warning that it had hooks to take back.
    EXPECT_EQ(std::vector<std::string>{"Plugin " + std::to_string(id) + " unloaded."},
              Exec("meta unload " + std::to_string(id)));
    EXPECT_EQ(nullptr, server().host().Plugin(id));
    EXPECT_EQ(std::vector<std::string>{"[console -> alice] Unknown command \"grab_help\""}, Exec("as alice grab_help"));
}

// Paused by the host, its hooks are passed over: the command client is not learnt, and so
// the plug-in answers no command, whoever types it, until it is unpaused.
TEST_F(PluginLoadTest, AnswersNoCommandWhilePaused)
{
    Exec("connect alice STEAM_0:1:1111");
    Exec("connect bob STEAM_0:1:2222");
    EXPECT_EQ(std::vector<std::string>{std::string("[console -> bob] ") + kRefusal}, Exec("as bob grab_shoot"));
    EXPECT_EQ(std::vector<std::string>{"Plugin " + std::to_string(id) + " paused."},
              Exec("meta pause " + std::to_string(id)));
    EXPECT_EQ(9u, OurHooks().size()) << "the hooks stay placed";
    EXPECT_TRUE(Exec("as alice grab_shoot").empty()) << "not answered as bob, the last issuer it saw";
    EXPECT_TRUE(Exec("as bob grab_help").empty());
    EXPECT_EQ(std::vector<std::string>{"Plugin " + std::to_string(id) + " unpaused."},
              Exec("meta unpause " + std::to_string(id)));
    EXPECT_EQ(std::vector<std::string>{std::string("[console -> alice] ") + kRefusal}, Exec("as alice grab_shoot"));
}
} // namespace
