// The engine's ray traces through the game's world: the arena's floor and walls, and the
// boxes of the entities the game keeps on the edicts.
#include "game_server_fixture.h"

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "engine/IEngineTrace.h"
#include "entity_access.h"

namespace
{
// A filter that lets every entity through and notes what the engine asked of it.
class RecordingFilter : public ITraceFilter
{
public:
    explicit RecordingFilter(TraceType_t type) : type_(type) {}

    // Refuses nothing, so what a trace hits depends on the boxes, the mask and the trace type
    // alone. Each call adds one entry to both lists, which keeps them in step.
    bool ShouldHitEntity(IHandleEntity *entity, int contentsMask) override
    {
        offered.push_back(entity);
        masks.push_back(contentsMask);
        return true;
    }
    TraceType_t GetTraceType() const override
    {
        // Counted in a const method, which is why the counter is mutable.
        ++typeAsked;
        return type_;
    }

    // Kept only for comparison with the entities on the edicts; the filter owns none of them.
    std::vector<IHandleEntity *> offered;
    std::vector<int> masks;
    mutable int typeAsked = 0;

private:
    TraceType_t type_;
};

// Gets the trace interface from the running engine for each test, and turns a result back into a
// class name so that the tables below can say in words what a ray should meet.
class TraceTest : public GameServerTest
{
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        trace = static_cast<IEngineTrace *>(engine().EngineFactory()(ENGINE_TRACE_INTERFACE_VERSION, nullptr));
        ASSERT_NE(trace, nullptr);
    }

    // The ray keeps its start and the way to its end, so a fraction is the share of that way
    // covered before the hit: 0 at from, 1 at to.
    void Trace(const Vector &from, const Vector &to, unsigned int mask, ITraceFilter *filter, CGameTrace &result)
    {
        Ray_t ray;
        ray.Init(from, to);
        trace->TraceRay(ray, mask, filter, &result);
    }

