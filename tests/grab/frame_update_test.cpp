// The frame update: held entities steered toward the point in front of their holders' eyes,
// throws, and the releases the update makes itself.
#include <math.h>

#include <gmock/gmock.h>

#include "grab_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace
{
class FrameUpdateTest : public GrabTest
{
protected:
    // Where the grabbed spot of the hanging drum is now (its offset held in world axes).
    Vector GrabbedSpot() { return Describe(drum).origin + Vector(-16, 0, 24); }

    // A player's client index is also his entity index, so it can be given to Describe directly.
    SimEntityInfo Eyes(const std::string &name) { return Describe(server().engine().ClientIndex(name)); }

    static void ExpectNear(const Vector &actual, const Vector &expected, float tolerance, const char *what)
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
        EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
    }
};

TEST_F(FrameUpdateTest, AHeldPropFollowsItsHolderAroundAtTheHoldDistance)
{
    Join("alice");
    Exec(std::string("pos alice") + kFacingTheDrum);
    Exec("as alice +grab");
    Exec("run 2");
    // The eyes are at x = -380.7 and height 64, and the hold distance is 364, so the spot comes to
    // -380.7 + 364 = -16.7. It was at -16 when grabbed.
    ExpectNear(GrabbedSpot(), Vector(-16.7f, 0, 64), 0.01f, "in front");

    // The numbers are the position, then pitch and yaw: the view is now 20 degrees up and along
    // +y, so the drum has to swing a quarter turn around her.
    Exec("pos alice 0 0 0 -20 90");
    Exec("run 4");
    const SimEntityInfo alice = Eyes("alice");
    ExpectNear(GrabbedSpot(), HoldPoint(alice.eyePosition, alice.eyeAngles, 364), 0.01f, "turned and moved");
    EXPECT_EQ(Describe(drum).angles, QAngle()) << "unaligned: the drum is not turned";
}

// Unlike the unaligned grab above, no offset to the grabbed spot is kept: the drum's origin itself
// is compared with the hold point.
TEST_F(FrameUpdateTest, AnAlignedPropTakesTheViewAndBringsItsOriginToTheHoldPoint)
{
    Join("alice");
    Exec(std::string("pos alice") + kFacingTheDrum);
    // The argument 1 asks for the aligned grab. Without it the drum would keep its angles.
    Exec("as alice grab_toggle 1");
    Exec("pos alice 0 0 0 -20 90");
    Exec("run 4");
    const SimEntityInfo alice = Eyes("alice");
    ExpectNear(Describe(drum).origin, HoldPoint(alice.eyePosition, alice.eyeAngles, 364), 0.01f, "origin");
    EXPECT_EQ(Describe(drum).angles, QAngle(-20, 90, 0));
}

TEST_F(FrameUpdateTest, ForwardPushesAndReversePullsPastTheEyesToBehindTheHolder)
{
    Join("alice");
    Exec(std::string("pos alice") + kFacingTheDrum);
    Exec("as alice +grab");
    Exec("as alice grab_forward");
    Exec("as alice grab_forward");
    Exec("run 2");
    // Each push adds 32 to the distance: 364 + 64 = 428, which puts the spot at x = 47.3.
    ExpectNear(GrabbedSpot(), Vector(-380.7f + 428, 0, 64), 0.01f, "364 + 2 x 32");
    // Fifteen pulls take off 480, so the distance goes from 428 to -52. It is not stopped at zero,
    // and the hold point passes through the eyes to x = -432.7.
    for (int i = 0; i < 15; ++i)
        Exec("as alice grab_reverse");
    Exec("run 3");
    ExpectNear(GrabbedSpot(), Vector(-380.7f - 52, 0, 64), 0.01f, "428 - 15 x 32, behind");
}

