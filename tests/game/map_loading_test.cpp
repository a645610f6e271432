// Levels from entity strings: what the game makes of a map file, good or bad.
#include <stdint.h>

#include "entity_access.h"
#include "game_server_fixture.h"

namespace
{
// Adds a list of the level's entity classes, so that a test can compare the whole level at once
// and notice an extra entity as well as a lost one.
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
    // The second block has a class the game does not know and the third has none; neither may
    // yield an entity. The fourth names its class in capitals and after another key, so neither
    // letter case nor key order may matter.
    WriteMap("keys", R"({ "classname" "worldspawn" "model" "maps/keys.bsp" }
{ "classname" "npc_unknown" "origin" "1 1 1" }
{ "origin" "5 5 5" }
{ "model" "models/crate.mdl" "classname" "PROP_PHYSICS" "origin" "10 -20 30" "angles" "0 45 0" "solid" "2" }
{ "classname" "prop_vehicle_driveable" "origin" "1 2 0" }
)");
    Exec("map keys");
    // The edict reports the class as the map spelled it, which is why the lookup below uses the
    // capitals too.
    EXPECT_EQ(Classes(), (std::vector<std::string>{"worldspawn", "PROP_PHYSICS", "prop_vehicle_driveable"}));
    EXPECT_STREQ(Describe(0).modelName, "maps/keys.bsp") << "the map's world block describes the world";

    const SimEntityInfo prop = Describe(EntityIndex("PROP_PHYSICS"));
    EXPECT_STREQ(prop.modelName, "models/crate.mdl");
    EXPECT_EQ(prop.origin, Vector(10, -20, 30));
    EXPECT_EQ(prop.angles, QAngle(0, 45, 0));
    EXPECT_TRUE(prop.hasPhysics) << "spawned";
    EXPECT_STREQ(prop.lastCall, "Activate") << "activated when the server activated";
}

