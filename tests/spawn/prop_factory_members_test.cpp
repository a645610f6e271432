// The prop factory called directly, for what no command asks of it: a debris prop with its
// angles and velocity, a class that takes no edict, and the Linux deliverable's monster.
#include <stdio.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/sim_game.h"
#include "core/quorvel_plugin.h"
#include "support/linked_plugin_fixture.h"

namespace
{
const char kCrate[] = "models/props_junk/wood_crate001a.mdl";

// The text must match the game's record exactly: %g drops trailing zeros, so angles of (0, 90, 0)
// give "angles=(0 90 0)". xyz must point at three floats in a row, which is why callers pass the
// address of x.
std::string Triple(const char *name, const float *xyz)
{
    char text[48];
    snprintf(text, sizeof text, "%s=(%g %g %g)", name, xyz[0], xyz[1], xyz[2]);
    return text;
}

class PropFactoryMembersTest : public LinkedPluginTest
{
protected:
    // A failed lookup marks the test failed but does not stop it, so callers assert first that the
    // pointer is not null.
    SimEntityInfo Describe(CBaseEntity *entity)
    {
        SimEntityInfo info;
        EXPECT_TRUE(server().engine().Game()->DescribeEntityAt(entity, &info));
        return info;
    }

    // Without the access layer's map fetches.
    static std::vector<std::string> Calls(const SimEntityInfo &info)
    {
        // The order of the record is kept, so the tests can compare whole sequences and index
        // single steps.
        std::vector<std::string> calls;
        for (int i = 0; i < info.callCount; ++i)
            if (std::string(info.calls[i]) != "GetDataDescMap")
                calls.push_back(info.calls[i]);
        return calls;
    }

    // This is the plugin's own object, so a call here passes none of a command's checks on
    // selector or entity limit.
    CSigSym &factory = g_QuorvelPlugin.sigsym;
};

TEST_F(PropFactoryMembersTest, ADebrisPropTakesTheAnglesAndVelocityGiven)
{
    Vector origin(10, 20, 30), velocity(0, 0, 50);
    QAngle angles(0, 90, 0);
    CBaseEntity *prop = factory.SpawnPhysicsProp(kCrate, &origin, &angles, &velocity, true, "prop_physics_override");
    ASSERT_NE(nullptr, prop);
    const SimEntityInfo info = Describe(prop);
    EXPECT_STREQ("prop_physics_override", info.className);
    EXPECT_EQ(1, info.collisionGroup) << "debris";
    EXPECT_EQ(origin, info.origin);
    EXPECT_EQ(angles, info.angles);
    EXPECT_EQ(velocity, info.velocity);
    const std::string teleport =
        "Teleport " + Triple("origin", &origin.x) + " " + Triple("angles", &angles.x) + " " + Triple("velocity", &velocity.x);
    const std::vector<std::string> calls = Calls(info);
    // One more than the ten steps of a prop that is not debris: the collision group write. It is
    // an assertion because calls[10] is read below.
    ASSERT_EQ(11u, calls.size()) << "eight calls and three fields written";
    EXPECT_EQ(teleport, calls[1]);
    EXPECT_EQ("write m_CollisionGroup=1", calls[3]) << "debris";
    // The prop is teleported twice with the same values, early on and again as the last step.
    EXPECT_EQ(teleport, calls[10]);
    factory.Remove(prop);
}

TEST_F(PropFactoryMembersTest, AnEntityWithoutAnEdictGetsEveryOtherStep)
{
    Vector origin(-40, 0, 8);
    CBaseEntity *relay = factory.SpawnPhysicsProp(kCrate, &origin, nullptr, nullptr, false, "logic_relay");
    ASSERT_NE(nullptr, relay);
    const SimEntityInfo info = Describe(relay);
    EXPECT_FALSE(info.hasEdict);
    // A null angles or velocity pointer is recorded as "-", not as zeros.
    const std::string teleport = "Teleport " + Triple("origin", &origin.x) + " angles=- velocity=-";
    EXPECT_EQ((std::vector<std::string>{std::string("SetModel ") + kCrate, teleport, "CreateVPhysics",
                                        "write m_MoveType=6", "write m_nSolidType=2",
                                        std::string("KeyValue model=") + kCrate, "KeyValue rendercolor=255 255 255",
                                        "KeyValue renderamt=255", "KeyValue rendermode=0", teleport}),
              Calls(info));
    EXPECT_EQ(6, info.moveType);
    EXPECT_EQ(2, info.solidType);

    factory.Remove(relay);
    Exec("run 0.1");
    SimEntityInfo gone;
    // The old pointer serves only as a key for the lookup here; the test must not read through it
    // after the removal.
    EXPECT_FALSE(server().engine().Game()->DescribeEntityAt(relay, &gone)) << "removed like any other";
}

TEST_F(PropFactoryMembersTest, AClassTheGameDoesNotKnowGivesNothing)
{
    Vector origin(0, 0, 0);
    // The result must be null, not a half-built prop, since callers tell failure by the pointer
    // alone.
    EXPECT_EQ(nullptr, factory.SpawnPhysicsProp(kCrate, &origin, nullptr, nullptr, false, "no_such_class"));
    EXPECT_EQ(nullptr, factory.CreateEntityByName("no_such_class", -1));
}

#if QUORVEL_LINUX_ONLY
TEST_F(PropFactoryMembersTest, AMonsterStandsScriptedAndSolidByItsPhysics)
{
    Vector origin(64, 64, 0);
    CBaseEntity *monster = factory.SpawnMonster(kCrate, &origin);
    ASSERT_NE(nullptr, monster);
    const SimEntityInfo info = Describe(monster);
    EXPECT_STREQ("monster_generic", info.className);
    EXPECT_EQ(origin, info.origin);
    EXPECT_EQ(6, info.solidType);
    EXPECT_TRUE(info.hasPhysics);
    EXPECT_EQ(3, info.npcState);
    // The solid type is written before CreateVPhysics, the reverse of a prop's order, and there is
    // a single teleport.
    EXPECT_EQ((std::vector<std::string>{std::string("SetModel ") + kCrate,
                                        "Teleport " + Triple("origin", &origin.x) + " angles=- velocity=-",
                                        "write m_nSolidType=6", "CreateVPhysics", "write m_NPCState=3"}),
              Calls(info));
    factory.Remove(monster);
}
#endif
} // namespace
