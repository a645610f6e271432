// Levels from entity strings: what the game makes of a map file, good or bad.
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

TEST_F(MapLoadingTest, AnEmptyEntityStringStillHasAWorld)
{
    WriteMap("empty", "");
    Exec("map empty");
    EXPECT_EQ(Classes(), (std::vector<std::string>{"worldspawn"}));
}
} // namespace