TEST_F(FrameUpdateTest, AThrownPropIsShotOnceWithGain512TowardAPoint512Further)
{
    Join("erin");
    Exec(std::string("pos erin") + kFacingTheDrum);
    Exec("as erin +grab");
    Exec("as erin grab_shoot");
    // A second request before any frame has run must not lead to a second throw: the one frame
    // below yields a single release hint.
    Exec("as erin grab_shoot");
    const std::vector<std::string> lines = Exec("run 0.015");
    EXPECT_THAT(Received(lines, "hint", "erin"), ElementsAre("You have released your grabbed item"));
    const SimEntityInfo thrown = Describe(drum);
    // The throw aims at 364 + 512 = 876 from the eyes, that is x = 495.3. The grabbed spot is at
    // -16, so the gap is 511.3 and the speed 512 times that, about 261786.
    EXPECT_NEAR(thrown.velocity.x, 512.0f * (-380.7f + 876 + 16), 1.0f);
    EXPECT_TRUE(thrown.physicsGravity);
    // The release gives gravity back but leaves drag off, so code that relies on a released prop's
    // physics state must not expect both to return.
    EXPECT_FALSE(thrown.physicsDrag);

    Exec("run 2");
    ExpectNear(Describe(drum).origin, Vector(1024, 0, 0), 1e-3f, "at the foot of the +x wall");

    // The request died with the throw: the next grab holds.
    Exec("pos erin -200 300 0 17.354 0");
    // The new position and the downward pitch point erin at the crowbar instead of the drum, which
    // now lies at the wall. A leftover throw request would release it within the next second and
    // send a hint.
    Exec("as erin +grab");
    EXPECT_THAT(Received(Exec("run 1"), "hint", "erin"), IsEmpty());
    // The tiny gravity is the mark of an item still held. Bob, once thrown and released, reads 1
    // in the next test.
    EXPECT_EQ(Describe(crowbar).gravity, 0.0001f);
}

TEST_F(FrameUpdateTest, AThrownPlayerIsShotWithGain8)
{
    Join("erin");
    const int bob = FaceBob("erin");
    Exec("as erin +grab");
    Exec("as erin grab_shoot");
    Exec("run 0.015");
    // The same gap of 511.3 as for the drum, but times 8, which gives about 4090. The two gains
    // are kept apart by the kind of target.
    EXPECT_NEAR(Describe(bob).velocity.x, 8.0f * (-380.7f + 876 + 16), 1e-2);
    EXPECT_EQ(Describe(bob).gravity, 1.0f) << "released";
}

// A holder far outside the world puts the gap to his hold point near the float limit, where
// eight or 512 times it is no number: the drum is never given such a velocity, neither while
// held nor by the throw, and keeps a finite one after the release. An aligned drum still
// takes the view.
TEST_F(FrameUpdateTest, AHolderNearTheFloatLimitGivesNoVelocityBeyondIt)
{
    // The largest float is about 3.4e38. Eight times a gap of 3e38 is 2.4e39 and overflows at
    // once, while a gap of 1e36 gives 8e36 when held and 5.12e38 when thrown, so the last row
    // overflows only in the throw.
    const struct
    {
        const char *holderAt; // looking along yaw 30
        bool aligned, thrown;
    } cases[] = {
        {"3e38 0 0", false, false},
        {"-3e38 -3e38 0", false, false},
        {"0 0 3e38", false, false},
        {"3e38 0 0", true, false},
        {"1e36 0 0", false, true}, // eight times the gap is a number, 512 times it is not
    };
    for (const auto &c : cases)
    {
        const std::string what = std::string(c.holderAt) + (c.aligned ? ", aligned" : "") + (c.thrown ? ", thrown" : "");
        Exec("map grab_test"); // afresh
        Join("erin");
        Exec(std::string("pos erin") + kFacingTheDrum);
        // The grab is made from the usual spot, and an update follows, before the holder is moved
        // away: out there he would have no drum in front of him to grab.
        Exec(c.aligned ? "as erin grab_toggle 1" : "as erin +grab");
        Exec("run 0.1");
        // The position from the table is followed by pitch 0 and yaw 30, the angles an aligned
        // drum must show below.
        Exec(std::string("pos erin ") + c.holderAt + " 0 30");
        if (c.thrown)
            Exec("as erin grab_shoot");
        // Ten frames of 15 ms cover several updates, which come 0.05 s apart. The velocity is read
        // after each frame, so a bad value that lasts a single frame is seen too.
        for (int frame = 0; frame < 10; ++frame)
        {
            Exec("run 0.015");
            const Vector velocity = Describe(drum).velocity;
            const bool finite = isfinite(velocity.x) && isfinite(velocity.y) && isfinite(velocity.z);
            EXPECT_TRUE(finite) << what << ", frame " << frame << ": " << velocity.x << " " << velocity.y << " "
                                << velocity.z;
            // One bad frame is enough to report; the checks after the loop still run.
            if (!finite)
                break;
        }
        // The angles are set even though the velocity cannot be, so the aligned row must show the
        // view while the others keep the drum's own angles.
        EXPECT_EQ(Describe(drum).angles, c.aligned ? QAngle(0, 30, 0) : QAngle()) << what;
        // For the thrown row the throw has already let go, and this asks for nothing more. For the
        // others it is the release itself.
        Exec("as erin -grab");
        Exec("run 0.1");
        const SimEntityInfo released = Describe(drum);
        EXPECT_TRUE(released.physicsGravity) << what;
        EXPECT_TRUE(isfinite(released.velocity.x) && isfinite(released.velocity.y) && isfinite(released.velocity.z))
            << what;
        Exec("disconnect erin");
    }
}

