// grab_delete, grab_deleteall and grab_teleport as the players and the game see them: hints
// and console replies, what is left in the map a frame later, where the issuer stands.
#include "spawn_fixture.h"

#include <math.h>
#include <stdio.h>

#include <string>
#include <vector>

namespace
{
const char kOutOfRange[] = "Error: Specified model index is out of range.\n";
const char kCrate[] = "models/props_junk/wood_crate001a.mdl"; // entry 1 of the list

// Alice holds the physics props and players she aims at (letter a); bea can be held.
class EntityCommandsTest : public SpawnTest
{
protected:
    void SetUp() override
    {
        game_.Write("maps/deleteall.ent", kDeleteAllMap);
        SpawnTest::SetUp();
        StartMap("deleteall");
    }

    // The hint texts the line produced for the player, in order.
    std::vector<std::string> Hints(const std::string &player, const std::string &line)
    {
        return Received(Exec(line), "hint", player);
    }

    // The crate the map placed as a plain physics prop, or -1.
    int MapCrate()
    {
        int crate = -1;
        for (int index : Entities())
            if (std::string(Describe(index).className) == "prop_physics" && Describe(index).modelName == std::string(kCrate))
                crate = index;
        return crate;
    }

    // Runs `line` and expects it to do nothing to `entity` and nothing to any entity the game
    // has removed; the line's output.
    std::vector<std::string> ExecLeavingAlone(int entity, const std::string &line)
    {
        const std::vector<std::string> before = Calls(entity);
        const int removedCallsBefore = server().engine().Game()->CallsAfterRemoval(nullptr, 0);
        const std::vector<std::string> output = Exec(line);
        EXPECT_EQ(before, Calls(entity)) << line;
        char latest[128] = "";
        EXPECT_EQ(removedCallsBefore, server().engine().Game()->CallsAfterRemoval(latest, sizeof latest))
            << line << ": " << latest;
        return output;
    }

    // Alice in an empty corner facing +x, a prop of entry 0 spawned in front of her, and held.
    int HoldASpawnedProp()
    {
        Exec("pos alice -800 800 0 0 0");
        const std::set<int> before = Entities();
        Command("alice", "grab_spawn 0");
        const std::vector<int> added = NewEntities(before);
        EXPECT_EQ(1u, added.size());
        const int prop = added.empty() ? -1 : added[0];
        EXPECT_EQ(std::vector<std::string>{"You grabbed onto prop id " + std::to_string(prop)}, Hints("alice", "as alice +grab"));
        return prop;
    }

    // Frank spawns a crate, which must land on `edict`, freed and at rest by now; ann, who
    // holds letter a as alice does, joins and stands where frank stood, aiming at it.
    int SpawnOnTheEdictOf(int edict)
    {
        Exec("pos frank 800 -800 0 0 0");
        const std::set<int> before = Entities();
        Command("frank", "grab_spawn 1");
        const std::vector<int> added = NewEntities(before);
        EXPECT_EQ(std::vector<int>{edict}, added) << "the crate takes the freed edict";
        Exec("pos frank 800 -600 0 0 0");
        Exec("connect ann STEAM_0:1:1");
        Exec("pos ann 800 -800 0 0 0");
        return added.empty() ? -1 : added[0];
    }

    // The entities' classes and models that are in the map now, one text each; players and
    // their weapons aside.
    std::multiset<std::string> ClassesAndModels()
    {
        std::multiset<std::string> found;
        for (int index : Entities())
        {
            const SimEntityInfo info = Describe(index);
            const std::string className = info.className;
            if (className != "player" && className.compare(0, 7, "weapon_") != 0)
                found.insert(className + " " + info.modelName);
        }
        return found;
    }

    static const char kDeleteAllMap[];
};

const char EntityCommandsTest::kDeleteAllMap[] = R"({
"classname" "worldspawn"
}
{
"classname" "info_player_deathmatch"
"origin" "-512 0 8"
}
{
"classname" "prop_physics"
"model" "models/props_junk/wood_crate001a.mdl"
"origin" "0 0 0"
}
{
"classname" "prop_physics_override"
"model" "MODELS/Props_Junk/Wood_Crate001a.mdl"
"origin" "0 100 0"
}
{
"classname" "PROP_PHYSICS_MULTIPLAYER"
"model" "models/props_junk/wood_crate001a.mdl"
"origin" "0 200 0"
}
{
"classname" "prop_physics"
"model" "models/props_junk/wood_crate002a.mdl"
"origin" "0 300 0"
}
{
"classname" "prop_vehicle_driveable"
"model" "models/props_junk/wood_crate001a.mdl"
"origin" "400 0 0"
}
{
"classname" "info_target"
"model" "models/props_junk/wood_crate001a.mdl"
"origin" "400 400 0"
}
)";

