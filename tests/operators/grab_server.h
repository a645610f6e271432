// A server with the plug-in binary whose configuration lets alice (STEAM_0:1:1234) grab
// players and props and throw them; bob (STEAM_0:0:42) may grab props.
#pragma once

#include <string>

#include "support/configuration_text.h"
#include "support/sim_fixture.h"
#include "support/test_game_dir.h"

class GrabServerTest : public SimServerTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options = SimServerTest::MakeOptions();
        options.gameDir = game_.Path();
        return options;
    }

    void SetUp() override
    {
        game_.Write("addons/quorvel/quorvel_config.txt", UsersFile("\"STEAM_0:1:1234\" \"bcd\"\n\"STEAM_0:0:42\" \"c\"\n"));
        SimServerTest::SetUp();
        Exec("connect alice STEAM_0:1:1234");
        Exec("connect bob STEAM_0:0:42");
        Exec("run 0.5"); // the map's props settle on the floor
    }

    // One per test: test programs run side by side, and each empties its directory.
    TestGameDir game_{std::string("grab_") + ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() +
                      "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};
