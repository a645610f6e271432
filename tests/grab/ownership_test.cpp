// Who may seize a prop someone else grabbed last: its physics attacker counts as its owner.
#include <gmock/gmock.h>

#include "grab_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// The doubled backslash expects a backslash and an n, two characters, at the hint's line break.
const char *const kOwned = "You cannot grab this object.\\nAnother player owns this entity.";
const char *const kOtherTeam = "You cannot grab this object.\\nThe owner is on a different team.";

class OwnershipTest : public GrabTest
{
protected:
    // `owner` grabs the standing drum from beside it and lets it go; the drum keeps the owner
    // as its physics attacker.
    void Own(const std::string &owner)
    {
        // The owner stands on the same spot that TryToGrab uses, so a later refusal comes from
        // ownership and not from aim or distance.
        Exec("pos " + owner + " -100 -300 0 25 0");
        Exec("as " + owner + " +grab");
        Exec("as " + owner + " -grab");
        // A Source entity handle keeps the entity's index in its low 12 bits; the mask drops the
        // serial number above them.
        ASSERT_EQ(static_cast<int>(Describe(standingDrum).physicsAttacker & 0xFFF),
                  server().engine().ClientIndex(owner));
    }

    // What `who` is told on trying to grab the standing drum from beside its owner.
    std::vector<std::string> TryToGrab(const std::string &who)
    {
        Exec("pos " + who + " -100 -300 0 25 0");
        return Received(Exec("as " + who + " +grab"), "hint", who);
    }

    std::string Grabbed() { return "You grabbed onto prop id " + std::to_string(standingDrum); }
};

// Each successful grab changes the owner for the tries after it, so the order counts: erin and
// carol are refused while alice owns the drum, bob and alice pass in turn, and dave's grab then
// shuts alice out.
TEST_F(OwnershipTest, OwnersWithOtherLettersKeepTheirPropsFromEveryoneWithoutA)
{
    Join("alice");
    Join("bob");
    Join("erin");
    Join("carol");
    Join("dave");
    Own("alice");
    EXPECT_THAT(TryToGrab("erin"), ElementsAre(kOwned)) << "other letters";
    EXPECT_THAT(TryToGrab("carol"), ElementsAre(kOwned)) << "the owner's rule is applied before the letters";
    EXPECT_THAT(TryToGrab("bob"), ElementsAre(Grabbed())) << "the same letters";
    EXPECT_THAT(TryToGrab("alice"), ElementsAre(Grabbed())) << "the owner, after bob took it";
    EXPECT_THAT(TryToGrab("dave"), ElementsAre(Grabbed())) << "letter a";
    EXPECT_THAT(TryToGrab("alice"), ElementsAre(kOwned)) << "dave owns it now";
}

TEST_F(OwnershipTest, AnOwnerWhoLeftOwnsNothing)
{
    Join("alice");
    Join("erin");
    Own("alice");
    Exec("disconnect alice");
    EXPECT_THAT(TryToGrab("erin"), ElementsAre(Grabbed()));
}

// Bob shares alice's letters and could take the drum from her; he is refused because her slot now
// holds gina.
TEST_F(OwnershipTest, WhoeverTakesTheOwnersSlotCountsAsTheOwner)
{
    Join("alice");
    Join("bob");
    Own("alice");
    Exec("disconnect alice");
    Join("gina"); // alice's slot
    EXPECT_THAT(TryToGrab("bob"), ElementsAre(kOwned));
}

TEST_F(OwnershipTest, AnOwnerWithoutAnEntryBlocksNobodyAndHearsNothing)
{
    Join("alice");
    Join("erin");
    Own("alice");
    Exec("disconnect alice");
    Join("guest"); // alice's slot
    Exec("pos erin -100 -300 0 25 0");
    // The output of one command is kept so that it can be searched twice: for erin's hint, and for
    // a refusal printed to guest when he is looked at as the owner.
    const std::vector<std::string> lines = Exec("as erin +grab");
    EXPECT_THAT(Received(lines, "hint", "erin"), ElementsAre(Grabbed()));
    EXPECT_THAT(Received(lines, "console", "guest"), IsEmpty());
}

class SameTeamOwnershipTest : public OwnershipTest
{
protected:
    std::string OptionsBlock() override { return "\"SameTeamAccessOnly\" \"1\"\n"; }
};

// bob has alice's letters, so only the team stands in his way: 3 against 2 is refused, 2 against 2
// passes. dave, still on team 3, then takes the drum from bob on team 2.
TEST_F(SameTeamOwnershipTest, TheSameLettersAlsoNeedTheSameTeam)
{
    Join("alice");
    Join("bob");
    Join("dave");
    Exec("team alice 2");
    Exec("team bob 3");
    Exec("team dave 3");
    Own("alice");
    EXPECT_THAT(TryToGrab("bob"), ElementsAre(kOtherTeam));
    EXPECT_THAT(TryToGrab("alice"), ElementsAre(Grabbed())) << "one's own prop";
    Exec("as alice -grab");
    Exec("team bob 2");
    EXPECT_THAT(TryToGrab("bob"), ElementsAre(Grabbed()));
    Exec("as bob -grab");
    EXPECT_THAT(TryToGrab("dave"), ElementsAre(Grabbed())) << "letter a lifts the team rule too";
}
} // namespace
