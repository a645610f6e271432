// The plug-in paused by the host (`meta pause`): the host passes over its hooks, not its
// commands, so the plug-in lets every grab go when it is paused and its commands do nothing
// and print nothing until it is unpaused; then everything works again.
#include <gmock/gmock.h>

#include "grab_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace
{
const char kUnreadable[] = "[QUORVEL] Could not load quorvel_config.txt";

class PausedPluginTest : public GrabTest
{
protected:
    std::string Id() { return std::to_string(server().host().PluginIds().at(0)); }
};

TEST_F(PausedPluginTest, AHeldPropIsLetGoAndCommandsAreSilentUntilUnpaused)
{
    Join("alice");
    Join("guest");
    Exec(std::string("pos alice") + kFacingTheDrum);
    Exec("as alice +grab");
    Exec("run 1");
    ASSERT_GT(Describe(drum).origin.z, 30.0f) << "held up in front of alice";

    const std::vector<std::string> paused = Exec("meta pause " + Id());
    EXPECT_THAT(paused, Contains("Plugin " + Id() + " paused."));
    EXPECT_THAT(Received(paused, "hint", "alice"), ElementsAre("You have released your grabbed item"));
    Exec("run 2");
    EXPECT_LT(Describe(drum).origin.z, 1.0f) << "let go, it falls to the floor";

    for (const char *line : {"as alice +grab", "as alice grab_help", "as guest grab_help", "as alice -grab"})
        EXPECT_THAT(Exec(line), IsEmpty()) << line;
    Exec("as alice +grab");
    Exec("run 2");
    EXPECT_LT(Describe(drum).origin.z, 1.0f) << "no grab began, no frame update lifts it";

    EXPECT_THAT(Exec("meta unpause " + Id()), Contains("Plugin " + Id() + " unpaused."));
    EXPECT_THAT(Exec("as guest grab_help"), ElementsAre("[console -> guest] You do not have access to that command."));
    Exec("pos alice -380.7 0 0 5 0"); // down at the drum on the floor
    EXPECT_THAT(Received(Exec("as alice +grab"), "hint", "alice"),
                ElementsAre("You grabbed onto prop id " + std::to_string(drum)));
    Exec(std::string("pos alice") + kFacingTheDrum);
    Exec("run 2");
    EXPECT_GT(Describe(drum).origin.z, 20.0f) << "the frame update lifts it to the view again";
}

TEST_F(PausedPluginTest, NoConfigurationIsReadAtAMapStartWhilePaused)
{
    Exec("meta pause " + Id());
    game_.Remove("addons/quorvel/quorvel_config.txt");
    EXPECT_THAT(Exec("map grab_test"), Not(Contains(kUnreadable))) << "the map start's hook was passed over";
    // A map may have started unseen: the configuration is read at once.
    EXPECT_THAT(Exec("meta unpause " + Id()), Contains(kUnreadable));
    EXPECT_THAT(Exec("map grab_test"), Contains(kUnreadable));
}

} // namespace
