// The engine's start with a game library that fails it: the server does not run, and a game
// that never initialised is not shut down.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/library.h"
#include "common/binary_names.h"
#include "common/paths.h"
#include "simulator.h"
#include "test_game_dir.h"

using ::testing::ElementsAre;

namespace
{
const std::string kGameLibrary = std::string("bin/") + sim::kGameLibraryFile;

TEST(EngineStart, AGameThatDidNotInitialiseIsNotShutDown)
{
    struct Case
    {
        const char *library;
        const char *failure;
        int inits;
    } cases[] = {
        {"sim_fake_game", "The game library failed to initialise (DLLInit)", 1},
        {"sim_fake_game_partial", "The game library offers no ServerGameEnts001", 0},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.library);
        TestGameDir game(std::string("fake-") + c.library, false);
        game.WriteGameInfo("Game |gameinfo_path|.");
        game.Copy(sim::JoinPath(sim::ProgramDirectory(), c.library) + sim::kBinarySuffix, kGameLibrary);
        // Held open here so that its counts outlive the engine's unload.
        sim::Library held;
        ASSERT_TRUE(held.Open(sim::JoinPath(game.Path(), kGameLibrary))) << held.Error();
        auto inits = reinterpret_cast<int (*)()>(held.Symbol("FakeGameInits"));
        auto shutdowns = reinterpret_cast<int (*)()>(held.Symbol("FakeGameShutdowns"));
        ASSERT_TRUE(inits && shutdowns);

        sim::Options options;
        options.gameDir = game.Path();
        options.loadPlugins = false;
        sim::Server server(options);
        EXPECT_FALSE(server.Start());
        EXPECT_FALSE(server.Running());
        EXPECT_THAT(server.TakeOutput(), ElementsAre(c.failure));
        EXPECT_EQ(c.inits, inits());
        EXPECT_EQ(0, shutdowns());
    }
}
} // namespace