TEST_F(FrameUpdateTest, ARecordIsUpdatedOnlyOnceTheTimeIsPastItsNextUpdate)
{
    Join("alice");
    Exec(std::string("pos alice") + kFacingTheDrum);
    Exec("as alice +grab");
    // While paused, frames run but the time stands still, so the ten frames below all carry the
    // very time of the grab. The comparison with the next update time is strict: equal is not yet
    // due.
    Exec("pause on");
    Exec("run 0.15");
    EXPECT_EQ(Describe(drum).velocity, Vector()) << "the time of the grab itself is not past it";
    Exec("pause off");
    Exec("run 0.015");
    // Steering sets the velocity to 8 times the gap: the spot is at -16 and the hold point at
    // -16.7, so 8 x -0.7 = -5.6.
    EXPECT_NEAR(Describe(drum).velocity.x, -5.6f, 1e-3) << "the next frame is";

    // The next update comes 0.05 s later: 4 frames of 15 ms.
    Exec("pos alice -380.7 100 0 0 0");
    // Three frames make 0.045 s, still short of 0.05. The fourth makes 0.06 and is the first one
    // past it.
    Exec("run 0.045");
    EXPECT_EQ(Describe(drum).velocity.y, 0.0f);
    Exec("run 0.015");
    // Alice moved 100 to the side and the drum has not moved in y, so the gap of 100 gives 8 x 100
    // = 800.
    EXPECT_NEAR(Describe(drum).velocity.y, 800.0f, 0.1f);
}

// Two holders in one frame, one due and one whose next update is that frame's time: alice
// grabs while no round runs, erin later, and the frames run paused at the time of erin's grab.
// Alice's drum is steered; erin's throw waits for the first frame past it.
TEST_F(FrameUpdateTest, InOneFrameOnlyTheRecordsPastTheirNextUpdateAreUpdated)
{
    Exec("run 0.015");
    // With no round running her record is not updated, so its next update time stays at the moment
    // of alice's grab while the clock goes on.
    Exec("event round_end");
    Join("alice");
    Exec(std::string("pos alice") + kFacingTheDrum);
    Exec("as alice +grab");
    // This is what makes the two records differ: alice's time falls 0.1 s behind erin's.
    Exec("run 0.1");
    Join("erin");
    Exec("pos erin -200 300 0 17.354 0");
    ASSERT_THAT(Received(Exec("as erin +grab"), "hint", "erin"),
                ElementsAre("You grabbed onto prop id " + std::to_string(crowbar)));
    Exec("as erin grab_shoot");

    Exec("pause on");
    // The round starts again only once the clock is stopped, so the first frames that may update
    // anything run exactly at the time of erin's grab.
    Exec("event round_start");
    EXPECT_THAT(Received(Exec("run 0.045"), "hint", "erin"), IsEmpty()) << "erin's grab is as old as the frames";
    EXPECT_NE(Describe(drum).velocity, Vector()) << "alice's is older";
    EXPECT_EQ(Describe(crowbar).velocity, Vector());
    Exec("pause off");
    EXPECT_THAT(Received(Exec("run 0.015"), "hint", "erin"), ElementsAre("You have released your grabbed item"));
}

TEST_F(FrameUpdateTest, NothingIsSteeredWhileNoRoundRuns)
{
    Join("alice");
    Exec(std::string("pos alice") + kFacingTheDrum);
    Exec("as alice +grab");
    Exec("run 0.015");
    Exec("event round_end");
    Exec("pos alice -380.7 100 0 0 0");
    Exec("run 1");
    // A full second passes with the hold point 100 to the side, and the drum gets no sideways
    // speed.
    EXPECT_EQ(Describe(drum).velocity.y, 0.0f);
    EXPECT_FALSE(Describe(drum).physicsGravity) << "still held";
    Exec("event round_start");
    Exec("run 0.015");
    // The record is long overdue by now, so the first frame of the new round steers the drum at
    // once, with 8 x 100 = 800.
    EXPECT_NEAR(Describe(drum).velocity.y, 800.0f, 0.1f);
}

