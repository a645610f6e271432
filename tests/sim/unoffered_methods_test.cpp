// Table entries the simulated server does not offer: a call into one stops the server at once
// with a line naming the method, rather than answering with a made-up result.
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/IEngineTrace.h"
#include "engine/eiface.h"
#include "engine/ispatialpartition.h"
#include "sim_fixture.h"

namespace
{
class UnofferedMethodsTest : public SimServerTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options = SimServerTest::MakeOptions();
        options.loadPlugins = false;
        return options;
    }
};

TEST_F(UnofferedMethodsTest, StopTheServerNamingTheMethod)
{
    // As a plug-in reaches them: the engine's table from its factory, the game's from its own.
    auto *engine = static_cast<IVEngineServer *>(
        server().engine().EngineFactory()(ENGINE_SERVER_INTERFACE_VERSION, nullptr));
    auto *game = static_cast<IServerGameDLL *>(
        server().engine().ServerFactory()(SERVER_GAME_DLL_INTERFACE_VERSION, nullptr));
    auto *trace = static_cast<IEngineTrace *>(
        server().engine().EngineFactory()(ENGINE_TRACE_INTERFACE_VERSION, nullptr));
    ASSERT_NE(nullptr, engine);
    ASSERT_NE(nullptr, game);
    auto *partition = static_cast<ISpatialPartition *>(
        server().engine().EngineFactory()(INTERFACEVERSION_SPATIALPARTITION, nullptr));
    ASSERT_NE(nullptr, trace);
    ASSERT_NE(nullptr, partition);
    // An entity's other faces, as the engine reaches them from its edict.
    IServerUnknown *prop = server().engine().Edict(EntityIndex("prop_physics"))->GetUnknown();
    ASSERT_NE(nullptr, prop);
    const struct
    {
        const char *method;
        std::function<void()> call;
    } cases[] = {
        {"UnofferedEngineServer::ServerCommand\\(const char\\*\\)", [engine] { engine->ServerCommand("echo\n"); }},
        {"UnofferedEngineServer::IsDedicatedServer\\(\\)", [engine] { engine->IsDedicatedServer(); }},
        {"UnofferedServerGameDLL::GameInit\\(\\)", [game] { game->GameInit(); }},
        {"EngineTrace::GetPointContents\\(const Vector&, IHandleEntity\\*\\*\\)",
         [trace] { trace->GetPointContents(Vector(0, 0, 10)); }},
        {"IEngineTrace::TraceRay of a swept box",
         [trace] {
             Ray_t ray;
             ray.Init(Vector(0, 0, 10), Vector(0, 0, -10));
             ray.m_Extents = Vector(4, 4, 4);
             ray.m_IsRay = false;
             CTraceFilterHitAll all;
             CGameTrace result;
             trace->TraceRay(ray, MASK_SHOT, &all, &result);
         }},
        {"CollisionProperty::GetCollisionAngles\\(\\) const", [prop] { prop->GetCollideable()->GetCollisionAngles(); }},
        {"NetworkProperty::Release\\(\\)", [prop] { prop->GetNetworkable()->Release(); }},
        {"SpatialPartition::Insert\\(", [partition] { partition->Insert(PARTITION_ENGINE_SOLID_EDICTS, 0); }},
    };
    for (const auto &c : cases)
        EXPECT_EXIT(c.call(), ::testing::ExitedWithCode(3),
                    std::string("quorvel-sim: the simulated server does not offer .*") + c.method)
            << c.method;
}
} // namespace
