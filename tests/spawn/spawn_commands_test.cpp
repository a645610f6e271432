// grab_spawn, grab_spawnlist and grab_testspawn as the issuing player and the game see them:
// the replies in the player's console, exactly as printed, and the entities the game holds
// afterwards.
#include "spawn_fixture.h"

#include "engine/eiface.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <string>
#include <vector>

namespace
{
// Replies are compared whole, so the two spaces and the closing newline count.
const char kLimit[] = "Error: Unable to spawn entity.  Map entity limit exceeded.\n";
const char kOutOfRange[] = "Error: Specified model index is out of range.\n";
const char kTestSpawnError[] = "Error: Specified model index is out of range or invalid classname.\n";
// In the order of the configured list, so that an entry's position there is its index here: 3 is
// the chair. A change to kSpawnModels has to be made here too.
const char *const kPaths[] = {
    "models/props_c17/oildrum001.mdl",         "models/props_junk/wood_crate001a.mdl",
    "models/props_junk/wood_crate002a.mdl",    "models/props_c17/FurnitureChair001a.mdl",
    "models/props_junk/CinderBlock01a.mdl",
};
// A typed empty list, which EXPECT_EQ can compare with a command's output.
const std::vector<std::string> kNothing;

class SpawnCommandsTest : public SpawnTest
{
protected:
    // The one entity the command created (-1 when it made none or more than one), and what it
    // printed.
    int SpawnOne(const std::string &command, std::vector<std::string> *printed = nullptr)
    {
        // Taken before the command runs, because the new entity is found as the difference between
        // the two sets.
        const std::set<int> before = Entities();
        const std::vector<std::string> texts = Command("alice", command);
        // Filled in even when -1 is returned, so a test can check the refusal's text.
        if (printed)
            *printed = texts;
        const std::vector<int> added = NewEntities(before);
        return added.size() == 1 ? added[0] : -1;
    }
};

TEST_F(SpawnCommandsTest, TheEntityLimitComesBeforeTheSelector)
{
    // The limit is the count when the file was read: already reached.
    Configure(kSpawnModels, "\"MaxEntityCount\" \"0\"\n");
    // Good and bad selectors alike get the limit's reply. Were the selector checked first, " 99"
    // would give the out of range error instead.
    for (const char *selector : {"", " 0", " nosuch", " 99"})
    {
        const std::set<int> before = Entities();
        EXPECT_EQ(std::vector<std::string>{kLimit}, Command("alice", std::string("grab_spawn") + selector))
            << "selector '" << selector << "'";
        EXPECT_TRUE(NewEntities(before).empty());
    }
    EXPECT_STREQ("prop_physics", Describe(SpawnOne("grab_testspawn 0 prop_physics")).className)
        << "the test spawn knows no limit";
}

// The limit is the count when the file was read plus MaxEntityCount: a spawn that reaches it
// is the last. Read with nobody connected, the count at the read is the one right after the
// map start; the player who joins then takes some of the allowance (his entities), or all of it.
class EntityLimitTest : public GameDirServerTest
{
};

TEST_F(EntityLimitTest, SpawningStopsWhenTheCountReachesTheLimit)
{
    for (int allowance : {1, 3, 8})
    {
        // Written before the map change, so that the new allowance is in place when the map
        // starts.
        game_.Write("addons/quorvel/quorvel_config.txt",
                    SpawnConfiguration(kSpawnModels, "\"MaxEntityCount\" \"" + std::to_string(allowance) + "\"\n"));
        // From the second round on she is still connected from the round before, and her entities
        // would otherwise be part of the count the limit starts from.
        Exec("disconnect alice");
        Exec("map dm_quorvel");
        IVEngineServer *engine = server().engine().EngineServer();
        // Has to be taken between the map start and her joining. With 40 entities at that point
        // and an allowance of 3, the limit is 43, whoever joins later.
        const int limit = engine->GetEntityCount() + allowance;
        Exec("connect alice STEAM_0:1:1");
        const int joined = engine->GetEntityCount();
        // Two tries more than the allowance: at most that many spawns can succeed, so the last
        // tries have to be refused. An allowance of 3 gives five tries.
        for (int tries = 0; tries < allowance + 2; ++tries)
        {
            const int count = engine->GetEntityCount();
            const std::vector<std::string> said = Exec("as alice grab_spawn 0");
            // The console line carries a prefix with the player's name and has no newline, so the
            // last character of kLimit is cut off before the search.
            const bool refused = std::find(said.begin(), said.end(), "[console -> alice] " + std::string(kLimit).substr(
                                                                         0, strlen(kLimit) - 1)) != said.end();
            // The count before the command decides. With a limit of 43, a count of 42 still spawns
            // and makes 43; the next try is refused and leaves 43.
            EXPECT_EQ(refused, count >= limit) << "allowance " << allowance << ", " << count << " entities";
            EXPECT_EQ(refused ? count : count + 1, engine->GetEntityCount()) << "allowance " << allowance;
        }
        // Joining alone may bring the count to the limit or past it. Then nothing is spawned and
        // the count stays at what it was after she joined.
        EXPECT_EQ(std::max(limit, joined), engine->GetEntityCount()) << "allowance " << allowance;
    }
}

// The list has five entries, so 5 is the first position past its end. A missing selector is
// answered like a wrong one.
TEST_F(SpawnCommandsTest, SelectorsThatSelectNothing)
{
    // -1 is no number (a sign is not a digit) and no name holds it; names match case by case.
    for (const char *selector : {"", " 5", " 99", " nosuch", " -1", " Crate"})
    {
        std::vector<std::string> printed;
        EXPECT_EQ(-1, SpawnOne(std::string("grab_spawn") + selector, &printed)) << "'" << selector << "'";
        EXPECT_EQ(std::vector<std::string>{kOutOfRange}, printed) << "'" << selector << "'";
    }
}

TEST_F(SpawnCommandsTest, SelectorsByNumberOrByAPartOfTheName)
{
    // "3abc" is read up to its first character that is no digit. "2" takes position 2, although
    // "chair2" at position 3 holds that digit. "crate" is found in both "crate" and "bigcrate",
    // and the earlier entry wins.
    const struct
    {
        const char *selector;
        int entry;
    } cases[] = {
        {"0", 0}, {"3abc", 3}, {"2", 2}, // a number, even where another name holds the digit
        {"0x4", 4}, {"0X3", 3},          // the SDK's number reading takes hexadecimal after 0x
        {"oil", 0}, {"crate", 1}, {"big", 2}, {"block", 4}, {"chair", 3}, // the first name that holds it
    };
    for (const auto &c : cases)
    {
        std::vector<std::string> printed;
        const int prop = SpawnOne(std::string("grab_spawn ") + c.selector, &printed);
        ASSERT_NE(-1, prop) << c.selector;
        EXPECT_EQ(kNothing, printed) << "silent on success";
        const SimEntityInfo info = Describe(prop);
        EXPECT_STREQ("prop_physics", info.className);
        EXPECT_STREQ(kPaths[c.entry], info.modelName) << c.selector;
    }
}

TEST_F(SpawnCommandsTest, The128UnitsAheadOfTheEyes)
{
    Exec("pos alice 100 -50 0 0 0");
    const Vector eyes = Describe(Player("alice")).eyePosition;
    // With pitch and yaw both 0 the view runs along x, so the result can be compared exactly.
    EXPECT_EQ(Vector(eyes.x + 128.0f, eyes.y, eyes.z), Describe(SpawnOne("grab_spawn 0")).origin);

    Exec("pos alice 100 -50 0 30 45");
    const Vector spawned = Describe(SpawnOne("grab_spawn 0")).origin;
    // atan(1) is 45 degrees in radians, so a 45th of it is one degree.
    const double degree = atan(1.0) / 45;
    const double pitch = 30 * degree, yaw = 45 * degree;
    // A positive pitch looks down. At 30 degrees the prop is 128 * sin(30) = 64 below the eyes and
    // about 110.9 away horizontally, which a yaw of 45 splits into about 78.4 each on x and y. The
    // tolerance covers the difference between float and double arithmetic.
    EXPECT_NEAR(eyes.x + 128 * cos(pitch) * cos(yaw), spawned.x, 1e-3);
    EXPECT_NEAR(eyes.y + 128 * cos(pitch) * sin(yaw), spawned.y, 1e-3);
    EXPECT_NEAR(eyes.z - 128 * sin(pitch), spawned.z, 1e-3);
}

// The prop has its model's size, as one the map placed has: fallen to the floor, it is met by an
// aim down at it, not only by one along the line it was spawned on.
TEST_F(SpawnCommandsTest, AFallenSpawnedPropIsMetWhereItLies)
{
    Exec("pos alice -800 800 0 0 0");
    const int crate = SpawnOne("grab_spawn crate");
    ASSERT_NE(-1, crate);
    Exec("run 1");
    // Were the crate still in the air, the grab below would prove nothing about a fallen prop.
    ASSERT_EQ(0.0f, Describe(crate).origin.z) << "on the floor";
    // The same place, now looking 26 degrees down: over the 128 units to the crate the aim drops
    // by 128 * tan(26), about 62.
    Exec("pos alice -800 800 0 26 0");
    EXPECT_EQ(std::vector<std::string>{"You grabbed onto prop id " + std::to_string(crate)},
              Received(Exec("as alice +grab"), "hint", "alice"));
}

TEST_F(SpawnCommandsTest, AMassAboveOneIsSetOthersLeaveTheModelsMass)
{
    // Spawned without a mass argument, this gives the value that every ignored mass must leave in
    // place.
    const float modelMass = Describe(SpawnOne("grab_spawn 0")).physicsMass;
    const struct
    {
        const char *mass;
        float expected;
    } cases[] = {{"1", modelMass},   {"-5", modelMass},  {"heavy", modelMass}, {"2", 2.0f},
                 {"2.9", 2.0f},      {"500", 500.0f},
                 {"+50", modelMass}, // the SDK's number reading takes no plus sign
                 {"0x20", 32.0f}};
    // The mass is read as a whole number: "2.9" gives 2, and "heavy" gives no number above one, so
    // the model's mass stays.
    for (const auto &c : cases)
    {
        const SimEntityInfo info = Describe(SpawnOne(std::string("grab_spawn 0 ") + c.mass));
        ASSERT_TRUE(info.hasPhysics);
        EXPECT_EQ(c.expected, info.physicsMass) << "mass " << c.mass;
    }
}

TEST_F(SpawnCommandsTest, AnEmptyListSpawnsNothingAndListsNothing)
{
    // The allowance of 100 keeps the limit out of the way; it is checked before the selector and
    // would hide the reply expected here.
    Configure("", "\"MaxEntityCount\" \"100\"\n");
    EXPECT_EQ(std::vector<std::string>{kOutOfRange}, Command("alice", "grab_spawn 0"));
    EXPECT_EQ(kNothing, Command("alice", "grab_spawnlist"));
}

TEST_F(SpawnCommandsTest, TheListWithPositionsInTheWholeList)
{
    // Names are padded with spaces to 16 characters, so "crate" is followed by eleven.
    EXPECT_EQ((std::vector<std::string>{
                  "0\toildrum         \tmodels/props_c17/oildrum001.mdl\n",
                  "1\tcrate           \tmodels/props_junk/wood_crate001a.mdl\n",
                  "2\tbigcrate        \tmodels/props_junk/wood_crate002a.mdl\n",
                  "3\tchair2          \tmodels/props_c17/FurnitureChair001a.mdl\n",
                  "4\tcinderblock     \tmodels/props_junk/CinderBlock01a.mdl\n",
              }),
              Command("frank", "grab_spawnlist"));
    // A filtered list keeps the positions of the whole list, 1 and 2 here and not 0 and 1, so the
    // number shown can be given to grab_spawn.
    EXPECT_EQ((std::vector<std::string>{
                  "1\tcrate           \tmodels/props_junk/wood_crate001a.mdl\n",
                  "2\tbigcrate        \tmodels/props_junk/wood_crate002a.mdl\n",
              }),
              Command("frank", "grab_spawnlist crate"));
    EXPECT_EQ(kNothing, Command("frank", "grab_spawnlist Crate"));
}

TEST_F(SpawnCommandsTest, ALongLineIsCutAndALongNameIsNot)
{
    // The second line would be 194 characters: 2 for "1" and its tab, 63 for the name, a tab, 127
    // for the path and the newline. Cut at 191 it loses "dl" and the newline.
    const std::string longName(63, 'n'), longPath = "models/" + std::string(116, 'p') + ".mdl";
    Configure("\t\t\t\"models/props_junk/wood_crate001a.mdl\" \"a_name_of_twenty_ch\"\n"
              "\t\t\t\"" + longPath + "\" \"" + longName + "\"\n",
              "\"MaxEntityCount\" \"100\"\n");
    const std::string full = "1\t" + longName + "\t" + longPath + "\n";
    // A name of 19 characters is longer than the padded column: it is printed whole and only moves
    // the path to the right.
    EXPECT_EQ((std::vector<std::string>{
                  "0\ta_name_of_twenty_ch\tmodels/props_junk/wood_crate001a.mdl\n",
                  full.substr(0, 191),
              }),
              Command("frank", "grab_spawnlist"));
}

TEST_F(SpawnCommandsTest, TestSpawnRefusesABadSelectorOrAClassNameShorterThanTwo)
{
    // A missing selector, a missing class, a class of one letter, a position past the end and an
    // unknown name all get the same reply.
    for (const char *command : {"grab_testspawn", "grab_testspawn 0", "grab_testspawn 0 x", "grab_testspawn 99 prop_physics",
                                "grab_testspawn nosuch prop_physics"})
    {
        std::vector<std::string> printed;
        EXPECT_EQ(-1, SpawnOne(command, &printed)) << command;
        EXPECT_EQ(std::vector<std::string>{kTestSpawnError}, printed) << command;
    }
    std::vector<std::string> printed;
    // This passes the command's own checks and fails only when the game is asked for the class,
    // which prints nothing.
    EXPECT_EQ(-1, SpawnOne("grab_testspawn 0 no_such_class", &printed)) << "the game knows no such class";
    EXPECT_EQ(kNothing, printed);
}

TEST_F(SpawnCommandsTest, TestSpawnBuildsTheVehicleWhateverTheCaseTyped)
{
    Exec("pos alice 0 0 0 0 90");
    std::vector<std::string> printed;
    const int vehicle = SpawnOne("grab_testspawn 1 PROP_Vehicle_Driveable", &printed);
    ASSERT_NE(-1, vehicle);
    EXPECT_EQ(kNothing, printed);
    const SimEntityInfo info = Describe(vehicle);
    EXPECT_STREQ("prop_vehicle_driveable", info.className) << "the class as the command writes it";
    EXPECT_EQ(1u, info.vehicleType);
    EXPECT_EQ(7, info.collisionGroup);
    EXPECT_EQ(6, info.solidType) << "from its key";

    char origin[96];
    snprintf(origin, sizeof origin, "Teleport origin=(%g %g %g) angles=- velocity=-", info.origin.x, info.origin.y,
             info.origin.z);
    // The list's model is set first, then the "model" key names the vehicle's own, so entry 1 has
    // no say in that key. The keys come before Spawn and Activate, two steps a plain prop does not
    // get.
    EXPECT_EQ((std::vector<std::string>{
                  std::string("SetModel ") + kPaths[1],
                  "write m_nVehicleType=1",
                  "write m_CollisionGroup=7",
                  "KeyValue model=models/hoggm/hoggm.mdl",
                  "KeyValue solid=6",
                  "KeyValue vehiclescript=scripts/hog.txt",
                  "KeyValue spawnflags=256",
                  "KeyValue VehicleLocked=0",
                  "KeyValue actionScale=1",
                  "KeyValue screenspacefade=0",
                  "KeyValue fadescale=1",
                  "KeyValue fademindist=-1",
                  origin,
                  "Spawn",
                  "Activate",
              }),
              Calls(vehicle));
}

TEST_F(SpawnCommandsTest, TestSpawnOfAPropIsTheSpawnWithoutLimitOrMass)
{
    // The player does not move between the two spawns, so origin and mass can be compared
    // directly.
    const SimEntityInfo spawned = Describe(SpawnOne("grab_spawn 2"));
    // The 40 stands where grab_spawn takes its mass; the equal masses below show that it is
    // ignored.
    const int prop = SpawnOne("grab_testspawn 2 prop_physics 40");
    ASSERT_NE(-1, prop);
    const SimEntityInfo tested = Describe(prop);
    EXPECT_STREQ("prop_physics", tested.className);
    EXPECT_STREQ(kPaths[2], tested.modelName);
    EXPECT_EQ(spawned.origin, tested.origin);
    EXPECT_EQ(spawned.physicsMass, tested.physicsMass);
    EXPECT_EQ(Calls(prop).size(), 10u) << "eight calls and two fields written";
}
} // namespace