// Two ways a grab loses one of its ends: first the holder goes and the drum is let go, then the
// target goes and the holder, who is still there, is told by a hint.
TEST_F(FrameUpdateTest, TheUpdateReleasesForAHolderWhoLeftAndATargetThatIsGone)
{
    Join("alice");
    Exec(std::string("pos alice") + kFacingTheDrum);
    Exec("as alice +grab");
    Exec("disconnect alice");
    Exec("run 0.015");
    EXPECT_TRUE(Describe(drum).physicsGravity);
    EXPECT_FALSE(Describe(drum).physicsDrag);

    Join("carol");
    FaceBob("carol");
    Exec("as carol +grab");
    Exec("disconnect bob");
    EXPECT_THAT(Received(Exec("run 0.015"), "hint", "carol"), ElementsAre("You have released your grabbed item"));
}

TEST_F(FrameUpdateTest, ANewcomerInheritsNoGrabFromTheClientIndexHeTakes)
{
    const int alice = Join("alice");
    Exec(std::string("pos alice") + kFacingTheDrum);
    Exec("as alice +grab");
    Join("carol");
    const int bob = FaceBob("carol");
    Exec("as carol +grab");
    ASSERT_FALSE(Describe(drum).physicsGravity);
    // No update comes between the leaving and the arriving.
    Exec("event round_end");
    Exec("disconnect alice");
    Exec("disconnect bob");

    // The round is stopped, so no frame update can have cleaned up. What is checked here has to
    // happen by the time the connect command returns.
    const std::vector<std::string> erinArrives = Exec("connect erin STEAM_0:1:5");
    ASSERT_EQ(server().engine().ClientIndex("erin"), alice);
    EXPECT_TRUE(Describe(drum).physicsGravity) << "alice's drum let go";
    EXPECT_FALSE(Describe(drum).physicsDrag);
    // The grab that ended was alice's, so the hint must not reach the player who now sits at her
    // index.
    EXPECT_THAT(Received(erinArrives, "hint", "erin"), IsEmpty());

    // The other direction: dave takes the index of a held player. Carol never left, so she does
    // get the hint.
    const std::vector<std::string> daveArrives = Exec("connect dave STEAM_0:1:4");
    ASSERT_EQ(server().engine().ClientIndex("dave"), bob);
    EXPECT_THAT(Received(daveArrives, "hint", "carol"), ElementsAre("You have released your grabbed item"));
    // Read before the round resumes, as the value to compare with after the frames below.
    const float daveGravity = Describe(bob).gravity;

    Exec("event round_start");
    // Longer than the 0.05 s between updates, so a grab that was still recorded would have been
    // steered by now.
    Exec("run 0.1");
    EXPECT_EQ(Describe(bob).velocity.x, 0.0f) << "dave is not steered in bob's place";
    EXPECT_EQ(Describe(bob).velocity.y, 0.0f);
    EXPECT_EQ(Describe(bob).gravity, daveGravity);
    EXPECT_TRUE(Describe(drum).physicsGravity) << "nor is the drum, by erin";
}

// What gina asked for before she left is not carried out for dave, who takes her client index:
// he holds and freezes as a player who never had a predecessor would.
TEST_F(FrameUpdateTest, ANewcomerInheritsNothingHisPredecessorAskedFor)
{
    // In the first row gina looks 60 degrees up, finds nothing to grab, and leaves a request for
    // alignment behind. Dave then turns to yaw 1, so an inherited request would turn the drum by
    // that one degree. In the second row her released drum would be the last target that dave's
    // freeze acts on.
    const struct
    {
        const char *what;
        std::vector<std::string> ginaTyped, daveTypes;
    } cases[] = {
        {"an alignment for the next grab",
         {"pos gina -380.7 0 0 -60 0", "as gina grab_toggle 1"},
         {std::string("pos dave") + kFacingTheDrum, "as dave +grab", "pos dave -380.7 0 0 0 1", "run 0.3"}},
        {"a last target to freeze",
         {std::string("pos gina") + kFacingTheDrum, "as gina +grab", "run 0.15", "as gina -grab"},
         {"as dave grab_freeze"}},
    };
    for (const auto &c : cases)
    {
        Exec("map grab_test"); // afresh
        const int gina = Join("gina");
        for (const std::string &line : c.ginaTyped)
            Exec(line);
        Exec("disconnect gina");
        // The case means something only if dave really gets gina's client index, so anything else
        // ends the test.
        ASSERT_EQ(Join("dave"), gina) << c.what;
        for (const std::string &line : c.daveTypes)
            Exec(line);
        EXPECT_EQ(Describe(drum).angles, QAngle()) << c.what << ": held unaligned, if at all";
        EXPECT_TRUE(Describe(drum).physicsMotion) << c.what << ": not frozen";
        Exec("disconnect dave");
    }
}

