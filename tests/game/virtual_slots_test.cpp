// The entity classes' virtual tables, read at the slot numbers plug-ins use for each build,
// called as member functions: each slot must hold the right method, which must do its work.
#include <string.h>

#include <string>
#include <vector>

#include "engine/vphysics_interface.h"
#include "game/datamap.h"
#include "game_server_fixture.h"
#include "mathlib/vector.h"
#include "entity_access.h"
#include "entity_slots.h"
#include "member_call.h"

using member_call::CallSlot;

namespace
{
// Declared without a definition because the tests only cast to this type and compare its pointers.
class CBaseCombatWeapon;

// The classes SpawnAndActivate runs through. The world sits at edict 0, so lookups by class name
// here accept index 0 and reject only negatives.
const char *const kEntityClasses[] = {
    "worldspawn",    "player", "prop_physics", "prop_physics_override", "prop_physics_multiplayer",
    "prop_vehicle_driveable", "weapon_crowbar", "weapon_pistol", "info_player_deathmatch",
};

// The expected name is the one the slot's method reports, which need not be unique to the class:
// the three prop_physics variants share PhysicsProp, and weapon_crowbar answers CBaseCombatWeapon.
const struct
{
    const char *className;
    const char *mapName;
} kDataDescMaps[] = {
    {"worldspawn", "WorldEntity"},
    {"player", "CBasePlayer"},
    {"prop_physics", "PhysicsProp"},
    {"prop_physics_override", "PhysicsProp"},
    {"prop_physics_multiplayer", "PhysicsProp"},
    {"prop_vehicle_driveable", "CPropVehicleDriveable"},
    {"weapon_crowbar", "CBaseCombatWeapon"},
    {"info_player_deathmatch", "CBaseEntity"},
};

class VirtualSlotsTest : public GameServerTest
{
protected:
    // The base fixture has to run before a client can connect. The asserts demand an index above 0
    // because 0 is the world, and a fatal failure here keeps the test body from running with a bad
    // index.
    void SetUp() override
    {
        GameServerTest::SetUp();
        alice = ConnectPlayer("alice");
        ASSERT_GT(alice, 0);
        prop = EntityIndex("prop_physics");
        ASSERT_GT(prop, 0);
    }

    // Copies the method name into a string, so that comparisons go by text rather than by pointer
    // and the result outlives the temporary description. Read it before the next slot call on the
    // same entity, which replaces the name.
    std::string LastCall(int index) { return Describe(index).lastCall; }

