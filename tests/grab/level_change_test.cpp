// A grab in progress when the level changes. The clients come back over the new level's first
// frames, after its round has started, and some never come back: whatever the holder left in
// his record must already be gone when the first frame update looks at it.
#include <gmock/gmock.h>

#include "grab_fixture.h"

using ::testing::IsEmpty;

namespace
{
// The next level: a crowbar of its own, lighter than most, on the edict of grab_test's crowbar.
const char kNextLevel[] = R"({
"classname" "worldspawn"
}
{
"classname" "info_player_deathmatch"
"origin" "-600 0 0"
}
{
"classname" "info_target"
}
{
"classname" "info_target"
}
{
"classname" "weapon_crowbar"
"origin" "0 300 0"
"gravity" "0.5"
}
)";

class LevelChangeTest : public GrabTest
{
protected:
    void SetUp() override
    {
        game_.Write("maps/grab_next.ent", kNextLevel);
        GrabTest::SetUp();
    }

    // The hint messages the engine was handed from the `since`th message on, whoever they
    // reached: none at all if the filter found nobody.
    std::vector<std::string> HintsSentSince(size_t since)
    {
        std::vector<std::string> hints;
        const std::vector<sim::SentMessage> &sent = server().engine().SentMessages();
        for (size_t i = since; i < sent.size(); ++i)
            if (sent[i].name == "HintText")
                hints.push_back(std::string(sent[i].payload.begin() + 1, sent[i].payload.end() - 1) + " to " +
                                std::to_string(sent[i].recipients.size()) + " recipients");
        return hints;
    }
};

TEST_F(LevelChangeTest, AHolderNotBackWhenTheRoundStartsLeavesTheNewLevelAlone)
{
    // Dave, in slot 4, is the last of four to come back.
    Join("alice");
    Join("bob");
    Join("carol");
    const struct
    {
        const char *what;
        bool leaves;
    } cases[] = {
        {"dave leaves during the change", true},
        {"dave comes back after the round's first frames", false},
    };
    for (const auto &c : cases)
    {
        Exec("map grab_test");
        Exec("run 0.1");
        ASSERT_EQ(Join("dave"), 4) << c.what;
        Exec("pos dave -200 300 0 17.354 0");
        ASSERT_THAT(Received(Exec("as dave +grab"), "hint", "dave"),
                    ::testing::ElementsAre("You grabbed onto prop id " + std::to_string(crowbar)))
            << c.what;
        Exec("run 0.15");

        Exec("map grab_next");
        ASSERT_EQ(EntityIndex("weapon_crowbar"), crowbar) << c.what << ": the new crowbar took the old one's edict";
        const unsigned calls = Describe(crowbar).callTotal;
        const size_t sent = server().engine().SentMessages().size();
        if (c.leaves)
            Exec("disconnect dave");
        Exec("run 1");

        EXPECT_EQ(server().engine().InServer(4), !c.leaves) << c.what;
        const SimEntityInfo newCrowbar = Describe(crowbar);
        EXPECT_EQ(newCrowbar.gravity, 0.5f) << c.what << ": as its map gives it";
        EXPECT_EQ(newCrowbar.callTotal, calls) << c.what << ": nothing called on the new crowbar";
        EXPECT_THAT(HintsSentSince(sent), IsEmpty()) << c.what << ": no release of the old level's grab, told to anyone";
        if (!c.leaves)
            Exec("disconnect dave");
    }
}
} // namespace
