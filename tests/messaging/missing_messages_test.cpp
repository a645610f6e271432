// A game that lacks the user messages the plug-in sends: the plug-in still works, the
// players just see nothing in the hint box. Through the real binary, a server per case.
#include "support/configuration_text.h"
#include "support/test_game_dir.h"

#include "common/sim_game.h"
#include "simulator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace
{
const char kDrumEdict[] = "11"; // the built-in map's drum, straight ahead of (0 0 0)

bool DrumFloats(sim::Server &server)
{
    SimEntityInfo drum;
    const bool described = server.engine().Game()->DescribeEntity(server.engine().Edict(11), &drum);
    return described && drum.hasPhysics && !drum.physicsGravity;
}

TEST(MissingMessagesTest, WithoutTheHintMessageGrabsStillWorkSilently)
{
    struct Case
    {
        const char *what;
        std::vector<std::string> withdrawn;
        bool hints;
    };
    const Case cases[] = {
        {"every message there", {}, true},
        {"no HintText", {"HintText"}, false},
        {"no TextMsg: the hint box does not need it", {"TextMsg"}, true},
        {"neither", {"HintText", "TextMsg"}, false},
    };
    int n = 0;
    for (const Case &c : cases)
    {
        TestGameDir dir("missing_messages_" + std::to_string(n++));
        dir.Write("addons/quorvel/quorvel_config.txt", UsersFile("\"STEAM_0:1:1\" \"a\"\n"));
        sim::Options options;
        options.gameDir = dir.Path();
        options.pluginPath = sim::DefaultPluginPath();
        options.withdrawnUserMessages = c.withdrawn;
        sim::Server server(options);
        ASSERT_TRUE(server.Start()) << c.what << ": " << ::testing::PrintToString(server.TakeOutput());
        server.Exec("connect alice STEAM_0:1:1");
        server.Exec("connect guest STEAM_0:1:2");
        server.Exec("pos alice 0 0 0 0 0");
        server.TakeOutput();

        server.Exec("as alice +grab");
        const std::vector<std::string> grabbed = server.TakeOutput();
        EXPECT_TRUE(DrumFloats(server)) << c.what << ": held whether or not the hint reached the player";
        server.Exec("as alice -grab");
        const std::vector<std::string> released = server.TakeOutput();
        EXPECT_FALSE(DrumFloats(server)) << c.what;
        if (c.hints)
        {
            EXPECT_THAT(grabbed, ElementsAre(std::string("[hint -> alice] You grabbed onto prop id ") + kDrumEdict))
                << c.what;
            EXPECT_THAT(released, ElementsAre("[hint -> alice] You have released your grabbed item")) << c.what;
        }
        else
        {
            EXPECT_THAT(grabbed, IsEmpty()) << c.what;
            EXPECT_THAT(released, IsEmpty()) << c.what;
        }

        // Console lines need no user message; the server runs on across a map change.
        server.Exec("map dm_quorvel");
        server.Exec("run 0.03"); // alice and guest are back in
        server.TakeOutput();
        server.Exec("as guest grab_help");
        EXPECT_THAT(server.TakeOutput(),
                    ElementsAreArray({"[console -> guest] You do not have access to that command."}))
            << c.what;
    }
}
} // namespace
