// Levels from entity strings: what the game makes of a map file, good or bad.
#include <stdint.h>

#include "entity_access.h"
#include "game_server_fixture.h"

namespace
{
class MapLoadingTest : public GameServerTest
{
protected:
    // Entity classes on the edicts in use, in edict order.
    std::vector<std::string> Classes()
    {
        std::vector<std::string> classes;
        for (int index = 0; index < MAX_EDICTS; ++index)
            if (!engine().Edict(index)->IsFree() && engine().Edict(index)->GetUnknown())
                classes.push_back(engine().Edict(index)->GetClassName());
        return classes;
    }
};

TEST_F(MapLoadingTest, KeysReachTheirEntitiesAndUnknownClassesAreSkipped)
{
    WriteMap("keys", R"({ "classname" "worldspawn" "model" "maps/keys.bsp" }
{ "classname" "npc_unknown" "origin" "1 1 1" }
{ "origin" "5 5 5" }
{ "model" "models/crate.mdl" "classname" "PROP_PHYSICS" "origin" "10 -20 30" "angles" "0 45 0" "solid" "2" }
{ "classname" "prop_vehicle_driveable" "origin" "1 2 0" }
)");
    Exec("map keys");
    EXPECT_EQ(Classes(), (std::vector<std::string>{"worldspawn", "PROP_PHYSICS", "prop_vehicle_driveable"}));
    EXPECT_STREQ(Describe(0).modelName, "maps/keys.bsp") << "the map's world block describes the world";

    const SimEntityInfo prop = Describe(FindEntity("PROP_PHYSICS"));
    EXPECT_STREQ(prop.modelName, "models/crate.mdl");
    EXPECT_EQ(prop.origin, Vector(10, -20, 30));
    EXPECT_EQ(prop.angles, QAngle(0, 45, 0));
    EXPECT_TRUE(prop.hasPhysics) << "spawned";
    EXPECT_STREQ(prop.lastCall, "Activate") << "activated when the server activated";
}

TEST_F(MapLoadingTest, AFaultKeepsWhatWasReadBeforeIt)
{
    const struct
    {
        const char *name;
        const char *entities;
    } cases[] = {
        {"open_block", R"({ "classname" "prop_physics" } { "classname" "prop_physics_override" )"},
        {"no_value", R"({ "classname" "prop_physics" } { "classname" "prop_physics_override" "origin" })"},
        {"open_quote", R"({ "classname" "prop_physics" } { "classname" "prop_physics_override" "origin" "1 2)"},
        {"nested", R"({ "classname" "prop_physics" } { "classname" { "prop_physics_override" } })"},
        {"stray_close", R"({ "classname" "prop_physics" } } { "classname" "prop_physics_override" })"},
        {"stray_word", R"({ "classname" "prop_physics" } junk { "classname" "prop_physics_override" })"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteMap(c.name, c.entities);
        Exec(std::string("map ") + c.name);
        EXPECT_EQ(Classes(), (std::vector<std::string>{"worldspawn", "prop_physics"}));
    }
}

TEST_F(MapLoadingTest, NumbersOutOfRangeAreClamped)
{
    const struct
    {
        const char *name;
        const char *pairs;
        uint8_t red, green, blue, alpha;
        int health;
    } cases[] = {
        {"huge", R"("rendercolor" "1e30 nan -1e30" "renderamt" "99999999999" "health" "99999999999")", 255, 0, 0,
         255, 2147483647},
        {"infinite", R"("rendercolor" "-inf inf 300.5" "renderamt" "-7" "health" "-99999999999")", 0, 255, 255, 0,
         -2147483647 - 1},
        {"in_range", R"("rendercolor" "12.9 0.5 254.99" "renderamt" "128" "health" "75")", 12, 0, 254, 128, 75},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteMap(c.name, std::string(R"({ "classname" "worldspawn" } { "classname" "prop_physics" )") + c.pairs + " }");
        Exec(std::string("map ") + c.name);
        const int prop = FindEntity("prop_physics");
        ASSERT_GT(prop, 0);
        const unsigned char *tint = entity_access::FieldOf(Entity(prop), "m_tint");
        ASSERT_NE(tint, nullptr);
        EXPECT_EQ(tint[0], c.red);
        EXPECT_EQ(tint[1], c.green);
        EXPECT_EQ(tint[2], c.blue);
        EXPECT_EQ(tint[3], c.alpha);
        EXPECT_EQ(Describe(prop).health, c.health);
    }
}

TEST_F(MapLoadingTest, AnEmptyEntityStringStillHasAWorld)
{
    WriteMap("empty", "");
    Exec("map empty");
    EXPECT_EQ(Classes(), (std::vector<std::string>{"worldspawn"}));
}
} // namespace
