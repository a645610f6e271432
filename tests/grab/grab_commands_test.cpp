// The grab commands beyond +grab / -grab: their letters, the toggle, the freeze pair, the
// physcannon pair and the usage text.
#include <gmock/gmock.h>

#include "grab_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace
{
using GrabCommandsTest = GrabTest;

// The comparisons take this as a whole console line, so a refusal with even one extra line fails
// them.
const char *const kRefusal = "You do not have access to that command.";

// The letters come from the roster: alice has only c, erin bcd, gina bce and dave a. So erin may
// throw but not freeze, gina the reverse, dave both, and alice neither, while moving and toggling
// ask for none of these letters. A command that is allowed prints nothing to the console, which is
// how the two outcomes are told apart.
TEST_F(GrabCommandsTest, ThrowingNeedsAOrDAndFreezingAOrE)
{
    Join("alice");
    Join("erin");
    Join("gina");
    Join("dave");
    struct Case
    {
        const char *who;
        const char *command;
        bool refused;
    } cases[] = {
        {"alice", "grab_shoot", true},     {"erin", "grab_shoot", false},   {"dave", "grab_shoot", false},
        {"alice", "+physcannon", true},    {"erin", "+physcannon", false},  {"alice", "-physcannon", true},
        {"erin", "-physcannon", false},    {"alice", "grab_freeze", true},  {"gina", "grab_freeze", false},
        {"dave", "grab_freeze", false},    {"erin", "grab_unfreeze", true}, {"gina", "grab_unfreeze", false},
        {"alice", "grab_forward", false},  {"alice", "grab_reverse", false}, {"alice", "grab_toggle", false},
    };
    for (const Case &c : cases)
    {
        // The view is reset before each command because an allowed +physcannon or grab_toggle
        // would otherwise seize the drum, and a hold would carry over into the later cases.
        Exec(std::string("pos ") + c.who + " 0 0 0 -60 0"); // at the sky: nothing to seize
        const std::vector<std::string> console = Received(Exec(std::string("as ") + c.who + " " + c.command), "console", c.who);
        if (c.refused)
            EXPECT_THAT(console, ElementsAre(kRefusal)) << c.who << " " << c.command;
        else
            EXPECT_THAT(console, IsEmpty()) << c.who << " " << c.command;
    }
}

// The alignment flag is followed through its whole life: ignored when given with a release, not
// set by 2, kept through an attempt that seizes nothing, used by a plain +grab, and cleared by the
// release.
TEST_F(GrabCommandsTest, ToggleHoldsOrReleasesAndOneAlignsTheNextGrab)
{
    Join("alice");
    Exec(std::string("pos alice") + kFacingTheDrum);
    EXPECT_THAT(Received(Exec("as alice grab_toggle"), "hint", "alice"),
                ElementsAre("You grabbed onto prop id " + std::to_string(drum)));
    EXPECT_THAT(Received(Exec("as alice grab_toggle 1"), "hint", "alice"),
                ElementsAre("You have released your grabbed item"));

    // A small turn shows whether the drum is turned with the view.
    Exec("as alice grab_toggle 2");
    // The yaw goes from 0 to 1 degree. An aligned drum would follow to (0 1 0), while this one
    // must stay at zero.
    Exec("pos alice -380.7 0 0 0 1");
    Exec("run 0.3");
    EXPECT_EQ(Describe(drum).angles, QAngle()) << "2 is not 1, and the 1 given while holding was not read";
    Exec("as alice grab_toggle");

    // 1 at nothing: no grab, but the next one is aligned, until a release.
    Exec("pos alice -380.7 0 0 -60 0");
    EXPECT_THAT(Received(Exec("as alice grab_toggle 1"), "hint", "alice"), IsEmpty());
    Exec(std::string("pos alice") + kFacingTheDrum);
    // +grab carries no argument here, so the turn seen below can only come from the 1 kept from
    // the earlier toggle.
    Exec("as alice +grab");
    Exec("pos alice -380.7 0 0 0 1");
    Exec("run 0.3");
    EXPECT_EQ(Describe(drum).angles, QAngle(0, 1, 0));
    Exec("as alice -grab");
    Exec("pos alice -380.7 0 0 -5 0"); // at the drum, which now hangs higher
    // The hint proves that the drum is held again. Without it the last angle check would also pass
    // for a drum nobody holds.
    EXPECT_THAT(Received(Exec("as alice +grab"), "hint", "alice"),
                ElementsAre("You grabbed onto prop id " + std::to_string(drum)));
    // The drum still has yaw 1 from the aligned grab, so a view yaw of 3 separates the outcomes: 1
    // means the flag is gone, 3 would mean it survived.
    Exec("pos alice -380.7 0 0 -5 3");
    Exec("run 0.3");
    EXPECT_EQ(Describe(drum).angles, QAngle(0, 1, 0)) << "the release ended the alignment";
}

// The freeze pair works on the recorded target, which outlives the grab itself. Recording a new
// target replaces the old one, even when the new one is a player that the pair leaves alone.
TEST_F(GrabCommandsTest, FreezingPinsTheLastGrabbedPropEvenAfterItsRelease)
{
    Join("gina");
    Exec(std::string("pos gina") + kFacingTheDrum);
    Exec("as gina +grab");
    Exec("run 0.15");
    Exec("as gina -grab");
    EXPECT_THAT(Exec("as gina grab_freeze"), IsEmpty());
    // Zero velocity is checked besides the motion flag, since the drum was being pulled toward its
    // hold point just before the release.
    SimEntityInfo frozen = Describe(drum);
    EXPECT_FALSE(frozen.physicsMotion);
    EXPECT_EQ(frozen.velocity, Vector());
    // The release gave the drum its gravity back, so an unfrozen drum would drop during this
    // second.
    Exec("run 1");
    EXPECT_EQ(Describe(drum).origin, frozen.origin);

    EXPECT_THAT(Exec("as gina grab_unfreeze"), IsEmpty());
    EXPECT_TRUE(Describe(drum).physicsMotion);
    Exec("run 1");
    EXPECT_EQ(Describe(drum).origin.z, 0.0f) << "fell";

    // A player is no prop: neither command touches one.
    const int bob = FaceBob("gina");
    Exec("as gina +grab");
    // One update gives bob a velocity of his own, so that a freeze which wrongly stopped him would
    // show.
    Exec("run 0.015");
    const Vector moving = Describe(bob).velocity;
    Exec("as gina grab_freeze");
    EXPECT_EQ(Describe(bob).velocity, moving);
    EXPECT_TRUE(Describe(drum).physicsMotion) << "the earlier prop is not the recorded one now";
}

// Unlike +grab, which keeps the distance at which the target was seized, +physcannon sets a fixed
// one. The release is also split in two: -physcannon only asks for the throw, and the next frame
// update carries it out and reports it.
TEST_F(GrabCommandsTest, PhysCannonHoldsAt192AndThrowsOnRelease)
{
    Join("erin");
    Exec(std::string("pos erin") + kFacingTheDrum);
    Exec("as erin +physcannon");
    Exec("run 3");
    // The grabbed point is the near face, 16 units before the origin. With the eyes at x -380.7 it
    // settles at -188.7, so the origin ends at -172.7. Three seconds are run because the pull
    // weakens as the gap closes.
    EXPECT_NEAR(Describe(drum).origin.x - 16, -380.7f + 192, 0.01f);

    // Aimed at nothing while holding: the same grab, its hold point back at 192.
    Exec("as erin grab_forward");
    Exec("pos erin -380.7 0 0 -60 0");
    // The view is on the sky, so there is no new target to take, and the drum stays held while
    // only its distance is set again.
    Exec("as erin +physcannon");
    Exec("pos erin -380.7 0 0 0 0");
    Exec("run 3");
    EXPECT_NEAR(Describe(drum).origin.x - 16, -380.7f + 192, 0.01f);

    EXPECT_THAT(Received(Exec("as erin -physcannon"), "hint", "erin"), IsEmpty());
    // This single frame is where the requested throw happens, hence the hint here and not in the
    // reply to the command above.
    const std::vector<std::string> lines = Exec("run 0.015");
    EXPECT_THAT(Received(lines, "hint", "erin"), ElementsAre("You have released your grabbed item"));
    EXPECT_GT(Describe(drum).velocity.x, 100000.0f);

    // A throw asked for while nothing is held is dropped by the next grab.
    Exec("pos erin -380.7 0 0 -60 0");
    Exec("as erin +physcannon");
    Exec("as erin -physcannon");
    Exec("pos erin -200 300 0 17.354 0");
    Exec("as erin +grab");
    // A request left over from the -physcannon above would throw the crowbar within this second
    // and bring a release hint.
    EXPECT_THAT(Received(Exec("run 1"), "hint", "erin"), IsEmpty());
}

// Having a user entry is what counts: frank's is empty and suffices, while guest has none and is
// refused.
TEST_F(GrabCommandsTest, HelpIsForEveryUserWhateverTheLetters)
{
    Join("frank");
    Join("guest");
    const std::vector<std::string> help = Received(Exec("as frank grab_help"), "console", "frank");
    // A fatal check, because help[0] is read below and would be out of range for an empty result.
    ASSERT_EQ(help.size(), 1u) << "one text";
    EXPECT_THAT(help[0], ::testing::StartsWith(
                             "Usage:\\n+grab / -grab - Used when bound to a single key to grab when held down.\\n"
                             "grab_toggle - Toggles grabbing.\\n"
                             "grab_forward / grab_reverse - Moves grab target forward / reverse.\\n"
                             "grab_shoot - Accelerates the grabbed object like a projectile.\\n"
                             "grab_freeze - Freezes an object (disables all movement).\\n"
                             "grab_unfreeze - UnFreezes an object (enables movement).\\n"));
    EXPECT_THAT(Received(Exec("as frank grab_help with some words"), "console", "frank"), ElementsAre(help[0]));
    EXPECT_THAT(Received(Exec("as guest grab_help"), "console", "guest"), ElementsAre(kRefusal));
}
} // namespace
