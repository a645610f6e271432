// A host that withholds an interface the plug-in needs: Load fails, says which one in the
// error buffer as far as the buffer holds it, and leaves no hook and no command behind.
#include "simulator.h"

#include "engine/icvar.h"
#include "hook_core.h"

#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>

namespace
{
std::unique_ptr<sim::Server> StartWithout(const std::string &withheld)
{
    sim::Options options;
    options.loadPlugins = false;
    options.withheldInterfaces = {withheld};
    auto server = std::make_unique<sim::Server>(options);
    EXPECT_TRUE(server->Start());
    return server;
}

void ExpectNothingLeftBehind(sim::Server &server)
{
    SourceHook::HookInfo hooks[16];
    EXPECT_EQ(0, server.host().Hooks().ListHooks(hooks, 16));
    ICvar *console = server.engine().Cvar();
    EXPECT_EQ(nullptr, console->FindCommandBase("grab_teleport"));
    EXPECT_EQ(nullptr, console->FindCommandBase("quorvel_version"));
}

struct MissingCase
{
    const char *withheld;
    const char *named;
};

TEST(LoadFailureTest, NamesTheMissingInterface)
{
    const MissingCase cases[] = {
        {"ServerGameDLL", "ServerGameDLL006"}, // no version at all
        {"ServerGameDLL006", "ServerGameDLL006"},
        {"VEngineServer021", "VEngineServer021"},
        {"ServerGameEnts001", "ServerGameEnts001"}, // the last one asked for
    };
    for (const MissingCase &c : cases)
    {
        auto server = StartWithout(c.withheld);
        char error[256] = "untouched";
        EXPECT_EQ(-1, server->host().LoadPlugin(sim::DefaultPluginPath(), error, sizeof(error))) << c.withheld;
        EXPECT_EQ(std::string("Could not find interface: ") + c.named, error);
        ExpectNothingLeftBehind(*server);
    }
}

TEST(LoadFailureTest, CutsTheTextToTheBuffer)
{
    auto server = StartWithout("ServerGameEnts001");
    char error[16];
    memset(error, '#', sizeof(error));
    EXPECT_EQ(-1, server->host().LoadPlugin(sim::DefaultPluginPath(), error, 10));
    EXPECT_STREQ("Could not", error);
    EXPECT_EQ(std::string(6, '#'), std::string(error + 10, 6));
    ExpectNothingLeftBehind(*server);
}

TEST(LoadFailureTest, WritesNothingWithoutABuffer)
{
    auto server = StartWithout("ServerGameEnts001");
    char error[16] = "untouched";
    EXPECT_EQ(-1, server->host().LoadPlugin(sim::DefaultPluginPath(), error, 0));
    EXPECT_STREQ("untouched", error);
    EXPECT_EQ(-1, server->host().LoadPlugin(sim::DefaultPluginPath(), nullptr, 0));
    EXPECT_EQ(-1, server->host().LoadPlugin(sim::DefaultPluginPath(), nullptr, 64));
    ExpectNothingLeftBehind(*server);
}
} // namespace
