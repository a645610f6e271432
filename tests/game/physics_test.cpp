// The game's physics step, run by the engine's frames (15 ms each; `run 0.15` is 10 frames).
#include <math.h>

#include "entity_access.h"
#include "game_server_fixture.h"

namespace
{
using entity_access::PhysicsObjectOf;
using entity_access::Teleport;

const float kTick = 0.015f;
const float kGravity = 600.0f;

// Where a body dropped at rest stands after `frames` frames: velocity first, then position.
float HeightAfterFalling(float from, int frames, float gravity = kGravity)
{
    // After frame i the speed is gravity * kTick * i, and each frame moves the body by that speed
    // times kTick. The sum of 1 to n is n(n + 1) / 2, so 10 frames at full gravity fall 600 *
    // 0.000225 * 55 = 7.425 units: from 100 to 92.575.
    return from - gravity * kTick * kTick * frames * (frames + 1) / 2.0f;
}

class PhysicsTest : public GameServerTest
{
protected:
    // The base set-up comes first, as it starts the server whose map holds the prop.
    void SetUp() override
    {
        GameServerTest::SetUp();
        prop = EntityIndex("prop_physics");
        ASSERT_GT(prop, 0);
        physics = PhysicsObjectOf(Entity(prop));
        ASSERT_NE(physics, nullptr);
    }

    // Sets position and velocity together and leaves the angles as they are. Giving the velocity
    // each time clears whatever an earlier part of the test left.
    void PlaceProp(const Vector &origin, const Vector &velocity)
    {
        Teleport(Entity(prop), &origin, nullptr, &velocity);
    }