TEST_F(MapLoadingTest, AFaultIsReportedWithItsLineAndOnlyItsBlockIsLost)
{
    // Each case pairs a faulty map with the classes that must survive and the exact lines the map
    // command must print. No map here has a worldspawn block, yet every list starts with
    // worldspawn: the game makes the world itself.
    const struct
    {
        const char *name;
        // A std::string and not a plain pointer, because the zero_byte case carries a NUL in its
        // middle and the text after it must reach the file.
        std::string entities;
        std::vector<std::string> classes;
        std::vector<std::string> output;
    } cases[] = {
        {"open_block", "{ \"classname\" \"prop_physics\" }\n{ \"classname\" \"prop_physics_override\" ",
         {"worldspawn", "prop_physics"},
         {"maps/open_block.ent line 2: the block opened here is never closed; skipped"}},
        {"stray_word", "{ \"classname\" \"prop_physics\" }\njunk\n{ \"classname\" \"prop_physics_override\" }",
         {"worldspawn", "prop_physics", "prop_physics_override"},
         {"maps/stray_word.ent line 2: a stray \"junk\" between blocks; skipped"}},
        {"nested", "{ \"classname\" { \"prop_physics\" } }\n{ \"classname\" \"prop_physics_override\" }",
         {"worldspawn", "prop_physics_override"},
         {"maps/nested.ent line 1: a \"{\" inside a block; the block is skipped"}},
        {"bom", "\xEF\xBB\xBF{ \"classname\" \"prop_physics\" }", {"worldspawn", "prop_physics"}, {}},
        {"zero_byte",
         std::string("{ \"classname\" \"prop_physics\" }\n{ \"classname\" \"prop_physics_override\" }\n") + '\0' +
             "{ \"classname\" \"prop_physics_multiplayer\" }",
         {"worldspawn", "prop_physics", "prop_physics_override"},
         {"maps/zero_byte.ent line 3: a NUL byte; the map ends there"}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteMap(c.name, c.entities);
        // The whole output is compared, so the byte order mark case, with its empty list, also
        // checks that nothing is reported.
        EXPECT_EQ(Exec(std::string("map ") + c.name), c.output);
        EXPECT_EQ(Classes(), c.classes);
    }
}

TEST_F(MapLoadingTest, ANumberMustBeOneAndFinite)
{
    WriteMap("values", "{ \"classname\" \"prop_physics\"\n"
                       "\"origin\" \"nan nan nan\" \"angles\" \"1e39 0 0\"\n"
                       "\"health\" \"abc\" \"gravity\" \"inf\" \"rendercolor\" \"1 2 3 4\" }\n"
                       "{ \"classname\" \"prop_physics_override\" \"origin\" \"1 2\" \"health\" \"12.9\" }");
    EXPECT_EQ(Exec("map values"),
              (std::vector<std::string>{
                  "maps/values.ent line 2: \"origin\" \"nan nan nan\" is not one to three finite numbers; the key is skipped",
                  "maps/values.ent line 2: \"angles\" \"1e39 0 0\" is not one to three finite numbers; the key is skipped",
                  "maps/values.ent line 3: \"health\" \"abc\" is not a finite number; the key is skipped",
                  "maps/values.ent line 3: \"gravity\" \"inf\" is not a finite number; the key is skipped",
                  "maps/values.ent line 3: \"rendercolor\" \"1 2 3 4\" is not one to three finite numbers; the key is skipped",
              }));
    // A refused key leaves the field at its default: the origin and angles stay zero and the
    // gravity factor stays 1. The block itself still spawns.
    const SimEntityInfo refused = Describe(EntityIndex("prop_physics"));
    EXPECT_EQ(refused.origin, Vector(0, 0, 0));
    EXPECT_EQ(refused.angles, QAngle(0, 0, 0));
    EXPECT_EQ(refused.gravity, 1.0f);
    const SimEntityInfo read = Describe(EntityIndex("prop_physics_override"));
    EXPECT_EQ(read.origin, Vector(1, 2, 0)) << "missing numbers are 0";
    EXPECT_EQ(read.health, 12) << "an integer key drops the fraction";
}

TEST_F(MapLoadingTest, FiniteNumbersOutOfRangeAreClamped)
{
    // Colours are clamped to 0..255 and health to the range of a 32-bit integer, then fractions
    // are dropped: 300.5 becomes 255, 254.99 becomes 254 and 0.5 becomes 0. In the negative case
    // the single -7 gives red 0, and the green and blue left out are 0 as well.
    const struct
    {
        const char *name;
        const char *pairs;
        uint8_t red, green, blue, alpha;
        int health;
    } cases[] = {
        {"huge", R"("rendercolor" "1e30 -1e30 300.5" "renderamt" "99999999999" "health" "99999999999")", 255, 0, 255,
         255, 2147483647},
        {"negative", R"("rendercolor" "-7" "renderamt" "-7" "health" "-99999999999")", 0, 0, 0, 0, -2147483647 - 1},
        {"in_range", R"("rendercolor" "12.9 0.5 254.99" "renderamt" "128" "health" "75")", 12, 0, 254, 128, 75},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteMap(c.name, std::string(R"({ "classname" "worldspawn" } { "classname" "prop_physics" )") + c.pairs + " }");
        // An out-of-range number is accepted silently, unlike the non-finite ones, which are
        // reported and skipped.
        EXPECT_EQ(Exec(std::string("map ") + c.name), std::vector<std::string>{});
        const int prop = EntityIndex("prop_physics");
        ASSERT_GT(prop, 0);
        // The tint is four bytes in a row: rendercolor fills the first three and renderamt the
        // fourth.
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
    // Even with no block to read, the level must have an entity on edict 0.
    WriteMap("empty", "");
    Exec("map empty");
    EXPECT_EQ(Classes(), (std::vector<std::string>{"worldspawn"}));
}
} // namespace