TEST_F(EntityCommandsTest, DeleteReleasesTheHeldPropThenRemovesIt)
{
    const int prop = HoldASpawnedProp();
    EXPECT_EQ((std::vector<std::string>{"You have released your grabbed item", "Entity deleted"}),
              Hints("alice", "as alice grab_delete"));
    Exec("run 0.1");
    EXPECT_TRUE(server().engine().Edict(prop)->IsFree()) << "removed at the end of the frame";
    EXPECT_TRUE(Hints("alice", "as alice -grab").empty()) << "the record was idle already";
}

TEST_F(EntityCommandsTest, DeleteLeavesAHeldPlayerAndIdleRecordsAlone)
{
    EXPECT_TRUE(Hints("alice", "as alice grab_delete").empty()) << "holding nothing";

    Exec("pos alice -800 800 0 0 0");
    Exec("pos bea -650 800 0 0 180");
    const std::vector<std::string> grabbed = Hints("alice", "as alice +grab");
    ASSERT_EQ(std::vector<std::string>{"You grabbed onto player bea"}, grabbed);
    EXPECT_TRUE(Hints("alice", "as alice grab_delete").empty());
    Exec("run 0.1");
    EXPECT_NE(-1, Player("bea"));
    EXPECT_FALSE(server().engine().Edict(Player("bea"))->IsFree());
    EXPECT_EQ(std::vector<std::string>{"You have released your grabbed item"}, Hints("alice", "as alice -grab"))
        << "still held until now";
}

// The game library without UTIL_Remove: the prop stays, so the player hears that it stays,
// and it stays held.
class WithoutRemovalTest : public EntityCommandsTest
{
protected:
    const char *GameLibrary() const override { return "without_remove"; }
};

TEST_F(WithoutRemovalTest, DeleteSaysThePropCannotBeRemovedAndLeavesItHeld)
{
    const int prop = HoldASpawnedProp();
    EXPECT_EQ(std::vector<std::string>{"[console -> alice] Error: Unable to delete entity.  The game's removal function "
                                       "was not found."},
              Exec("as alice grab_delete"))
        << "no hint, neither of a release nor of a deletion";
    Exec("run 0.1");
    EXPECT_FALSE(server().engine().Edict(prop)->IsFree());
    EXPECT_FALSE(Describe(prop).physicsGravity) << "still held";
    EXPECT_EQ(std::vector<std::string>{"You have released your grabbed item"}, Hints("alice", "as alice -grab"));
    EXPECT_TRUE(Exec("as alice grab_deleteall 0").empty());
    Exec("run 0.1");
    EXPECT_FALSE(server().engine().Edict(prop)->IsFree()) << "nothing removes it";
}

TEST_F(EntityCommandsTest, DeleteAllRemovesThePhysicsPropsOfTheModelWhateverTheCase)
{
    // The entry's number and a part of its name select the same.
    for (const char *selector : {"1", "crate"})
    {
        StartMap("deleteall"); // afresh
        EXPECT_TRUE(Command("alice", std::string("grab_deleteall ") + selector).empty()) << selector;
        Exec("run 0.1");
        EXPECT_EQ((std::multiset<std::string>{
                      "worldspawn ",
                      "info_player_deathmatch ",
                      "prop_physics models/props_junk/wood_crate002a.mdl",
                      std::string("prop_vehicle_driveable ") + kCrate,
                      std::string("info_target ") + kCrate,
                  }),
                  ClassesAndModels())
            << selector;
    }
}

TEST_F(EntityCommandsTest, DeleteAllWithABadSelectorRemovesNothing)
{
    const std::multiset<std::string> before = ClassesAndModels();
    for (const char *command : {"grab_deleteall", "grab_deleteall 5", "grab_deleteall nosuch", "grab_deleteall -1"})
    {
        EXPECT_EQ(std::vector<std::string>{kOutOfRange}, Command("alice", command)) << command;
        Exec("run 0.1");
        EXPECT_EQ(before, ClassesAndModels()) << command;
    }
}

