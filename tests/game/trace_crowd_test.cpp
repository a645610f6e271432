// Traces through a crowded map: whatever the engine does to look at fewer entities, a ray
// stops where a plain look at every entity on every edict says it must, wherever the entities
// stand and however they came there (the map, the physics step, a teleport, a player placed,
// one that left).
#include "game_server_fixture.h"

#include <math.h>
#include <stdio.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/IEngineTrace.h"
#include "engine/basehandle.h"
#include "engine/ihandleentity.h"
#include "entity_access.h"
#include "plain_trace.h"

namespace
{
const char *const kCrowdMap = "trace_crowd";
const float kRadiansPerDegree = 3.14159265f / 180.0f;

// Props in a grid whose pitch is no multiple of anything the engine might divide the floor
// by, so that boxes straddle every kind of line; one on the centre lines, one beyond the
// walls and the map's vehicle, larger than the props.
std::string CrowdEntities()
{
    const char *const models[] = {"models/props_c17/oildrum001.mdl", "models/props_junk/wood_crate001a.mdl",
                                  "models/props_junk/CinderBlock01a.mdl"};
    std::string text = "{\n\"classname\" \"worldspawn\"\n}\n"
                       "{\n\"classname\" \"info_player_deathmatch\"\n\"origin\" \"-1000 -1000 0\"\n}\n";
    char block[256];
    int count = 0;
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 11; ++y, ++count)
        {
            snprintf(block, sizeof block,
                     "{\n\"classname\" \"prop_physics_multiplayer\"\n\"model\" \"%s\"\n\"origin\" \"%d %d 0\"\n}\n",
                     models[count % 3], -865 + 173 * x, -865 + 173 * y);
            text += block;
        }
    text += "{\n\"classname\" \"prop_physics\"\n\"model\" \"models/props_junk/wood_crate001a.mdl\"\n"
            "\"origin\" \"0 0 0\"\n}\n";
    text += "{\n\"classname\" \"prop_physics\"\n\"model\" \"models/props_c17/oildrum001.mdl\"\n"
            "\"origin\" \"1500 40 0\"\n}\n";
    text += "{\n\"classname\" \"prop_vehicle_driveable\"\n\"model\" \"models/buggy.mdl\"\n"
            "\"origin\" \"-300 420 0\"\n\"vehiclescript\" \"scripts/vehicles/jeep_test.txt\"\n}\n";
    return text;
}

// Notes the order in which the engine offers entities.
class OrderFilter : public CTraceFilterHitAll
{
public:
    bool ShouldHitEntity(IHandleEntity *entity, int) override
    {
        offered.push_back(entity);
        return true;
    }
    TraceType_t GetTraceType() const override { return TRACE_ENTITIES_ONLY; }

    std::vector<IHandleEntity *> offered;
};

