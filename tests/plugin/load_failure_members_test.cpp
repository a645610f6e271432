// A failed load keeps the interfaces it obtained before the missing one. The plug-in is
// linked into this program, so its members can be read.
#include "core/quorvel_plugin.h"
#include "simulator.h"

#include <gtest/gtest.h>

#include <vector>

PLATFORM_EXPORT void *CreateInterface(const char *name, int *returnCode);

namespace
{
// In the order Load asks for them.
std::vector<const void *> Members()
{
    const QuorvelPlugin &p = g_QuorvelPlugin;
    return {p.serverGameDll, p.engine,       p.serverGameClients, p.gameEventManager,
            p.engineTrace,   p.playerInfoManager, p.stringTables, p.fileSystem,
            p.cvar,          p.engineSound,  p.serverGameEnts};
}

class LoadFailureMembersTest : public ::testing::Test
{
protected:
    void SetUp() override { g_QuorvelPlugin = QuorvelPlugin(); }

    bool LoadWithout(const char *withheld)
    {
        sim::Options options;
        options.loadPlugins = false;
        options.withheldInterfaces = {withheld};
        server = std::make_unique<sim::Server>(options);
        EXPECT_TRUE(server->Start());
        return server->host().LoadPluginFactory(CreateInterface, "quorvel", nullptr, 0) != -1;
    }

    std::unique_ptr<sim::Server> server;
};

TEST_F(LoadFailureMembersTest, KeepsTheTenInterfacesBeforeTheLastOne)
{
    EXPECT_FALSE(LoadWithout("ServerGameEnts001"));
    std::vector<const void *> members = Members();
    for (size_t i = 0; i < 10; ++i)
        EXPECT_NE(nullptr, members[i]) << "member " << i;
    EXPECT_EQ(nullptr, g_QuorvelPlugin.serverGameEnts);
    EXPECT_EQ(server->engine().EngineServer(), g_QuorvelPlugin.engine);
    EXPECT_EQ(server->engine().GameDll(), g_QuorvelPlugin.serverGameDll);
}

TEST_F(LoadFailureMembersTest, StopsAtTheFirstMissingInterface)
{
    EXPECT_FALSE(LoadWithout("GAMEEVENTSMANAGER002"));
    std::vector<const void *> members = Members();
    for (size_t i = 0; i < members.size(); ++i)
        EXPECT_EQ(i < 3, members[i] != nullptr) << "member " << i;
}
} // namespace
