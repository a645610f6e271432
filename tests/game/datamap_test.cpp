// The classes' data description maps: each field a plug-in looks up must be found where the
// game keeps it, with its width. Written through the found offset (the entity's start, plus
// the embedded member's offset, plus the field's), the change must show in the game's view of
// the entity.
#include <stdint.h>

#include "engine/vphysics_interface.h"
#include "entity_access.h"
#include "game_server_fixture.h"

namespace
{
using entity_access::FieldOf;

class DataMapTest : public GameServerTest
{
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        alice = ConnectPlayer("alice");
        prop = EntityIndex("prop_physics");
        vehicle = EntityIndex("prop_vehicle_driveable");
        pistol = EntityIndex("weapon_pistol");
        ASSERT_GT(alice, 0);
        ASSERT_GT(prop, 0);
        ASSERT_GT(vehicle, 0);
        ASSERT_GT(pistol, 0);
    }

    template <class T> void Write(int index, const char *name, T value)
    {
        EXPECT_TRUE(entity_access::Write(Entity(index), name, value)) << name;
    }

    template <class T> T Read(int index, const char *name)
    {
        EXPECT_NE(FieldOf(Entity(index), name), nullptr) << name;
        return entity_access::Read<T>(Entity(index), name);
    }

    int alice = 0, prop = 0, vehicle = 0, pistol = 0;
};

TEST_F(DataMapTest, FieldsSeenByTheGameAreWrittenAtTheirWidth)
{
    const SimEntityInfo before = Describe(prop);

    Write<float>(alice, "m_flGravity", 0.0001f);
    EXPECT_FLOAT_EQ(Describe(alice).gravity, 0.0001f);
    Write<int32_t>(prop, "m_CollisionGroup", 7);
    EXPECT_EQ(Describe(prop).collisionGroup, 7);
    Write<int32_t>(alice, "m_iHealth", 42);
    EXPECT_EQ(Describe(alice).health, 42) << "the base class's field, not the player's placeholder";

    // 8-bit fields side by side: each write must leave its neighbour alone.
    Write<uint8_t>(prop, "m_MoveType", 8);
    Write<uint8_t>(prop, "m_MoveCollide", 3);
    SimEntityInfo info = Describe(prop);
    EXPECT_EQ(info.moveType, 8);
    EXPECT_EQ(info.moveCollide, 3);

    // Inside the embedded collision member.
    Write<uint8_t>(prop, "m_nSolidType", 2);
    Write<uint16_t>(prop, "m_usSolidFlags", 0x1234);
    info = Describe(prop);
    EXPECT_EQ(info.solidType, 2);
    EXPECT_EQ(info.solidFlags, 0x1234);
    EXPECT_EQ(info.collisionGroup, 7);

    Write<uint32_t>(prop, "m_hPhysicsAttacker", static_cast<uint32_t>(Describe(alice).refHandle));
    Write<float>(prop, "m_flLastPhysicsInfluenceTime", 12.5f);
    Write<uint32_t>(vehicle, "m_nVehicleType", 1);
    info = Describe(prop);
    EXPECT_EQ(info.physicsAttacker, Describe(alice).refHandle);
    EXPECT_FLOAT_EQ(info.lastPhysicsInfluenceTime, 12.5f);
    EXPECT_EQ(Describe(vehicle).vehicleType, 1u);

    EXPECT_EQ(info.origin, before.origin);
    EXPECT_STREQ(info.modelName, before.modelName);
}

TEST_F(DataMapTest, ThePhysicsObjectPointerIsTheEntitysPhysicsObject)
{
    IPhysicsObject *object = Read<IPhysicsObject *>(prop, "m_pPhysicsObject");
    ASSERT_NE(object, nullptr);
    object->EnableGravity(false);
    object->EnableDrag(true);
    object->EnableMotion(false);
    object->SetMass(12.0f);
    const SimEntityInfo info = Describe(prop);
    EXPECT_FALSE(info.physicsGravity);
    EXPECT_TRUE(info.physicsDrag);
    EXPECT_FALSE(info.physicsMotion);
    EXPECT_FLOAT_EQ(info.physicsMass, 12.0f);
    EXPECT_EQ(Read<IPhysicsObject *>(alice, "m_pPhysicsObject"), nullptr) << "players have none";
}

TEST_F(DataMapTest, TheModelNameIsAPooledTextThatStaysValid)
{
    const char *first = Read<const char *>(prop, "m_ModelName");
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first, Describe(prop).modelName);
    member_call::CallSlot<void>(Entity(prop), kSlots.setModel, "models/other.mdl");
    EXPECT_STREQ(Read<const char *>(prop, "m_ModelName"), "models/other.mdl");
    EXPECT_STREQ(first, "models/props_c17/oildrum001.mdl") << "the earlier text is still there";
}

TEST_F(DataMapTest, FieldsTheGameKeepsToItself)
{
    // The active weapon's handle names the player's first weapon.
    const uint32_t active = Read<uint32_t>(alice, "m_hActiveWeapon");
    const int physcannon = EntityIndex("weapon_physcannon");
    EXPECT_EQ(active, Describe(physcannon).refHandle);
    EXPECT_EQ(static_cast<int>(active & 0xFFF), physcannon);

    // The vehicle physics member starts with its vehicle.
    EXPECT_EQ(Read<void *>(vehicle, "m_VehiclePhysics"), Entity(vehicle));
    EXPECT_FLOAT_EQ(Read<float>(vehicle, "m_topSpeed"), 1000.0f) << "a named field inside the member";

    // Set through keys, read through the map.
    member_call::CallSlot<bool>(Entity(prop), kSlots.keyValue, "physdamagescale", "0.25");
    EXPECT_FLOAT_EQ(Read<float>(prop, "m_impactEnergyScale"), 0.25f);

    // The weapon's model indices, as the game numbers its weapon models.
    EXPECT_EQ(Read<int32_t>(pistol, "m_iWorldModelIndex"), 45);
    EXPECT_EQ(Read<int32_t>(pistol, "m_nViewModelIndex"), 46);
}

} // namespace