class TraceCrowdTest : public GameServerTest
{
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        trace = static_cast<IEngineTrace *>(engine().EngineFactory()(ENGINE_TRACE_INTERFACE_VERSION, nullptr));
        ASSERT_NE(trace, nullptr);
        WriteMap(kCrowdMap, CrowdEntities());
        Exec(std::string("map ") + kCrowdMap);
        ASSERT_EQ(engine().MapName(), kCrowdMap);
    }

    // The nearest solid box on any edict in use, the plain way. Null when the line meets none.
    IServerUnknown *PlainNearest(const Ray_t &ray, sim::BoxHit &nearest)
    {
        const int index = PlainNearestEdict(engine(), ray, edictsInUse, nearest);
        return index ? engine().Edict(index)->GetUnknown() : nullptr;
    }

    // Every ray of the fan against the plain look; the first few differences are reported.
    void ExpectEveryRayAsThePlainLookSays(const char *stage)
    {
        int rays = 0, wrong = 0, hits = 0;
        edictsInUse = EdictsInUse();
        for (const Ray_t &ray : Fan())
        {
            ++rays;
            OrderFilter filter;
            CGameTrace result;
            trace->TraceRay(ray, MASK_SHOT, &filter, &result);
            sim::BoxHit expected{};
            IServerUnknown *nearest = PlainNearest(ray, expected);
            const void *expectedEntity = nearest ? nearest->GetBaseEntity() : nullptr;
            hits += nearest ? 1 : 0;
            const bool same = result.m_pEnt == expectedEntity &&
                              (!nearest || (result.fraction == expected.fraction &&
                                            result.startsolid == expected.startsolid));
            bool inOrder = true;
            for (size_t i = 1; i < filter.offered.size(); ++i)
                inOrder = inOrder && filter.offered[i - 1]->GetRefEHandle().GetEntryIndex() <
                                         filter.offered[i]->GetRefEHandle().GetEntryIndex();
            if (!same || !inOrder)
            {
                if (++wrong <= 5)
                    ADD_FAILURE() << stage << ": the ray from (" << ray.m_Start.x << " " << ray.m_Start.y << " "
                                  << ray.m_Start.z << ") by (" << ray.m_Delta.x << " " << ray.m_Delta.y << " "
                                  << ray.m_Delta.z << ") hit edict " << Index(result.m_pEnt) << " at "
                                  << result.fraction << ", the plain look edict " << Index(expectedEntity) << " at "
                                  << expected.fraction << (inOrder ? "" : "; entities offered out of edict order");
            }
        }
        EXPECT_EQ(wrong, 0) << stage << ": " << wrong << " of " << rays << " rays";
        EXPECT_GT(hits, rays / 10) << stage << ": the fan must meet entities to show anything";
    }

    // Lines from eye height at points all over the arena in every direction, as far as the
    // eye trace reaches and short; along the centre lines and the lines every 128 units; from
    // far outside across the arena; straight down on boxes' edges; and points.
    std::vector<Ray_t> Fan()
    {
        std::vector<Ray_t> rays;
        auto add = [&rays](const Vector &from, const Vector &to) {
            Ray_t ray;
            ray.Init(from, to);
            rays.push_back(ray);
        };
        const Vector eyes[] = {{-1000, -1000, 64}, {0, 0, 64}, {-430, 300, 20}, {700, -650, 30}, {90, 860, 8}};
        for (const Vector &from : eyes)
            for (int yaw = 0; yaw < 360; yaw += 5)
                for (int pitch = -30; pitch <= 60; pitch += 15)
                {
                    const float y = static_cast<float>(yaw) * kRadiansPerDegree;
                    const float p = static_cast<float>(pitch) * kRadiansPerDegree;
                    const Vector forward(cosf(p) * cosf(y), cosf(p) * sinf(y), -sinf(p));
                    add(from, from + forward * 10000000.0f);
                    add(from, from + forward * 300.0f);
                }
        for (float line = -1152.0f; line <= 1152.0f; line += 128.0f)
        {
            add(Vector(line, -2000, 20), Vector(line, 2000, 20));
            add(Vector(-2000, line, 4), Vector(2000, line, 4));
        }
        add(Vector(-1e7f, 37, 30), Vector(1e7f, 37, 30));
        add(Vector(20, -1e7f, 10), Vector(20, 1e7f, 10));
        for (int index = 1; index < MAX_EDICTS; ++index)
        {
            edict_t *edict = engine().Edict(index);
            ICollideable *box = !edict->IsFree() && edict->GetUnknown() ? edict->GetUnknown()->GetCollideable() : nullptr;
            if (!box)
                continue;
            const Vector corner = box->GetCollisionOrigin() + box->OBBMaxs();
            add(corner + Vector(0, 0, 100), corner - Vector(0, 0, 100)); // down its edge: a graze
            add(corner - Vector(1, 1, 1), corner - Vector(1, 1, 1));     // a point inside
        }
        return rays;
    }

    // One past the highest edict in use.
    int EdictsInUse()
    {
        int end = MAX_EDICTS;
        while (end > 0 && engine().Edict(end - 1)->IsFree())
            --end;
        return end;
    }

    int Index(const void *entity)
    {
        const int end = EdictsInUse();
        for (int index = 0; index < end; ++index)
            if (entity && Entity(index) == entity)
                return index;
        return -1;
    }

    IEngineTrace *trace = nullptr;
    int edictsInUse = MAX_EDICTS;
};

TEST_F(TraceCrowdTest, EveryRayStopsWhereAPlainLookAtEveryEntitySaysWhateverMovedThem)
{
    const int alice = ConnectPlayer("alice");
    const int bob = ConnectPlayer("bob", "STEAM_0:1:99");
    Exec("pos alice 400 -400 0");
    ExpectEveryRayAsThePlainLookSays("as the map put them");

    // Moved since the last frame: teleported over the lines between columns and out of the
    // arena, lifted to fall, a player placed elsewhere.
    int moved = 0;
    for (int index = 1; index < MAX_EDICTS; ++index)
    {
        void *entity = Entity(index);
        if (!entity || index == alice || index == bob || index % 3)
            continue;
        const Vector origin = Describe(index).origin;
        const Vector to = ++moved % 7 ? origin + Vector(61, -77, moved % 2 ? 0.0f : 150.0f) : Vector(3000, 3000, 0);
        entity_access::Teleport(entity, &to, nullptr, nullptr);
    }
    ASSERT_GT(moved, 20);
    Exec("pos bob -20 30 0");
    ExpectEveryRayAsThePlainLookSays("moved since the last frame");

    // The physics step brings the lifted ones down.
    Exec("run 0.5");
    ExpectEveryRayAsThePlainLookSays("after the physics step");

    // A player who left, and his edict's next occupant somewhere else.
    Exec("disconnect alice");
    ExpectEveryRayAsThePlainLookSays("a player gone");
    ASSERT_EQ(ConnectPlayer("carol", "STEAM_0:1:7"), alice);
    Exec("pos carol 150 150 0");
    ExpectEveryRayAsThePlainLookSays("his edict taken again");
}

// Lines the engine cannot place on its floor plan (not finite) meet what a look at every
// entity meets.
TEST_F(TraceCrowdTest, ALineThatIsNotFiniteIsTracedAgainstEveryEntity)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const struct
    {
        const char *what;
        Vector from, to;
    } cases[] = {
        {"to infinity along x", {-500, -865, 10}, {infinity, -865, 10}},
        {"from infinity", {-infinity, -865, 10}, {0, -865, 10}},
        {"to a point beyond the float range", {-500, -865, 10}, {3e38f, -865, 10}},
    };
    for (const auto &c : cases)
    {
        Ray_t ray;
        ray.Init(c.from, c.to);
        OrderFilter entitiesOnly;
        CGameTrace result;
        trace->TraceRay(ray, MASK_SHOT, &entitiesOnly, &result);
        sim::BoxHit expected{};
        IServerUnknown *nearest = PlainNearest(ray, expected);
        EXPECT_EQ(result.m_pEnt, nearest ? nearest->GetBaseEntity() : nullptr) << c.what;
    }
}
} // namespace