// The prop alice holds is removed while no round runs, so no frame update releases it: every
// command of hers that would act on it does nothing and prints nothing; only the release
// speaks. Then she goes on as before.
TEST_F(EntityCommandsTest, AHeldPropThatIsGoneIsActedOnByNoCommand)
{
    Exec("run 0.1"); // the map's first frame starts a round; then it ends
    Exec("event round_end");
    const int prop = HoldASpawnedProp();
    ASSERT_TRUE(Command("alice", "grab_deleteall 0").empty());
    Exec("run 0.1");
    ASSERT_TRUE(server().engine().Edict(prop)->IsFree());

    struct Case
    {
        const char *command;
        std::vector<std::string> output;
    };
    const Case cases[] = {
        {"grab_freeze", {}},  {"grab_unfreeze", {}}, {"grab_delete", {}},
        {"grab_forward", {}}, {"grab_reverse", {}},  {"grab_shoot", {}},
        {"-grab", {"[hint -> alice] You have released your grabbed item"}},
        {"-grab", {}}, // idle now
    };
    for (const Case &c : cases)
    {
        EXPECT_EQ(c.output, Exec(std::string("as alice ") + c.command)) << c.command;
        EXPECT_TRUE(server().engine().Edict(prop)->IsFree()) << c.command;
    }
    Exec("event round_start");
    Exec("run 0.1");
    HoldASpawnedProp();
}

// Alice held prop N, which is gone; a crate frank spawns takes edict N, and ann (letter a too)
// holds it, frozen. Alice's record still names edict N, but nothing of hers reaches the crate:
// no freeze pair, no delete, and her release lets go of nothing. No round runs, so no frame
// update has released her first.
TEST_F(EntityCommandsTest, ACommandActsOnlyOnTheEntityItsIssuerGrabbed)
{
    Exec("run 0.1");
    Exec("event round_end");
    const int prop = HoldASpawnedProp();
    ASSERT_TRUE(Command("alice", "grab_deleteall 0").empty());
    Exec("run 1"); // freed, and at rest for the next entity
    const int crate = SpawnOnTheEdictOf(prop);
    ASSERT_EQ(std::vector<std::string>{"You grabbed onto prop id " + std::to_string(crate)}, Hints("ann", "as ann +grab"));
    Exec("as ann grab_freeze");
    const SimEntityInfo held = Describe(crate);
    ASSERT_FALSE(held.physicsGravity);
    ASSERT_TRUE(held.physicsDrag);
    ASSERT_FALSE(held.physicsMotion);

    struct Case
    {
        const char *command;
        std::vector<std::string> output;
    };
    const Case cases[] = {
        {"grab_unfreeze", {}},
        {"grab_freeze", {}},
        {"grab_delete", {}},
        {"-grab", {"[hint -> alice] You have released your grabbed item"}},
    };
    for (const Case &c : cases)
    {
        EXPECT_EQ(c.output, Exec(std::string("as alice ") + c.command)) << c.command;
        Exec("run 0.1");
        const SimEntityInfo now = Describe(crate);
        EXPECT_FALSE(now.removalPending || server().engine().Edict(crate)->IsFree()) << c.command;
        EXPECT_EQ(held.callTotal, now.callTotal) << c.command << ": " << now.lastCall;
        EXPECT_FALSE(now.physicsGravity) << c.command;
        EXPECT_TRUE(now.physicsDrag) << c.command;
        EXPECT_FALSE(now.physicsMotion) << c.command;
    }
}

// The same while a round runs: alice's next update lets go, tells her, and leaves the crate on
// her prop's edict unmoved.
TEST_F(EntityCommandsTest, TheFrameUpdateLetsGoOfAnEdictThatAnotherEntityTookOver)
{
    Exec("run 0.1");
    Exec("event round_end");
    const int prop = HoldASpawnedProp();
    ASSERT_TRUE(Command("alice", "grab_deleteall 0").empty());
    Exec("run 1");
    const int crate = SpawnOnTheEdictOf(prop);
    const SimEntityInfo before = Describe(crate);

    Exec("event round_start");
    EXPECT_EQ(std::vector<std::string>{"You have released your grabbed item"}, Hints("alice", "run 0.1"));
    const SimEntityInfo after = Describe(crate);
    EXPECT_EQ(before.callTotal, after.callTotal) << after.lastCall;
    EXPECT_TRUE(after.physicsGravity);
    EXPECT_FALSE(after.physicsDrag);
    EXPECT_EQ(before.physicsAttacker, after.physicsAttacker);
}

