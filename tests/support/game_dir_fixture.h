// A fresh simulated server per test, as SimServerTest starts it, over a game directory of the
// test's own: the test writes its configuration, maps or lists there before SetUp starts the
// server.
#pragma once

#include "sim_fixture.h"
#include "test_game_dir.h"

class GameDirServerTest : public SimServerTest
{
protected:
    sim::Options MakeOptions() override;

    // Named for the test's suite and name: test programs run side by side, and each empties
    // the directories it makes.
    TestGameDir game_{CurrentTestName()};

private:
    static std::string CurrentTestName();
};
