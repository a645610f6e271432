// What runs while a round goes on allocates nothing: 10,000 frames with 64 players holding
// drums and three of them letting go (a throw, a drum removed, a holder who left), a map
// rewrite and a hooked call of the engine, counted through operator new and the C library's
// allocator, which the plug-in's code (linked into this program), the SDK's and the hook
// facility allocate with.
#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>

#include "../hooks/allocation_counter.h"
#include "common/sim_game.h"
#include "core/map_entities.h"
#include "core/quorvel_plugin.h"
#include "gameaccess/vfuncs.h"
#include "holder_rows.h"
#include "linked_plugin_fixture.h"
#include "services/plugin_services.h"
#include "sim_engine/engine_server.h"
#include "test_game_dir.h"

namespace
{
// The engine's server table with the delivery of each user message left out of the count: the
// simulated engine records and prints what it delivers, which a real one does in its own way.
// What the plug-in does around it, its recipient filter above all, is counted.
class UncountedDelivery : public sim::EngineServer
{
public:
    using sim::EngineServer::EngineServer;

    bf_write *UserMessageBegin(IRecipientFilter *filter, int messageType) override
    {
        PauseCountingAllocations(true);
        bf_write *writer = sim::EngineServer::UserMessageBegin(filter, messageType);
        PauseCountingAllocations(false);
        return writer;
    }
    void MessageEnd() override
    {
        PauseCountingAllocations(true);
        sim::EngineServer::MessageEnd();
        PauseCountingAllocations(false);
    }
};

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

TEST_F(FrameAllocationTest, FramesWithSixtyFourHoldersAndReleasesARewriteAndAHookedCallAllocateNothing)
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

    // Let go inside the counted frames, each with its hint: p0 throws, p1's drum is removed
    // (at the end of the next frame), p2 leaves.
    const int thrower = engine.ClientIndex("p0"), bereft = engine.ClientIndex("p1"), leaver = engine.ClientIndex("p2");
    edict_t *thrown = GrabRecordOf(thrower)->target;
    Exec("as p0 grab_shoot");
    g_QuorvelPlugin.sigsym.Remove(VFuncs::EntityOfEdict(GrabRecordOf(bereft)->target));
    Exec("disconnect p2");

    std::string map;
    while (map.size() < MAX_MAP_ENTITIES)
        map += "{ \"classname\" \"prop_physics_multiplayer\" \"model\" \"models/props_c17/oildrum001.mdl\" }\n";

    UncountedDelivery delivery(engine);
    IVEngineServer *const engineServer = g_QuorvelPlugin.engine;
    g_QuorvelPlugin.engine = g_Services.engine = &delivery;
    StartCountingAllocations();
    engine.RunFrames(10000);
    CopyMapEntities(map.c_str(), true);
    const char *served = engine.EngineServer()->GetMapEntitiesString();
    const int allocations = StopCountingAllocations();
    g_QuorvelPlugin.engine = g_Services.engine = engineServer;

    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(served, ents) << "the hooked call answered with the plug-in's copy";
    // The frames did their work: the three let go, the thrown drum flew, and the last
    // player's drum is still held, at its hold point.
    for (int client : {thrower, bereft, leaver})
        EXPECT_FALSE(GrabRecordOf(client)->grabbing) << client;
    SimEntityInfo drum, player;
    ASSERT_TRUE(engine.Game()->DescribeEntity(thrown, &drum));
    EXPECT_TRUE(drum.physicsGravity) << "released";
    int drums = 0;
    for (int index = 0; index < MAX_EDICTS; ++index)
    {
        edict_t *edict = engine.Edict(index);
        drums += !edict->IsFree() && edict->GetUnknown() && strcmp(edict->GetClassName(), "prop_physics") == 0;
    }
    EXPECT_EQ(drums, holder_rows::kPlayers - 1) << "one removed";
    ASSERT_TRUE(engine.Game()->DescribeEntity(engine.Edict(engine.ClientIndex("p63")), &player));
    ASSERT_TRUE(engine.Game()->DescribeEntity(GrabRecordOf(engine.ClientIndex("p63"))->target, &drum));
    EXPECT_FALSE(drum.physicsGravity) << "held";
    EXPECT_NEAR(drum.origin.x + -16 - player.eyePosition.x, 364, 0.01) << "at the hold distance";
}
} // namespace