// grab_deleteall removes the crates at once, and the game frees them at the end of the frame:
// until then the crate in front of alice still stands in her aim. Each command that seizes
// what she aims at finds nothing there, as when she aims at nothing grabbable: no hint, no
// record, nothing done to the crate, and no release when the frame has freed it.
TEST_F(EntityCommandsTest, AnEntityTheGameIsRemovingIsNoTarget)
{
    for (const char *command : {"+grab", "grab_toggle", "+physcannon"})
    {
        StartMap("deleteall"); // afresh
        const int crate = MapCrate();
        ASSERT_NE(-1, crate);
        // Eyes 200 units before the crate, looking down at its near face.
        Exec("pos alice -200 0 0 14 0");
        ASSERT_TRUE(Command("alice", "grab_deleteall crate").empty());
        ASSERT_TRUE(Describe(crate).removalPending);
        EXPECT_EQ(std::vector<std::string>{}, ExecLeavingAlone(crate, std::string("as alice ") + command));
        EXPECT_EQ(std::vector<std::string>{}, Hints("alice", "run 0.1")) << command;
        ASSERT_TRUE(server().engine().Edict(crate)->IsFree()) << command;
    }
}

// Another player's grab_deleteall marks the crate ann holds; until the frame ends it is still
// there, but her commands in that frame leave it alone, as they would once it is gone.
TEST_F(EntityCommandsTest, AHeldEntityTheGameIsRemovingIsLeftAlone)
{
    for (const char *command : {"-grab", "grab_freeze", "grab_unfreeze"})
    {
        StartMap("deleteall"); // afresh
        const int crate = MapCrate();
        ASSERT_NE(-1, crate);
        Exec("connect ann STEAM_0:1:1");
        Exec("pos ann -200 0 0 14 0");
        ASSERT_EQ(std::vector<std::string>{"You grabbed onto prop id " + std::to_string(crate)},
                  Hints("ann", "as ann +grab"));
        Exec("pos alice -200 100 0 0 0");
        Command("alice", "grab_deleteall crate");
        ASSERT_TRUE(Describe(crate).removalPending);
        ExecLeavingAlone(crate, std::string("as ann ") + command);
        Exec("run 0.1");
        ASSERT_TRUE(server().engine().Edict(crate)->IsFree()) << command;
        Exec("disconnect ann");
    }
}

TEST_F(EntityCommandsTest, TeleportGoesSixtyFourAboveWhereTheAimEnds)
{
    // Looking 45 degrees down from the eyes: the ray meets the floor (height 0) as far ahead
    // as the eyes are high.
    Exec("pos alice 100 -50 0 45 0");
    const SimEntityInfo before = Describe(Player("alice"));
    Command("alice", "grab_teleport");
    const SimEntityInfo after = Describe(Player("alice"));
    EXPECT_NEAR(before.eyePosition.x + before.eyePosition.z, after.origin.x, 1e-2);
    EXPECT_NEAR(-50.0f, after.origin.y, 1e-3);
    EXPECT_EQ(64.0f, after.origin.z);
    EXPECT_EQ(before.eyeAngles, after.eyeAngles) << "the view is kept";
    EXPECT_EQ(before.velocity, after.velocity) << "and the speed";
    char teleport[96];
    snprintf(teleport, sizeof teleport, "Teleport origin=(%g %g %g) angles=- velocity=-", after.origin.x, after.origin.y,
             after.origin.z);
    EXPECT_STREQ(teleport, after.calls[after.callCount - 1]);
}
// Nothing to land on, or an aim that starts inside the wall in front: the player stays put
// and hears why. The arena's +x wall stands from x 1024 to 1088.
TEST_F(EntityCommandsTest, TeleportTowardTheOpenSkyOrIntoANearWallMovesNobody)
{
    struct Case
    {
        const char *where; // pos arguments
        const char *reply;
    } cases[] = {
        {"0 -500 0 -60 0", "Error: Unable to teleport.  Your aim meets nothing.\n"},
        {"0 -500 0 -90 0", "Error: Unable to teleport.  Your aim meets nothing.\n"},
        {"1000 -500 0 0 0", "Error: Unable to teleport.  You are too close to what you face.\n"},
        {"961 -500 0 0 0", "Error: Unable to teleport.  You are too close to what you face.\n"},
        {"1023 -500 0 0 0", "Error: Unable to teleport.  You are too close to what you face.\n"},
    };
    for (const Case &c : cases)
    {
        Exec(std::string("pos alice ") + c.where);
        const SimEntityInfo before = Describe(Player("alice"));
        EXPECT_EQ(std::vector<std::string>{c.reply}, Command("alice", "grab_teleport")) << c.where;
        const SimEntityInfo after = Describe(Player("alice"));
        EXPECT_EQ(before.origin, after.origin) << c.where;
        EXPECT_STRNE("Teleport", after.lastCall) << c.where;
    }
    // 65 units from the wall the aim starts just short of it.
    Exec("pos alice 959 -500 0 0 0");
    EXPECT_TRUE(Command("alice", "grab_teleport").empty());
    EXPECT_NEAR(1024.0f, Describe(Player("alice")).origin.x, 1e-3);
}
} // namespace
