// Reports of the SDK code compiled into the plug-in (the configuration reader's faults) reach
// the server console while the plug-in is loaded, and only then.
#include "plugin_lookup.h"
#include "support/linked_plugin_fixture.h"

#include "tier0/dbg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
class ConsoleRouteTest : public LinkedPluginTest
{
};

TEST_F(ConsoleRouteTest, SdkReportsGoToTheServerConsoleWhileLoaded)
{
    Warning("KeyValues: %s, line %d: a fault\n", "cfg.txt", 3);
    EXPECT_THAT(server().TakeOutput(), ::testing::ElementsAre("KeyValues: cfg.txt, line 3: a fault"));

    const int id = QuorvelPluginId(server().host());
    ASSERT_NE(-1, id);
    ISmmPlugin *plugin = server().host().Plugin(id);
    ASSERT_TRUE(plugin->Unload(nullptr, 0));
    Warning("after unload\n");
    EXPECT_THAT(server().TakeOutput(), ::testing::IsEmpty());
}
} // namespace