    int prop = 0;
    IPhysicsObject *physics = nullptr;
};

TEST_F(PhysicsTest, APropFallsAndStopsOnTheFloor)
{
    PlaceProp(Vector(0, 128, 100), Vector());
    Exec("run 0.15");
    SimEntityInfo info = Describe(prop);
    // Ten frames of 0.015 s at 600 give a downward speed of 90.
    EXPECT_NEAR(info.velocity.z, -kGravity * 10 * kTick, 1e-3);
    EXPECT_NEAR(info.origin.z, HeightAfterFalling(100, 10), 1e-3);
    EXPECT_EQ(info.origin.x, 0.0f);

    // The remaining 92.575 units take under half a second, so two seconds leave ample time to land
    // and come to rest.
    Exec("run 2");
    info = Describe(prop);
    EXPECT_EQ(info.origin.z, 0.0f);
    EXPECT_EQ(info.velocity.z, 0.0f);
}

TEST_F(PhysicsTest, WithoutGravityAPropKeepsItsVelocityAndDragSlowsIt)
{
    physics->EnableGravity(false);
    PlaceProp(Vector(0, 0, 50), Vector(100, 0, 0));
    Exec("run 0.15");
    SimEntityInfo info = Describe(prop);
    EXPECT_FLOAT_EQ(info.velocity.x, 100.0f);
    EXPECT_NEAR(info.origin.x, 15.0f, 1e-3);
    EXPECT_EQ(info.origin.z, 50.0f);

    physics->EnableDrag(true);
    Exec("run 0.15");
    info = Describe(prop);
    // Drag takes the share kTick of the speed in each frame: 0.985 to the tenth power leaves about
    // 85.97 of 100.
    EXPECT_NEAR(info.velocity.x, 100.0f * powf(1.0f - kTick, 10), 1e-2);
    // Without drag, another ten frames would have brought it to exactly 30.
    EXPECT_LT(info.origin.x, 30.0f);
}

TEST_F(PhysicsTest, AFrozenPropStaysWhereItIs)
{
    PlaceProp(Vector(0, 0, 50), Vector());
    physics->EnableMotion(false);
    const Vector push(0, 0, 300);
    // A velocity given while the prop is frozen must neither move it nor be stored for later.
    Teleport(Entity(prop), nullptr, nullptr, &push);
    Exec("run 0.3");
    SimEntityInfo info = Describe(prop);
    EXPECT_EQ(info.origin, Vector(0, 0, 50));
    EXPECT_EQ(info.velocity, Vector());

    physics->EnableMotion(true);
    Exec("run 0.15");
    // Had the upward push of 300 survived the freeze, the prop would now be above 50 instead of at
    // 42.575.
    EXPECT_NEAR(Describe(prop).origin.z, HeightAfterFalling(50, 10), 1e-3) << "from rest";
}

TEST_F(PhysicsTest, APropThatMeetsAWallStopsThereAndSlidesAlongIt)
{
    physics->EnableGravity(false);
    // At 15 units a frame the prop reaches 1015 and then would reach 1030, so the second frame
    // meets the wall at 1024. Only the x speed is lost; y goes on to 300 * 0.15 = 45.
    PlaceProp(Vector(1000, 0, 50), Vector(1000, 300, 0));
    Exec("run 0.15");
    SimEntityInfo info = Describe(prop);
    EXPECT_EQ(info.origin.x, 1024.0f) << "the wall's face";
    EXPECT_NEAR(info.origin.y, 45.0f, 1e-3);
    EXPECT_EQ(info.velocity, Vector(0, 300, 0));

    physics->EnableGravity(true);
    // A step of 75 units a frame does not land on the wall's face by itself, so the exact -1024
    // shows that the position is clamped to it.
    PlaceProp(Vector(0, 0, 10), Vector(0, -5000, 0));
    Exec("run 1");
    info = Describe(prop);
    EXPECT_EQ(info.origin, Vector(0, -1024, 0)) << "in the corner of the floor and the -y wall";
    EXPECT_EQ(info.velocity, Vector());
}

TEST_F(PhysicsTest, WhilePausedNothingMovesAndTheTimeStandsStill)
{
    PlaceProp(Vector(0, 0, 100), Vector());
    const float before = engine().Globals().curtime;
    Exec("pause on");
    Exec("run 0.15");
    EXPECT_EQ(Describe(prop).origin.z, 100.0f);
    EXPECT_EQ(engine().Globals().curtime, before);

    Exec("pause off");
    // One single frame is enough to show that time and motion have resumed.
    Exec("run 0.015");
    EXPECT_LT(Describe(prop).origin.z, 100.0f);
    EXPECT_GT(engine().Globals().curtime, before);
}

TEST_F(PhysicsTest, APlayerFallsByItsGravityFactor)
{
    const int alice = ConnectPlayer("alice");
    Exec("pos alice 0 0 100");
    Exec("run 0.15");
    EXPECT_NEAR(Describe(alice).origin.z, HeightAfterFalling(100, 10), 1e-3);

    Exec("pos alice 0 0 100");
    ASSERT_TRUE(entity_access::Write(Entity(alice), "m_flGravity", 0.0001f));
    Exec("run 0.15");
    // With the factor 0.0001 the fall is about 0.0007 units instead of 7.425, so the player
    // practically hovers.
    EXPECT_NEAR(Describe(alice).origin.z, HeightAfterFalling(100, 10, kGravity * 0.0001f), 1e-3);

    const Vector velocity(0, 200, 0);
    Teleport(Entity(alice), nullptr, nullptr, &velocity);
    Exec("run 0.15");
    EXPECT_NEAR(Describe(alice).origin.y, 30.0f, 1e-3);

    // At 200 units a second, ten seconds would carry the player about 2000 units, well past the
    // wall.
    Exec("run 10");
    EXPECT_EQ(Describe(alice).origin.y, 1024.0f) << "walked into the wall";
    EXPECT_EQ(Describe(alice).velocity.y, 0.0f);
}

TEST_F(PhysicsTest, CarriedWeaponsGoWithTheirCarrier)
{
    ConnectPlayer("alice");
    Exec("pos alice 300 -200 0");
    // One frame must be enough for the weapons to take over their carrier's new origin.
    Exec("run 0.015");
    for (const char *weapon : {"weapon_physcannon", "weapon_pistol"})
        EXPECT_EQ(Describe(EntityIndex(weapon)).origin, Vector(300, -200, 0)) << weapon;
}

TEST_F(PhysicsTest, EntitiesWithoutMotionStayPut)
{
    const int crowbar = EntityIndex("weapon_crowbar");
    const int world = EntityIndex("worldspawn");
    Exec("run 1");
    // Still the origin from the test map, after a full second of frames.
    EXPECT_EQ(Describe(crowbar).origin, Vector(64, -64, 0));
    EXPECT_EQ(Describe(world).origin, Vector());
}
} // namespace
