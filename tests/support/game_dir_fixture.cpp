/*
 * Takes the base fixture's options and replaces the game directory with the path of the test's own
 * one.
 */
#include "game_dir_fixture.h"

sim::Options GameDirServerTest::MakeOptions()
{
    sim::Options options = SimServerTest::MakeOptions();
    options.gameDir = game_.Path();
    return options;
}

std::string GameDirServerTest::CurrentTestName()
{
    // Runs while the fixture is being constructed, when GoogleTest already has a current test;
    // outside a test this pointer is null.
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "-" + test->name();
}
