// What runs while a round goes on allocates nothing: 10,000 frames with 64 players holding
// drums, a map rewrite and a hooked call of the engine, counted through operator new, which
// the plug-in's code (linked into this program) and the hook facility allocate with.
#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>

#include "../hooks/allocation_counter.h"
#include "common/sim_game.h"
#include "core/map_entities.h"
#include "holder_rows.h"
#include "linked_plugin_fixture.h"
#include "test_game_dir.h"

namespace
{
class FrameAllocationTest : public LinkedPluginTest
{
protected:
    static void SetUpTestSuite()
    {
        gameDir_.reset(new TestGameDir("frame-allocation"));
        gameDir_->Write(std::string("maps/") + holder_rows::kMapName + ".ent", holder_rows::Map());
        gameDir_->Write("addons/quorvel/quorvel_config.txt", holder_rows::kConfig);
        sim::Options options;
        options.gameDir = gameDir_->Path();
        options.maxPlayers = holder_rows::kPlayers;
        options.startMap = holder_rows::kMapName;
        options.keepRecords = false;
        StartServer(options);
    }
    static void TearDownTestSuite()
    {
        LinkedPluginTest::TearDownTestSuite();
        gameDir_.reset();
    }

    static std::unique_ptr<TestGameDir> gameDir_;
};
std::unique_ptr<TestGameDir> FrameAllocationTest::gameDir_;

TEST_F(FrameAllocationTest, FramesWithSixtyFourHoldersARewriteAndAHookedCallAllocateNothing)
{
    for (int i = 0; i < holder_rows::kPlayers; ++i)
    {
        Exec(holder_rows::ConnectLine(i));
        Exec(holder_rows::PlaceLine(i));
        const std::vector<std::string> said = Exec("as " + holder_rows::PlayerName(i) + " +grab");
        ASSERT_FALSE(said.empty()) << i;
        ASSERT_NE(said.back().find("You grabbed onto prop id"), std::string::npos) << said.back();
    }
    sim::Engine &engine = server().engine();
    engine.RunFrames(10); // the round starts, every holder has had an update

    std::string map;
    while (map.size() < MAX_MAP_ENTITIES)
        map += "{ \"classname\" \"prop_physics_multiplayer\" \"model\" \"models/props_c17/oildrum001.mdl\" }\n";

    StartCountingAllocations();
    engine.RunFrames(10000);
    CopyMapEntities(map.c_str(), true);
    const char *served = engine.EngineServer()->GetMapEntitiesString();
    const int allocations = StopCountingAllocations();

    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(served, ents) << "the hooked call answered with the plug-in's copy";
    // The frames did their work: the last player's drum is still held, at its hold point.
    SimEntityInfo drum, player;
    ASSERT_TRUE(engine.Game()->DescribeEntity(engine.Edict(engine.ClientIndex("p63")), &player));
    int drums = 0;
    for (int index = 0; index < MAX_EDICTS; ++index)
    {
        edict_t *edict = engine.Edict(index);
        if (!edict->IsFree() && edict->GetUnknown() && strcmp(edict->GetClassName(), "prop_physics") == 0 &&
            ++drums == holder_rows::kPlayers)
        {
            ASSERT_TRUE(engine.Game()->DescribeEntity(edict, &drum));
        }
    }
    ASSERT_EQ(drums, holder_rows::kPlayers);
    EXPECT_FALSE(drum.physicsGravity) << "held";
    EXPECT_NEAR(drum.origin.x + -16 - player.eyePosition.x, 364, 0.01) << "at the hold distance";
}
} // namespace
