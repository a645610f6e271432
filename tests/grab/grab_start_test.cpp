// Seizing what is under the crosshair and letting it go: what the player is told, and the
// state the entity is held in.
#include <gmock/gmock.h>

#include "grab_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
using GrabStartTest = GrabTest;

// A prop is held through its physics object: gravity off, drag and motion on, with the holder
// written as its attacker. The release undoes gravity and drag but leaves the credit in place.
TEST_F(GrabStartTest, APropIsHeldFloatingWithDragAndCreditedToItsHolder)
{
    const int alice = Join("alice");
    Exec(std::string("pos alice") + kFacingTheDrum);
    const std::vector<std::string> lines = Exec("as alice +grab");
    EXPECT_THAT(Received(lines, "hint", "alice"), ElementsAre("You grabbed onto prop id " + std::to_string(drum)));

    SimEntityInfo held = Describe(drum);
    EXPECT_FALSE(held.physicsGravity);
    EXPECT_TRUE(held.physicsDrag);
    EXPECT_TRUE(held.physicsMotion);
    // The low 12 bits of an entity handle are the entity index, and the bits above them a serial
    // number, so the mask is needed to compare with a client index.
    EXPECT_EQ(static_cast<int>(held.physicsAttacker & 0xFFF), alice);
    // Read before any frame is run, so curtime is still the time of the grab and the sum can be
    // compared exactly.
    EXPECT_EQ(held.lastPhysicsInfluenceTime, server().engine().Globals().curtime + 99999.0f);

    // The first update: 8 times the 0.7 gap to the hold point.
    Exec("run 0.015");
    held = Describe(drum);
    // Negative because the near face at x -16 has to move back toward the holder, to the hold
    // point at x -16.7.
    EXPECT_NEAR(held.velocity.x, -5.6f, 1e-3);
    EXPECT_NEAR(held.velocity.y, 0.0f, 1e-4);
    EXPECT_NEAR(held.velocity.z, 0.0f, 1e-4);

    EXPECT_THAT(Received(Exec("as alice -grab"), "hint", "alice"), ElementsAre("You have released your grabbed item"));
    const SimEntityInfo released = Describe(drum);
    EXPECT_TRUE(released.physicsGravity);
    EXPECT_FALSE(released.physicsDrag);
    EXPECT_EQ(released.physicsAttacker, held.physicsAttacker) << "the release leaves the owner";
    // The full output is checked here, not just the hints, so a second release must be silent
    // everywhere.
    EXPECT_THAT(Exec("as alice -grab"), IsEmpty()) << "nothing held, nothing said";
}

// These entities are made to float by a tiny gravity factor of 0.0001, not by a physics switch,
// and the release writes 1 back. The hint names a player, but gives the index for anything else.
TEST_F(GrabStartTest, APlayerAndAnEntityOfNoPhysicsClassFloatByTheirGravityFactor)
{
    Join("carol");
    const int bob = FaceBob("carol");
    EXPECT_THAT(Received(Exec("as carol +grab"), "hint", "carol"), ElementsAre("You grabbed onto player bob"));
    EXPECT_EQ(Describe(bob).gravity, 0.0001f);
    Exec("run 0.015");
    EXPECT_NEAR(Describe(bob).velocity.x, -5.6f, 1e-3) << "held 364 units away, like a prop";
    Exec("as carol -grab");
    EXPECT_EQ(Describe(bob).gravity, 1.0f);

    // Aimed down at the crowbar's near face.
    Join("alice");
    // The eyes are 64 units up and the crowbar lies 200 units ahead. A pitch of 17.354 degrees
    // drops about 62.5 units over that distance, so the line of sight arrives just above the
    // floor.
    Exec("pos alice -200 300 0 17.354 0");
    EXPECT_THAT(Received(Exec("as alice +grab"), "hint", "alice"),
                ElementsAre("You grabbed onto prop id " + std::to_string(crowbar)));
    EXPECT_EQ(Describe(crowbar).gravity, 0.0001f);
    Exec("as alice -grab");
    EXPECT_EQ(Describe(crowbar).gravity, 1.0f);
}

// Only a missing user entry earns a console line. Having no letter for the kind of target, or
// finding nothing to seize, is silent, so those cases must also be checked on the entities
// themselves.
TEST_F(GrabStartTest, RefusedAndEmptyAttemptsChangeNothing)
{
    Join("guest");
    Join("alice");
    Join("carol");
    Join("dave");
    Join("frank");
    // Carol is the player alice aims at, so she has to stand here before the cases run. The case
    // that moves carol to face the drum must therefore stay after alice's.
    Exec("pos carol 0 200 0");
    struct Case
    {
        const char *what;
        const char *who;
        const char *pos; // after the name: X Y Z PITCH YAW
        std::vector<std::string> console;
    } cases[] = {
        {"no user entry", "guest", kFacingTheDrum, {"You do not have access to that command."}},
        {"the sky", "dave", " -380.7 0 0 -60 0", {}},
        {"the floor", "dave", " -380.7 0 0 60 0", {}},
        {"the wall", "dave", " 900 -600 0 0 0", {}},
        {"one's own feet", "dave", " 300 500 0 80 45", {}},
        {"a player, without b", "alice", " -380.7 200 0 0 0", {}},
        {"a prop, without c", "carol", kFacingTheDrum, {}},
        {"a prop, without any letters", "frank", kFacingTheDrum, {}},
    };
    for (const Case &c : cases)
    {
        Exec(std::string("pos ") + c.who + c.pos);
        const std::vector<std::string> lines = Exec(std::string("as ") + c.who + " +grab");
        EXPECT_THAT(Received(lines, "hint", c.who), IsEmpty()) << c.what;
        EXPECT_EQ(Received(lines, "console", c.who), c.console) << c.what;
    }
    // One frame is run so that a grab wrongly started above would have had its update before the
    // state is read.
    Exec("run 0.015");
    const SimEntityInfo drumInfo = Describe(drum);
    EXPECT_TRUE(drumInfo.physicsGravity) << "nobody holds the drum";
    // The attacker handle still refers to no entity. Since a release does not clear this field, it
    // would also reveal a grab that had already ended.
    EXPECT_EQ(drumInfo.physicsAttacker, INVALID_EHANDLE_INDEX) << "nobody was credited with the drum";
    EXPECT_EQ(Describe(server().engine().ClientIndex("carol")).gravity, 1.0f) << "nobody holds carol";
    // Dave looked at his own feet, among other things. A release hint here would mean that one of
    // his attempts had seized something.
    EXPECT_THAT(Received(Exec("as dave -grab"), "hint", "dave"), IsEmpty()) << "dave holds nothing, not himself";
}