TEST_F(FrameUpdateTest, ALevelChangeDropsEveryGrab)
{
    Join("dave");
    Exec(std::string("pos dave") + kFacingTheDrum);
    Exec("as dave +grab");
    Exec("run 0.15");
    Exec("map grab_test");
    // A leftover grab could reach the new drum only through the same edict. If the index differed,
    // the checks below would pass without proving anything.
    ASSERT_EQ(EntityIndex("prop_physics"), drum) << "the new level's drum took the old one's edict";
    Exec("run 1");
    const SimEntityInfo newDrum = Describe(drum);
    // The drum starts out hanging, so ending at the origin means it dropped with nothing pulling
    // it sideways or holding it up.
    EXPECT_EQ(newDrum.origin, Vector(0, 0, 0)) << "fell straight down, nobody steering it";
    EXPECT_EQ(newDrum.physicsAttacker, INVALID_EHANDLE_INDEX) << "nobody was credited with the new drum";
    Exec("as dave grab_freeze");
    EXPECT_TRUE(Describe(drum).physicsMotion) << "nothing recorded to freeze";
    // Dave holds nothing after the level change, so letting go must not send him a release hint
    // either.
    EXPECT_THAT(Exec("as dave -grab"), Not(Contains(::testing::HasSubstr("[hint -> dave]"))));
}

class CrowdedServerTest : public FrameUpdateTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options = FrameUpdateTest::MakeOptions();
        // Two more than the 64 clients that have a grab record, so that indices 65 and 66 exist.
        options.maxPlayers = 66;
        return options;
    }
};

TEST_F(CrowdedServerTest, ClientsPastTheSixtyFourthHaveNoGrabAndTheRestGoOn)
{
    WriteConfig("\"*\" \"a\"\n", "");
    Exec("map grab_test");
    // Loading the map again creates a new drum, so the index kept by the fixture is looked up
    // afresh.
    drum = EntityIndex("prop_physics");
    for (int i = 1; i <= 66; ++i)
        Exec("connect p" + std::to_string(i) + " STEAM_0:1:" + std::to_string(1000 + i));
    ASSERT_EQ(server().engine().ClientIndex("p66"), 66);
    Exec(std::string("pos p65") + kFacingTheDrum);
    // Not even a refusal is printed. P1 succeeds from the same spot under the same configuration,
    // so the difference lies in the client index.
    EXPECT_THAT(Exec("as p65 +grab"), IsEmpty());
    Exec(std::string("pos p1") + kFacingTheDrum);
    EXPECT_THAT(Received(Exec("as p1 +grab"), "hint", "p1"), ElementsAre("You grabbed onto prop id " + std::to_string(drum)));
    Exec("run 2");
    ExpectNear(GrabbedSpot(), Vector(-16.7f, 0, 64), 0.01f, "p1's grab is steered");
}
// p1 holds p65, whose client index has no record; p65 leaves and a newcomer takes the index.
TEST_F(CrowdedServerTest, HoldersLetGoOfAPlayerWhoLeftWhateverHisClientIndex)
{
    WriteConfig("\"*\" \"a\"\n", "");
    Exec("map grab_test");
    for (int i = 1; i <= 65; ++i)
        Exec("connect p" + std::to_string(i) + " STEAM_0:1:" + std::to_string(1000 + i));
    ASSERT_EQ(server().engine().ClientIndex("p65"), 65);
    Exec("pos p65 0 200 0");
    // Both stand at y = 200, off the line to the drum, so the view along +x meets p65.
    Exec("pos p1 -380.7 200 0 0 0");
    ASSERT_THAT(Received(Exec("as p1 +grab"), "hint", "p1"), ElementsAre("You grabbed onto player p65"));
    // No update comes between the leaving and the arriving.
    Exec("event round_end");
    Exec("disconnect p65");

    const std::vector<std::string> arrives = Exec("connect newcomer STEAM_0:1:2000");
    ASSERT_EQ(server().engine().ClientIndex("newcomer"), 65);
    // The release comes with the arrival, while no round runs, and must find p1 by what he holds,
    // because index 65 has no record of its own to look in.
    EXPECT_THAT(Received(arrives, "hint", "p1"), ElementsAre("You have released your grabbed item"));
    // Taken before the round resumes: if p1 still held index 65, the frames below would change the
    // newcomer's gravity or push him.
    const float gravity = Describe(65).gravity;
    Exec("event round_start");
    Exec("run 0.1");
    EXPECT_EQ(Describe(65).velocity.x, 0.0f) << "the newcomer is not steered in p65's place";
    EXPECT_EQ(Describe(65).velocity.y, 0.0f);
    EXPECT_EQ(Describe(65).gravity, gravity);
}
} // namespace
