// A host that withholds an interface the plug-in needs: Load fails, says which one in the
// error buffer as far as the buffer holds it, and leaves no hook and no command behind. The
// server runs on without the plug-in.
#include "simulator.h"

#include "engine/icvar.h"
#include "hook_core.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::Contains;
using ::testing::ElementsAre;

namespace
{
std::unique_ptr<sim::Server> StartWithout(const std::string &withheld, bool loadPlugin)
{
    sim::Options options;
    options.pluginPath = sim::DefaultPluginPath();
    options.loadPlugins = loadPlugin;
    options.withheldInterfaces = {withheld};
    auto server = std::make_unique<sim::Server>(options);
    EXPECT_TRUE(server->Start()) << ::testing::PrintToString(server->TakeOutput());
    return server;
}

// No hook, no console object of the plug-in; the game and the engine still answer a player.
void ExpectRunningWithoutThePlugin(sim::Server &server, const std::string &what)
{
    SourceHook::HookInfo hooks[16];
    const int placed = server.host().Hooks().ListHooks(hooks, 16);
    for (int i = 0; i < placed; ++i)
        EXPECT_EQ(sim::ISimHost::kHostPluginId, hooks[i].plugin) << what << ": only the host's own hooks";
    sim::ConsoleRegistry *console = server.engine().Cvar();
    EXPECT_EQ(nullptr, console->Find("grab_teleport")) << what;
    EXPECT_EQ(nullptr, console->Find("quorvel_version")) << what;

    server.TakeOutput();
    EXPECT_TRUE(server.Execute("connect alice STEAM_0:1:1111")) << what;
    server.Execute("as alice grab_help");
    EXPECT_THAT(server.TakeOutput(), ElementsAre("[console -> alice] Unknown command \"grab_help\"")) << what;
    EXPECT_TRUE(server.Execute("map dm_quorvel")) << what;
    EXPECT_TRUE(server.Running()) << what;
}

TEST(LoadFailureTest, NamesEachMissingInterfaceOnTheServerConsole)
{
    struct Case
    {
        const char *withheld;
        const char *named;
    };
    // In the order Load asks for them; each stops the load where it is asked for.
    const Case cases[] = {
        {"ServerGameDLL006", "ServerGameDLL006"},
        {"ServerGameDLL", "ServerGameDLL006"}, // no version at all, not even an earlier one
        {"VEngineServer021", "VEngineServer021"},
        {"ServerGameClients", "ServerGameClients003"},
        {"GAMEEVENTSMANAGER002", "GAMEEVENTSMANAGER002"},
        {"EngineTraceServer003", "EngineTraceServer003"},
        {"PlayerInfoManager", "PlayerInfoManager002"},
        {"VEngineServerStringTable001", "VEngineServerStringTable001"},
        {"VFileSystem017", "VFileSystem017"},
        {"VEngineCvar003", "VEngineCvar003"},
        {"IEngineSoundServer003", "IEngineSoundServer003"},
        {"ServerGameEnts001", "ServerGameEnts001"},
    };
    for (const Case &c : cases)
    {
        auto server = StartWithout(c.withheld, true);
        EXPECT_THAT(server->TakeOutput(), Contains("[META] Failed to load " + sim::DefaultPluginPath() +
                                                   ": Could not find interface: " + c.named))
            << c.withheld;
        ExpectRunningWithoutThePlugin(*server, c.withheld);
    }
}

TEST(LoadFailureTest, WritesTheTextOnlyAsFarAsTheBufferHoldsIt)
{
    struct Case
    {
        const char *what;
        bool buffer;      // false: a null buffer
        size_t size;      // as the host gives it
        const char *text; // what the buffer holds afterwards
    };
    static const char kUntouched[] = "################################################################";
    const Case cases[] = {
        {"room to spare", true, 64, "Could not find interface: ServerGameEnts001"},
        {"exactly the text and its terminator", true, 44, "Could not find interface: ServerGameEnts001"},
        {"one short", true, 43, "Could not find interface: ServerGameEnts00"},
        {"ten characters", true, 10, "Could not"},
        {"one character: the terminator alone", true, 1, ""},
        {"size zero", true, 0, kUntouched},
        {"no buffer", false, 0, nullptr},
        {"no buffer, a size given", false, 64, nullptr},
    };
    for (const Case &c : cases)
    {
        auto server = StartWithout("ServerGameEnts001", false);
        char error[sizeof kUntouched];
        strcpy(error, kUntouched);
        EXPECT_EQ(-1, server->host().LoadPlugin(sim::DefaultPluginPath(), c.buffer ? error : nullptr, c.size))
            << c.what;
        if (c.text)
        {
            EXPECT_STREQ(c.text, error) << c.what;
            EXPECT_EQ(std::string(kUntouched + c.size), std::string(error + c.size))
                << c.what << ": written past the size given";
        }
        ExpectRunningWithoutThePlugin(*server, c.what);
    }
}
} // namespace
