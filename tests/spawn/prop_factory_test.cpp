// The prop factory's work on one prop, as the game records it: its calls in order, the
// properties it sets, the edict's state bits; and nothing at all without the game's factory.
#include "spawn_fixture.h"

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
const char kDrum[] = "models/props_c17/oildrum001.mdl";

std::string TeleportTo(const Vector &origin)
{
    char text[96];
    snprintf(text, sizeof text, "Teleport origin=(%g %g %g) angles=- velocity=-", origin.x, origin.y, origin.z);
    return text;
}

TEST_F(SpawnTest, APropIsSetUpInTwelveStepsAndNeverSpawned)
{
    const std::set<int> before = Entities();
    Command("alice", "grab_spawn 0");
    const std::vector<int> added = NewEntities(before);
    ASSERT_EQ(1u, added.size());
    const SimEntityInfo info = Describe(added[0]);
    EXPECT_EQ((std::vector<std::string>{
                  std::string("SetModel ") + kDrum,
                  TeleportTo(info.origin),
                  "CreateVPhysics",
                  "write m_MoveType=6",
                  "write m_nSolidType=2",
                  std::string("KeyValue model=") + kDrum,
                  "KeyValue rendercolor=255 255 255",
                  "KeyValue renderamt=255",
                  "KeyValue rendermode=0",
                  TeleportTo(info.origin),
              }),
              Calls(added[0]));
    EXPECT_EQ(0, info.collisionGroup) << "not debris";
    EXPECT_EQ(6, info.moveType);
    EXPECT_EQ(0, info.moveCollide);
    // The game keeps the solid type inside the embedded collision member, so its offset is the
    // member's plus the field's own within it. The field's own alone is a place near the
    // entity's start, in the prop's angles: the solid type would stay the model's and the
    // angles below would change.
    EXPECT_EQ(2, info.solidType);
    EXPECT_EQ(0x181, server().engine().Edict(added[0])->m_fStateFlags & 0x181);
    EXPECT_EQ(QAngle(0, 0, 0), info.angles) << "no angles given: its own kept";
    EXPECT_EQ(Vector(0, 0, 0), info.velocity) << "no velocity given: its own kept";
}

// The game library without CreateEntityByName: nothing is made and nothing is said.
class WithoutTheFactoryTest : public SpawnTest
{
protected:
    const char *GameLibrary() const override { return "without_create"; }
};

TEST_F(WithoutTheFactoryTest, SpawnsNothingSilently)
{
    const std::vector<std::string> &start = StartOutput();
    ASSERT_NE(start.end(), std::find(start.begin(), start.end(), "[SIGSYM] Failed to find address for CreateEntityByName"));
    for (const char *command : {"grab_spawn 0 50", "grab_testspawn 0 prop_physics", "grab_testspawn 0 prop_vehicle_driveable"})
    {
        const std::set<int> before = Entities();
        EXPECT_TRUE(Command("alice", command).empty()) << command;
        EXPECT_TRUE(NewEntities(before).empty()) << command;
    }
}
} // namespace
