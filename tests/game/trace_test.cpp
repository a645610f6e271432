// The engine's ray traces through the game's world: the arena's floor and walls, and the
// boxes of the entities the game keeps on the edicts.
#include "game_server_fixture.h"

#include "engine/IEngineTrace.h"

namespace
{
class TraceTest : public GameServerTest
{
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        trace = static_cast<IEngineTrace *>(engine().EngineFactory()(ENGINE_TRACE_INTERFACE_VERSION, nullptr));
        ASSERT_NE(trace, nullptr);
    }

    CGameTrace Trace(const Vector &from, const Vector &to, unsigned int mask, ITraceFilter *filter)
    {
        Ray_t ray;
        ray.Init(from, to);
        CGameTrace result;
        trace->TraceRay(ray, mask, filter, &result);
        return result;
    }

    // The class of what the trace hit; "" for nothing.
    std::string HitClass(const CGameTrace &result)
    {
        for (int index = 0; index < MAX_EDICTS; ++index)
            if (result.m_pEnt && Entity(index) == static_cast<void *>(result.m_pEnt))
                return engine().Edict(index)->GetClassName();
        return result.m_pEnt ? "(not on an edict)" : "";
    }

    IEngineTrace *trace = nullptr;
};

TEST_F(TraceTest, RaysStopAtTheNearestThingTheirMaskAndFilterLetThemMeet)
{
    ConnectPlayer("alice"); // at (-256 0 0), a box 32 wide and 72 high
    CTraceFilterHitAll all;
    CTraceFilterWorldOnly worldOnly;
    struct Case
    {
        const char *what;
        Vector from, to;
        unsigned int mask;
        ITraceFilter *filter;
        const char *hit;
        Vector endpos;
        float fraction;
    } cases[] = {
        {"down onto the floor", {0, -500, 100}, {0, -500, -100}, MASK_SHOT, &all, "worldspawn", {0, -500, 0}, 0.5f},
        {"into the +x wall", {0, -500, 10}, {2000, -500, 10}, MASK_SHOT, &all, "worldspawn", {1024, -500, 10}, 0.512f},
        {"into the -y wall", {0, 0, 10}, {0, -2000, 10}, MASK_SHOT, &all, "worldspawn", {0, -1024, 10}, 0.512f},
        {"up into the sky", {0, -500, 10}, {0, -500, 10000}, MASK_SHOT, &all, "", {0, -500, 10000}, 1.0f},
        {"over the wall", {0, -500, 600}, {2000, -500, 600}, MASK_SHOT, &all, "", {2000, -500, 600}, 1.0f},
        {"the drum's side", {-100, 128, 24}, {100, 128, 24}, MASK_SHOT, &all, "prop_physics", {-16, 128, 24}, 0.42f},
        {"the crate's wider box", {-100, 256, 20}, {100, 256, 20}, MASK_SHOT, &all, "prop_physics_override",
         {-20, 256, 20}, 0.4f},
        {"a player", {-256, -100, 60}, {-256, 100, 60}, MASK_SHOT, &all, "player", {-256, -16, 60}, 0.42f},
        {"from inside a player", {-256, 0, 64}, {-256, 0, -100}, MASK_SHOT, &all, "player", {-256, 0, 64}, 0.0f},
        {"a player is no solid", {-256, -100, 60}, {-256, 100, 60}, CONTENTS_SOLID, &all, "", {-256, 100, 60}, 1.0f},
        {"past the drum to the wall", {-100, 128, 24}, {2000, 128, 24}, MASK_SHOT, &worldOnly, "worldspawn",
         {1024, 128, 24}, 1124.0f / 2100.0f},
        {"through a player's carried weapons", {-300, 0, 4}, {-200, 0, 4}, CONTENTS_SOLID, &all, "", {-200, 0, 4},
         1.0f},
    };
    for (const Case &c : cases)
    {
        const CGameTrace result = Trace(c.from, c.to, c.mask, c.filter);
        EXPECT_EQ(HitClass(result), c.hit) << c.what;
        EXPECT_NEAR(result.endpos.x, c.endpos.x, 1e-3) << c.what;
        EXPECT_NEAR(result.endpos.y, c.endpos.y, 1e-3) << c.what;
        EXPECT_NEAR(result.endpos.z, c.endpos.z, 1e-3) << c.what;
        EXPECT_NEAR(result.fraction, c.fraction, 1e-5) << c.what;
        EXPECT_EQ(result.startpos, c.from) << c.what;
    }
}

TEST_F(TraceTest, ARayStartingOnTheFloorMeetsItOnlyGoingDown)
{
    CTraceFilterHitAll all;
    EXPECT_EQ(HitClass(Trace({0, -500, 0}, {100, -500, 0}, MASK_SHOT, &all)), "") << "along it";
    EXPECT_EQ(HitClass(Trace({0, -500, 0}, {0, -500, 50}, MASK_SHOT, &all)), "") << "up from it";
    const CGameTrace down = Trace({0, -500, 0}, {0, -500, -50}, MASK_SHOT, &all);
    EXPECT_EQ(HitClass(down), "worldspawn");
    EXPECT_EQ(down.fraction, 0.0f);
    EXPECT_EQ(down.normal, Vector(0, 0, 1));
}

TEST_F(TraceTest, WithoutALevelThereIsNoWorld)
{
    engine().EndMap();
    CTraceFilterHitAll all;
    const CGameTrace result = Trace({0, 0, 100}, {0, 0, -100}, MASK_SHOT, &all);
    EXPECT_EQ(result.m_pEnt, nullptr);
    EXPECT_EQ(result.fraction, 1.0f);
}
} // namespace