// Bob leaves while carol holds him, so the release finds no entity to restore. Her grab still has
// to end with the usual hint.
TEST_F(GrabStartTest, AReleaseIsReportedAlsoWhenTheEntityIsGone)
{
    Join("carol");
    FaceBob("carol");
    Exec("as carol +grab");
    Exec("disconnect bob");
    EXPECT_THAT(Received(Exec("as carol -grab"), "hint", "carol"), ElementsAre("You have released your grabbed item"));
}

// A second +grab replaces the recorded target without releasing the first. The later -grab
// therefore restores the crowbar alone, and the drum stays without gravity.
TEST_F(GrabStartTest, AGrabWhileHoldingTakesTheNewTargetAndLeavesTheOldOneHeld)
{
    Join("dave");
    Exec(std::string("pos dave") + kFacingTheDrum);
    Exec("as dave +grab");
    Exec("pos dave -200 300 0 17.354 0");
    EXPECT_THAT(Received(Exec("as dave +grab"), "hint", "dave"),
                ElementsAre("You grabbed onto prop id " + std::to_string(crowbar)));
    Exec("as dave -grab");
    EXPECT_EQ(Describe(crowbar).gravity, 1.0f);
    EXPECT_FALSE(Describe(drum).physicsGravity) << "the drum was never released";
}

// What the game records of a grab and its release, which reach the entity through its physics
// object and its fields rather than its methods; of its own frames it records nothing.
TEST_F(GrabStartTest, TheGameRecordsAGrabAndItsReleaseAndNothingOfItsOwnFrames)
{
    const int alice = Join("alice");
    // The write to m_hPhysicsAttacker is recorded as the full handle, serial number included, so
    // the client index would not match it.
    const unsigned long aliceHandle = Describe(alice).refHandle;
    // The entries recorded on the entity since `mark`, the entity access layer's data map
    // fetches aside; `mark` moves on.
    auto recorded = [&](int index, unsigned &mark) {
        const SimEntityInfo info = Describe(index);
        std::vector<std::string> entries;
        // callTotal counts every entry, while callCount is how many the array holds. With a mark
        // of 10, a total of 13 and 8 held, 3 entries are new and the loop reads places 5 to 7.
        const unsigned fresh = info.callTotal - mark;
        for (int i = info.callCount - static_cast<int>(fresh); i < info.callCount; ++i)
            if (i >= 0 && std::string(info.calls[i]) != "GetDataDescMap")
                entries.push_back(info.calls[i]);
        mark = info.callTotal;
        return entries;
    };
    char influence[64];
    // Built once, from the curtime before the loop. The prop case must stay first, because the
    // runs inside the loop advance curtime and a later grab would write a different number.
    snprintf(influence, sizeof influence, "write m_flLastPhysicsInfluenceTime=%g",
             server().engine().Globals().curtime + 99999.0f);
    const struct
    {
        const char *what;
        const char *aim; // pos arguments after the name
        int target;
        std::vector<std::string> held, released;
    } cases[] = {
        {"a prop", kFacingTheDrum, drum,
         {"EnableGravity 0", "EnableMotion 1", "EnableDrag 1", "write m_hPhysicsAttacker=" + std::to_string(aliceHandle),
          influence},
         {"EnableGravity 1", "EnableDrag 0"}},
        {"another entity", " -200 300 0 17.354 0", crowbar, {"write m_flGravity=0.0001"}, {"write m_flGravity=1"}},
    };
    for (const auto &c : cases)
    {
        // The mark is taken before the player is placed, so entries from start-up or from the
        // previous case are not counted as part of this grab.
        unsigned mark = Describe(c.target).callTotal;
        Exec(std::string("pos alice") + c.aim);
        Exec("as alice +grab");
        EXPECT_EQ(c.held, recorded(c.target, mark)) << c.what;
        Exec("run 0.015");
        // A dash stands for an argument that was not given: the update sets only the velocity and
        // never moves or turns the entity directly in these two unaligned grabs. ElementsAre with
        // one matcher also limits it to a single call in this frame.
        EXPECT_THAT(recorded(c.target, mark), ElementsAre(::testing::StartsWith("Teleport origin=- angles=- velocity=(")))
            << c.what << ": the frame update";
        Exec("as alice -grab");
        EXPECT_EQ(c.released, recorded(c.target, mark)) << c.what;
        // The entity is free by now, so an entry in this second would mean that the frame update
        // still acts on a released target.
        Exec("run 1");
        EXPECT_THAT(recorded(c.target, mark), IsEmpty()) << c.what << ": falling is the game's own work";
    }
}
} // namespace
