// The map's entity string on its way to the game through the plug-in binary: the copy the
// game builds its level from, the answer to every later request, the cut at the capacity.
#include "support/sim_fixture.h"

#include "common/paths.h"
#include "engine/eiface.h"
#include "sim_engine/builtin_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using ::testing::ElementsAre;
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

class MapCycleTest : public SimServerTest
{
protected:
    std::string GameReceived() { return server().engine().Game()->LevelEntities(); }
    std::string EngineAnswers() { return server().engine().EngineServer()->GetMapEntitiesString(); }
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
    // Built twice, the level holds its 8 entities once, on the edicts after the 8 clients'.
    EXPECT_EQ(1 + 8 + 8, server().engine().EngineServer()->GetEntityCount());
}

TEST_F(MapCycleTest, AStringBeyondTheCapacityReachesTheGameCut)
{
    const std::string full = MapFile("dm_long");
    ASSERT_GT(full.size(), kKept + 1);
    Exec("map dm_long");
    const std::string received = GameReceived();
    EXPECT_EQ(kKept, received.size());
    EXPECT_EQ(full.substr(0, kKept), received);
    EXPECT_EQ(received, EngineAnswers());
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