    // The class of what the trace hit; "" for nothing.
    std::string HitClass(const CGameTrace &result)
    {
        // A null hit matches no edict, even an empty one, and falls through to the empty string.
        // An entity found on no edict gets a text of its own, so it cannot pass for a miss.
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
    // The table holds pointers to these two filters, so they have to outlive it.
    CTraceFilterHitAll all;
    CTraceFilterWorldOnly worldOnly;
    // Fractions follow from the distances. The drum's side is at x -16, so a ray from -100 to 100
    // covers 84 of 200, or 0.42; the crate's is at -20, giving 80 of 200, or 0.4. The wall at 1024
    // stops a ray of 2000 at 0.512.
    struct Case
    {
        const char *what;
        Vector from, to;
        // MASK_SHOT meets players and CONTENTS_SOLID does not, so the same line through alice
        // appears twice with different answers.
        unsigned int mask;
        ITraceFilter *filter;
        const char *hit;
        // For a miss this is the ray's own end, with a fraction of 1. For a ray that starts inside
        // a box it is the start, with a fraction of 0.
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
        // A new result for each case, so nothing left from the one before can satisfy a check.
        CGameTrace result;
        Trace(c.from, c.to, c.mask, c.filter, result);
        EXPECT_EQ(HitClass(result), c.hit) << c.what;
        // The end point gets more room than the fraction, because a rounding error in the fraction
        // is multiplied by the length of the ray, which is 2000 or more in some cases.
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
    CGameTrace along, up, down;
    // All three start exactly on the floor's surface at z 0. Touching it is not a hit, or a
    // player's feet and anything sliding along the ground would be stopped at once; only a ray
    // heading into the floor meets it, at fraction 0.
    Trace({0, -500, 0}, {100, -500, 0}, MASK_SHOT, &all, along);
    Trace({0, -500, 0}, {0, -500, 50}, MASK_SHOT, &all, up);
    Trace({0, -500, 0}, {0, -500, -50}, MASK_SHOT, &all, down);
    EXPECT_EQ(HitClass(along), "") << "along it";
    EXPECT_EQ(HitClass(up), "") << "up from it";
    EXPECT_EQ(HitClass(down), "worldspawn");
    EXPECT_EQ(down.fraction, 0.0f);
    // The normal points out of the floor, against the ray.
    EXPECT_EQ(down.plane.normal, Vector(0, 0, 1));
}

// The engine meets an entity where it is now, not where it was at the last frame: moved
// across the arena by a teleport, placed, or gone with the player who left.
TEST_F(TraceTest, RaysMeetEntitiesWhereTheyAreNowAndNotWhereTheyWere)
{
    const int alice = ConnectPlayer("alice"); // at (-256 0 0)
    const int bob = ConnectPlayer("bob", "STEAM_0:1:99");
    Exec("pos bob 600 -600 0");
    const Vector far(700, 700, 0);
    // No frame is run between here and the traces, so positions remembered from the last frame
    // would give the old answers.
    entity_access::Teleport(Entity(EntityIndex("prop_physics")), &far, nullptr, nullptr);
    Exec("disconnect alice");
    CTraceFilterHitAll all;
    // The drum reaches 16 to each side, so its near side is at 684 and a ray from 600 to 800
    // covers 84 of 200. Bob's box, also 32 wide, gives the same from -700 to -616. The drum's top
    // at 48 still counts as part of the box, while 48.01 passes over it.
    struct Case
    {
        const char *what;
        Vector from, to;
        const char *hit;
        float fraction;
    } cases[] = {
        {"where the drum stood", {-100, 128, 24}, {100, 128, 24}, "", 1.0f},
        {"where the drum is now", {700, 600, 24}, {700, 800, 24}, "prop_physics", 84.0f / 200.0f},
        {"from inside the drum", {700, 700, 24}, {700, 700, 100}, "prop_physics", 0.0f},
        {"level with the drum's top, entering by its edge", {600, 700, 48}, {800, 700, 48}, "prop_physics",
         84.0f / 200.0f},
        {"just over the drum's top", {600, 700, 48.01f}, {800, 700, 48.01f}, "", 1.0f},
        {"where bob was put", {600, -700, 60}, {600, -500, 60}, "player", 84.0f / 200.0f},
        {"where alice stood before she left", {-256, -100, 60}, {-256, 100, 60}, "", 1.0f},
    };
    for (const Case &c : cases)
    {
        // With the floor and walls left out, an empty answer means that no entity's box was in the
        // way.
        RecordingFilter entitiesOnly(TRACE_ENTITIES_ONLY);
        CGameTrace result;
        Trace(c.from, c.to, MASK_SHOT, &entitiesOnly, result);
        EXPECT_EQ(HitClass(result), c.hit) << c.what;
        EXPECT_NEAR(result.fraction, c.fraction, 1e-6) << c.what;
    }
    EXPECT_EQ(engine().ClientIndex("bob"), bob);
    EXPECT_EQ(Entity(alice), nullptr) << "her edict holds nothing now";
}

// Starting inside a solid says so: startsolid, and allsolid when the ray never leaves it.
TEST_F(TraceTest, ARayStartingInsideASolidSaysSo)
{
    CTraceFilterHitAll all;
    // The wall's inner face is at x 1024, so 1050 and 1030 both lie inside it. The ray to 3000
    // comes out at the far side and is not allsolid; the one to 1080 ends while still in the wall,
    // so both flags are set.
    struct Case
    {
        const char *what;
        Vector from, to;
        bool startsolid, allsolid;
    } cases[] = {
        {"out of the +x wall", {1050, -500, 10}, {3000, -500, 10}, true, false},
        {"within the +x wall", {1030, -500, 10}, {1080, -500, 10}, true, true},
        {"into the +x wall", {0, -500, 10}, {2000, -500, 10}, false, false},
        {"into the sky", {0, -500, 10}, {0, -500, 10000}, false, false},
    };
    for (const Case &c : cases)
    {
        CGameTrace result;
        Trace(c.from, c.to, MASK_SHOT, &all, result);
        EXPECT_EQ(result.startsolid, c.startsolid) << c.what;
        EXPECT_EQ(result.allsolid, c.allsolid) << c.what;
    }
}

TEST_F(TraceTest, WithoutALevelThereIsNoWorld)
{
    // Only the level ends. The engine and the trace interface fetched in SetUp are still used
    // afterwards, and a line that would cross the arena's floor at z 0 now runs its full length.
    engine().EndMap();
    CTraceFilterHitAll all;
    CGameTrace result;
    Trace({0, 0, 100}, {0, 0, -100}, MASK_SHOT, &all, result);
    EXPECT_EQ(result.m_pEnt, nullptr);
    EXPECT_EQ(result.fraction, 1.0f);
}

// The trace as the engine's own code lays it out, read byte by byte at the places the real
// engine writes them: a caller built on other declarations would read these bytes.
TEST_F(TraceTest, TheEngineWritesTheWholeTraceAtTheRealOffsetsAndNothingPastIt)
{
    // Two byte arrays have no padding between them, so the guard begins right where the trace ends
    // and catches a write even one byte too far.
    struct Guarded
    {
        unsigned char bytes[84];
        unsigned char after[32];
    } guarded;
    // The fill shows up any byte the engine leaves alone: a flag it never wrote would read 0xCD,
    // not the 0 expected below.
    memset(&guarded, 0xCD, sizeof guarded);
    // Must hold before the cast below, which hands the engine these bytes as a trace. The size and
    // the later offsets assume pointers of four bytes: the surface's name takes 60 to 63 and the
    // entity 76 to 79.
    ASSERT_EQ(sizeof(CGameTrace), sizeof guarded.bytes);
    CTraceFilterHitAll all;
    Ray_t ray;
    ray.Init(Vector(-100, 128, 24), Vector(100, 128, 24)); // the drum's side, at (-16 128 24)
    trace->TraceRay(ray, MASK_SHOT, &all, reinterpret_cast<CGameTrace *>(guarded.bytes));

    // Copies the value out, since reading a float through a cast pointer into a byte array would
    // break the aliasing rules.
    auto floatAt = [&](int offset) {
        float value;
        memcpy(&value, guarded.bytes + offset, sizeof value);
        return value;
    };
    auto wordAt = [&](int offset) {
        uint32_t value;
        memcpy(&value, guarded.bytes + offset, sizeof value);
        return value;
    };
    EXPECT_EQ(floatAt(0), -100.0f) << "startpos";
    EXPECT_EQ(floatAt(12), -16.0f) << "endpos";
    EXPECT_EQ(floatAt(16), 128.0f);
    EXPECT_EQ(floatAt(20), 24.0f);
    EXPECT_EQ(floatAt(24), -1.0f) << "the plane's normal";
    // The distance is the normal times a point on the plane: -1 times -16 is 16, positive although
    // the side lies at a negative x.
    EXPECT_EQ(floatAt(36), 16.0f) << "the plane's distance";
    EXPECT_EQ(guarded.bytes[40], 0) << "the plane faces along x";
    EXPECT_EQ(guarded.bytes[41], 1) << "its x component is negative";
    EXPECT_NEAR(floatAt(44), 0.42f, 1e-6) << "fraction";
    // These are the contents of what was hit, not the wider mask the ray was traced with.
    EXPECT_EQ(wordAt(48), static_cast<uint32_t>(CONTENTS_SOLID)) << "contents";
    EXPECT_EQ(guarded.bytes[54], 0) << "allsolid";
    EXPECT_EQ(guarded.bytes[55], 0) << "startsolid";
    const char *surfaceName = nullptr;
    memcpy(&surfaceName, guarded.bytes + 60, sizeof surfaceName);
    ASSERT_NE(surfaceName, nullptr) << "the surface's name";
    EXPECT_EQ(wordAt(68), 0u) << "hitgroup";
    void *entity = nullptr;
    memcpy(&entity, guarded.bytes + 76, sizeof entity);
    EXPECT_EQ(entity, Entity(EntityIndex("prop_physics"))) << "m_pEnt";
    EXPECT_EQ(wordAt(80), 0u) << "hitbox";
    // An ASSERT, so an overrun is reported once and not for each of the 32 guard bytes.
    for (unsigned char byte : guarded.after)
        ASSERT_EQ(byte, 0xCD) << "the engine wrote past the 84 bytes of a trace";
}

TEST_F(TraceTest, TheFiltersTraceTypeChoosesWhatIsTestedAndOnlyEntitiesAreOfferedToIt)
{
    const int alice = ConnectPlayer("alice"); // at (-256 0 0)
    // From above alice's head down through her to the floor.
    const Vector from(-256, 0, 100), to(-256, 0, -100);
    struct Case
    {
        TraceType_t type;
        const char *hit;
        bool offersAlice;
    } cases[] = {
        {TRACE_EVERYTHING, "player", true},
        {TRACE_ENTITIES_ONLY, "player", true},
        {TRACE_WORLD_ONLY, "worldspawn", false},
        {TRACE_EVERYTHING_FILTER_PROPS, "player", true},
    };
    for (const Case &c : cases)
    {
        // Puts the trace type into each failure message, as the cases carry no description.
        SCOPED_TRACE(c.type);
        RecordingFilter filter(c.type);
        CGameTrace result;
        Trace(from, to, MASK_SHOT, &filter, result);
        EXPECT_EQ(HitClass(result), c.hit);
        // How often the engine asks is left open; it only has to ask at least once, or it could
        // not know what to leave out.
        EXPECT_GE(filter.typeAsked, 1);
        const bool offeredAlice =
            std::find(filter.offered.begin(), filter.offered.end(), Entity(alice)) != filter.offered.end();
        EXPECT_EQ(offeredAlice, c.offersAlice);
        // Edict 0 carries the world, which a trace tests without asking the filter. A filter that
        // refuses everything it is offered therefore cannot switch off the floor and walls.
        EXPECT_EQ(std::find(filter.offered.begin(), filter.offered.end(), Entity(0)), filter.offered.end())
            << "the world is never offered";
        // The filter gets the ray's own mask unchanged. For the world-only case the list is empty
        // and there is nothing to compare.
        for (int mask : filter.masks)
            EXPECT_EQ(mask, static_cast<int>(MASK_SHOT));
    }

    // Entities only: below the floor is nothing to stop at.
    RecordingFilter entitiesOnly(TRACE_ENTITIES_ONLY);
    // The same line stops at the floor with fraction 0.5 in the first table of this file, so the
    // miss here comes from the trace type alone.
    CGameTrace result;
    Trace({0, -500, 100}, {0, -500, -100}, MASK_SHOT, &entitiesOnly, result);
    EXPECT_EQ(HitClass(result), "");
    EXPECT_EQ(result.fraction, 1.0f);
}
} // namespace
