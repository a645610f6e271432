// The map's entity string on its way to the game through the plug-in binary: the copy the
// game builds its level from, the answer to every later request, the cut at the capacity.
#include "support/configuration_text.h"
#include "support/sim_fixture.h"
#include "support/test_game_dir.h"

#include "common/paths.h"
#include "engine/eiface.h"
#include "sim_engine/builtin_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

namespace
{
const size_t kKept = 512000 - 1; // characters of entity string kept, the terminator aside

std::string MapFile(const std::string &name)
{
    std::ifstream in(sim::JoinPath(sim::JoinPath(sim::DefaultGameDir(), "maps"), name + ".ent"), std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// As the game asks: through the engine's factory, so the call goes through the engine's
// table, where the plug-in's hook sits, whatever the compiler knows of the engine's class.
std::string AnswerToARequest(sim::Server &server)
{
    auto *engine = static_cast<IVEngineServer *>(server.engine().EngineFactory()(ENGINE_SERVER_INTERFACE_VERSION, nullptr));
    return engine->GetMapEntitiesString();
}

class MapCycleTest : public SimServerTest
{
protected:
    std::string GameReceived() { return server().engine().Game()->LevelEntities(); }
    std::string EngineAnswers() { return AnswerToARequest(server()); }
};

TEST_F(MapCycleTest, TheGameBuildsFromThePluginsCopyAndEveryRequestGetsIt)
{
    EXPECT_EQ(sim::kBuiltinMapEntities, GameReceived());
    EXPECT_EQ(sim::kBuiltinMapEntities, EngineAnswers());

    const std::string props = MapFile("dm_props");
    ASSERT_FALSE(props.empty());
    Exec("map dm_props");
    EXPECT_EQ(props, GameReceived()) << "unchanged while ReplacePhysics is off";
    EXPECT_EQ(props, EngineAnswers());
    EXPECT_THAT(Exec("ents prop_physics_multiplayer"), ElementsAre(HasSubstr("oildrum001.mdl"),
                                                                   HasSubstr("CinderBlock01a.mdl"),
                                                                   HasSubstr("wood_crate001a.mdl"), "3 entities"));
    // Built once, from the copy: the level's 8 entities on the edicts after the 8 clients'.
    EXPECT_EQ(1 + 8 + 8, server().engine().EngineServer()->GetEntityCount());
}

// Cut without a word, rewritten or not; the level runs from the cut string, and so does the
// server.
TEST(MapCutTest, AStringBeyondTheCapacityReachesTheGameCut)
{
    const std::string full = MapFile("dm_long");
    ASSERT_GT(full.size(), kKept + 1);
    struct Case
    {
        const char *what;
        bool rewrite;
    };
    const Case cases[] = {
        {"copied", false},
        {"rewritten from the cut copy", true},
    };
    int n = 0;
    for (const Case &c : cases)
    {
        TestGameDir dir("map_cut_" + std::to_string(n++));
        dir.Copy(sim::JoinPath(sim::JoinPath(sim::DefaultGameDir(), "maps"), "dm_long.ent"), "maps/dm_long.ent");
        dir.Write("addons/quorvel/quorvel_config.txt",
                  OptionsFile(std::string("\"ReplacePhysics\" \"") + (c.rewrite ? "1" : "0") + "\""));
        sim::Options options;
        options.gameDir = dir.Path();
        options.pluginPath = sim::DefaultPluginPath();
        sim::Server server(options);
        ASSERT_TRUE(server.Start()) << c.what;
        server.TakeOutput();

        ASSERT_TRUE(server.Execute("map dm_long")) << c.what;
        // The plug-in says nothing; the game, built from the cut string alone, finds its end.
        EXPECT_THAT(server.TakeOutput(), ElementsAre(HasSubstr("a quote is never closed; the rest of the map is skipped")))
            << c.what;
        const std::string received = server.engine().Game()->LevelEntities();
        // Compared whole: a difference between texts this long is not worth printing.
        const std::string answered = AnswerToARequest(server);
        EXPECT_TRUE(answered == received) << c.what << ": the engine answers " << answered.size() << " characters";
        if (!c.rewrite)
        {
            EXPECT_EQ(kKept, received.size()) << c.what;
            EXPECT_TRUE(full.substr(0, kKept) == received) << c.what;
        }
        else
        {
            // The multiplayer class is longer than its replacement.
            EXPECT_LE(received.size(), kKept) << c.what;
            EXPECT_EQ(std::string::npos, received.find("prop_physics_multiplayer")) << c.what;
        }

        // The level holds the props before the cut.
        server.Exec(c.rewrite ? "ents prop_physics" : "ents prop_physics_multiplayer");
        const std::vector<std::string> props = server.TakeOutput();
        ASSERT_FALSE(props.empty()) << c.what;
        EXPECT_THAT(props.back(), EndsWith(" entities")) << c.what;
        EXPECT_GT(props.size(), 800u) << c.what;
        server.Exec("connect alice STEAM_0:1:1111");
        server.Exec("as alice grab_help");
        EXPECT_THAT(server.TakeOutput(), ElementsAre("[console -> alice] You do not have access to that command."))
            << c.what;
        EXPECT_TRUE(server.Execute("map dm_quorvel")) << c.what;
    }
}

class LateLoadTest : public MapCycleTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options = MapCycleTest::MakeOptions();
        options.loadPlugins = false;
        return options;
    }
};

TEST_F(LateLoadTest, LoadedDuringAMapTheAnswerIsEmptyUntilTheNextMap)
{
    EXPECT_EQ(sim::kBuiltinMapEntities, EngineAnswers()) << "the engine's own string, before the plug-in";
    Exec("meta load addons/quorvel/bin/quorvel_mm");
    EXPECT_EQ("", EngineAnswers());
    EXPECT_EQ(sim::kBuiltinMapEntities, GameReceived()) << "the level that runs stays as it is";
    Exec("map dm_props");
    EXPECT_EQ(MapFile("dm_props"), EngineAnswers());
}
} // namespace
