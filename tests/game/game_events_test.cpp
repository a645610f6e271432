// Game events the game fires when the console asks it to.
#include "game_server_fixture.h"

namespace
{
using GameEventsTest = GameServerTest;

TEST_F(GameEventsTest, TheGameFiresEventsThroughTheEnginesManager)
{
    Exec("event round_start");
    Exec("event round_end");
    EXPECT_EQ(engine().EventManager().Fired(), (std::vector<std::string>{"round_start", "round_end"}));
    EXPECT_EQ(engine().EventManager().LiveCount(), 0) << "each one released once fired";
    engine().Game()->FireGameEvent(nullptr);
    EXPECT_EQ(engine().EventManager().Fired().size(), 2u);
}
} // namespace