    int alice = 0;
    int prop = 0;
};

// What the engine and plug-ins ask every entity, right after the destructor's entries: two
// of them in GCC's layout, one in that of the Windows game's compiler.
TEST_F(VirtualSlotsTest, EngineFacingAccessorsFollowTheDestructor)
{
#if defined(_WIN32)
    const int getCollideable = 3, getNetworkable = 4, getBaseEntity = 5;
#else
    const int getCollideable = 4, getNetworkable = 5, getBaseEntity = 6;
#endif
    void *entity = Entity(prop);
    EXPECT_EQ(entity, CallSlot<void *>(entity, getBaseEntity));
    EXPECT_STREQ("prop_physics", CallSlot<IServerNetworkable *>(entity, getNetworkable)->GetClassName());
    EXPECT_EQ(Describe(prop).origin, CallSlot<ICollideable *>(entity, getCollideable)->GetCollisionOrigin());
}

TEST_F(VirtualSlotsTest, GetDataDescMapReturnsEachClassesOwnMap)
{
    for (const auto &entry : kDataDescMaps)
    {
        SCOPED_TRACE(entry.className);
        const int index = EntityIndex(entry.className);
        ASSERT_GE(index, 0);
        datamap_t *map = CallSlot<datamap_t *>(Entity(index), kSlots.getDataDescMap);
        ASSERT_NE(map, nullptr);
        EXPECT_STREQ(map->dataClassName, entry.mapName);
        EXPECT_EQ(LastCall(index), "GetDataDescMap");
    }
}

TEST_F(VirtualSlotsTest, EyePositionAndEyeAnglesFollowThePlayersPlace)
{
    Exec("pos alice 10 20 30 15 90");
    // The eyes are 64 units above the player's origin: the height 30 set by pos gives 30 + 64 =
    // 94, while x and y stay at 10 and 20.
    const Vector eyes = CallSlot<Vector>(Entity(alice), kSlots.eyePosition);
    EXPECT_EQ(eyes, Vector(10, 20, 94));
    EXPECT_EQ(LastCall(alice), "EyePosition");

    // Bound as a reference and read again after the second pos without another call: a copy would
    // still show 15 90 there.
    const QAngle &angles = CallSlot<const QAngle &>(Entity(alice), kSlots.eyeAngles);
    EXPECT_EQ(angles, QAngle(15, 90, 0));
    EXPECT_EQ(LastCall(alice), "EyeAngles");
    Exec("pos alice 10 20 30 -5 45");
    EXPECT_EQ(angles, QAngle(-5, 45, 0)) << "a reference to the player's own angles";
}

#if defined(_WIN32)
// What a GCC-built caller does with a method that returns a class: the result's address in
// ECX, the object as the first stack argument. The Windows game follows Microsoft's
// convention, which takes ECX for the object and that stack argument for the result's
// address: the eye position lands on the player's own first bytes, and the caller's result is
// never written.
TEST_F(VirtualSlotsTest, EyePositionCalledTheGccWayWritesIntoThePlayer)
{
    Exec("pos alice 10 20 30 15 90");
    void *player = Entity(alice);
    // The game takes the result's address for the player, so there it finds a copy of the
    // player's state (its table included), with room for what the game notes.
    const size_t copied = entity_access::FindOffset(entity_access::DataMapOf(player), "m_eyeOffset") + sizeof(Vector);
    // The buffer is 65536 bytes, so what the method notes at offsets past the copied state still
    // falls inside memory the test owns.
    std::vector<unsigned char> resultArea(1 << 16);
    memcpy(resultArea.data(), player, copied);
    unsigned char playerStart[sizeof(Vector)];
    // Saved because the call is expected to overwrite these bytes, which begin with the player's
    // table pointer.
    memcpy(playerStart, player, sizeof(playerStart));

    sim::TableCall<void *(void *)>::Call(resultArea.data(), kSlots.eyePosition, player);
    Vector landed, returned;
    memcpy(&landed, player, sizeof(landed));
    memcpy(&returned, resultArea.data(), sizeof(returned));
    // Restored before anything else uses the player: with the eye position still over the table
    // pointer, the next virtual call would go to a bad address.
    memcpy(player, playerStart, sizeof(playerStart));

    EXPECT_EQ(Vector(10, 20, 94), landed) << "over the player's table pointer and what follows it";
    EXPECT_NE(Vector(10, 20, 94), returned);
}
#endif

TEST_F(VirtualSlotsTest, EyePositionOfAPropIsItsOrigin)
{
    EXPECT_EQ(CallSlot<Vector>(Entity(prop), kSlots.eyePosition), Describe(prop).origin);
}

TEST_F(VirtualSlotsTest, TeleportSetsWhatIsGivenAndKeepsTheRest)
{
    const Vector origin(1, 2, 3), velocity(40, 50, 60);
    const QAngle angles(0, 30, 0);
    CallSlot<void>(Entity(prop), kSlots.teleport, &origin, &angles, &velocity);
    SimEntityInfo info = Describe(prop);
    EXPECT_EQ(info.origin, origin);
    EXPECT_EQ(info.angles, angles);
    EXPECT_EQ(info.velocity, velocity) << "the physics object's velocity";
    EXPECT_STREQ(info.lastCall, "Teleport");

    const Vector nowhere(9, 9, 9);
    // A null pointer means keep the current value. The casts are needed because the argument types
    // are deduced from the call, and a bare nullptr would not have the pointer type the method
    // expects.
    CallSlot<void>(Entity(prop), kSlots.teleport, &nowhere, static_cast<const QAngle *>(nullptr),
                   static_cast<const Vector *>(nullptr));
    info = Describe(prop);
    EXPECT_EQ(info.origin, nowhere);
    EXPECT_EQ(info.angles, angles);
    EXPECT_EQ(info.velocity, velocity);
}

TEST_F(VirtualSlotsTest, TeleportTurnsAPlayersView)
{
    const QAngle angles(20, 135, 0);
    // Origin and velocity are left out, and the check reads eyeAngles, since for a player the
    // given angles must turn the view.
    CallSlot<void>(Entity(alice), kSlots.teleport, static_cast<const Vector *>(nullptr), &angles,
                   static_cast<const Vector *>(nullptr));
    EXPECT_EQ(Describe(alice).eyeAngles, angles);
}

TEST_F(VirtualSlotsTest, KeyValueAcceptsTheKeysTheClassKnows)
{
    const int vehicle = EntityIndex("prop_vehicle_driveable");
    // Acceptance depends on the class: vehiclescript is refused by the prop and taken by the
    // vehicle, and physdamagescale the other way round. The rows run in order on the same
    // entities, and their effects add up for the checks after the loop.
    const struct
    {
        int index;
        const char *key;
        const char *value;
        bool accepted;
    } cases[] = {
        {prop, "model", "models/props_c17/oildrum001_explosive.mdl", true},
        {prop, "rendercolor", "255 255 255", true},
        {prop, "renderamt", "255", true},
        {prop, "rendermode", "0", true},
        {prop, "solid", "6", true},
        {prop, "spawnflags", "256", true},
        {prop, "origin", "1 2 3", true},
        {prop, "angles", "0 90 0", true},
        {prop, "targetname", "barrel", true},
        {prop, "physdamagescale", "0.5", true},
        {prop, "vehiclescript", "scripts/hog.txt", false},
        {prop, "no_such_key", "1", false},
        {vehicle, "vehiclescript", "scripts/hog.txt", true},
        {vehicle, "VehicleLocked", "0", true},
        {vehicle, "actionScale", "1", true},
        {vehicle, "screenspacefade", "0", true},
        {vehicle, "fadescale", "1", true},
        {vehicle, "fademindist", "-1", true},
        {vehicle, "physdamagescale", "0.5", false},
        {alice, "health", "50", true},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        EXPECT_EQ(CallSlot<bool>(Entity(c.index), kSlots.keyValue, c.key, c.value), c.accepted);
        // The method name is noted for refused keys too, which shows that the false came from
        // KeyValue itself.
        EXPECT_EQ(LastCall(c.index), "KeyValue");
    }
    const SimEntityInfo info = Describe(prop);
    EXPECT_STREQ(info.modelName, "models/props_c17/oildrum001_explosive.mdl");
    EXPECT_EQ(info.origin, Vector(1, 2, 3));
    EXPECT_EQ(info.angles, QAngle(0, 90, 0));
    EXPECT_EQ(info.solidType, 6);
    EXPECT_EQ(Describe(alice).health, 50);
}

TEST_F(VirtualSlotsTest, SetModelSetsTheModelName)
{
    CallSlot<void>(Entity(prop), kSlots.setModel, "models/props_junk/watermelon01.mdl");
    const SimEntityInfo info = Describe(prop);
    EXPECT_STREQ(info.modelName, "models/props_junk/watermelon01.mdl");
    EXPECT_STREQ(info.lastCall, "SetModel");
}

TEST_F(VirtualSlotsTest, CreateVPhysicsGivesPhysicsToClassesThatHaveIt)
{
    const int crowbar = EntityIndex("weapon_crowbar");
    ASSERT_FALSE(Describe(crowbar).hasPhysics);
    EXPECT_TRUE(CallSlot<bool>(Entity(crowbar), kSlots.createVPhysics));
    EXPECT_TRUE(Describe(crowbar).hasPhysics);
    EXPECT_EQ(LastCall(crowbar), "CreateVPhysics");

    EXPECT_TRUE(CallSlot<bool>(Entity(prop), kSlots.createVPhysics)) << "already there";
    // A player is refused, yet the last call still names CreateVPhysics, so the slot was reached
    // and the class said no.
    EXPECT_FALSE(CallSlot<bool>(Entity(alice), kSlots.createVPhysics));
    EXPECT_FALSE(Describe(alice).hasPhysics);
    EXPECT_EQ(LastCall(alice), "CreateVPhysics");
}

TEST_F(VirtualSlotsTest, SpawnAndActivate)
{
    // Health is lowered first so that the 100 read afterwards shows the work of Spawn.
    CallSlot<bool>(Entity(alice), kSlots.keyValue, "health", "5");
    CallSlot<void>(Entity(alice), kSlots.spawn);
    EXPECT_EQ(Describe(alice).health, 100);
    EXPECT_EQ(LastCall(alice), "Spawn");

    for (const char *className : kEntityClasses)
    {
        SCOPED_TRACE(className);
        const int index = EntityIndex(className);
        ASSERT_GE(index, 0);
        // The player's last call is already Spawn at this point, so calling Activate in between
        // lets the later check tell a new Spawn from the old one.
        CallSlot<void>(Entity(index), kSlots.activate);
        EXPECT_EQ(LastCall(index), "Activate");
        CallSlot<void>(Entity(index), kSlots.spawn);
        EXPECT_EQ(LastCall(index), "Spawn");
    }
}

TEST_F(VirtualSlotsTest, WeaponOperations)
{
    void *player = Entity(alice);
    const int pistol = EntityIndex("weapon_pistol");
    const int physcannon = EntityIndex("weapon_physcannon");
    ASSERT_GT(pistol, 0);
    ASSERT_GT(physcannon, 0);

    EXPECT_STREQ(CallSlot<const char *>(Entity(pistol), kSlots.getName), "weapon_pistol");
    EXPECT_EQ(LastCall(pistol), "GetName");

    EXPECT_EQ(CallSlot<CBaseCombatWeapon *>(player, kSlots.weaponGetSlot, 1), Entity(pistol));
    EXPECT_EQ(CallSlot<CBaseCombatWeapon *>(player, kSlots.weaponGetSlot, 0), Entity(physcannon));
    EXPECT_EQ(CallSlot<CBaseCombatWeapon *>(player, kSlots.weaponGetSlot, 4), nullptr);
    EXPECT_EQ(LastCall(alice), "Weapon_GetSlot");

    const Vector velocity(0, 0, 200);
    // No target is given, only a velocity. The weapon must then have physics, start at the
    // player's eyes with that velocity, and leave weapon slot 1, as the null answer below
    // confirms.
    CallSlot<void>(player, kSlots.weaponDrop, static_cast<CBaseCombatWeapon *>(Entity(pistol)),
                   static_cast<const Vector *>(nullptr), &velocity);
    EXPECT_EQ(LastCall(alice), "Weapon_Drop");
    const SimEntityInfo dropped = Describe(pistol);
    EXPECT_TRUE(dropped.hasPhysics);
    EXPECT_EQ(dropped.velocity, velocity);
    EXPECT_EQ(dropped.origin, Describe(alice).eyePosition);
    EXPECT_EQ(CallSlot<CBaseCombatWeapon *>(player, kSlots.weaponGetSlot, 1), nullptr);

    // This comes last because the pistol's index has no entity afterwards. The checks wait until
    // the game has run for 0.1, so they do not rely on the removal being finished when the call
    // returns.
    CallSlot<void>(Entity(pistol), kSlots.weaponDelete);
    Exec("run 0.1");
    EXPECT_TRUE(engine().Edict(pistol)->IsFree());
    EXPECT_EQ(Entity(pistol), nullptr);
}
} // namespace
