// The access layer on the simulated game's real entities: each slot call lands on its method
// (the game reports the effect and the method's name), each accessor writes the field the
// game keeps, and handles resolve through the engine's edicts.
#include "core/quorvel_plugin.h"
#include "engine/vphysics_interface.h"
#include "entity_fixture.h"
#include "game/datamap.h"

namespace
{
using EntityAccess = EntityAccessTest;

TEST_F(EntityAccess, EveryEntityHoldsItsEdictAtTheLayoutOffset)
{
    int entities = 0;
    // Walks the edict table with its free slots; edicts without an entity answer null and are
    // skipped. For the rest the link must hold both ways, from edict to entity and back to the
    // same edict.
    for (int i = 0; i < MAX_EDICTS; ++i)
    {
        edict_t *edict = server().engine().Edict(i);
        CBaseEntity *entity = VFuncs::EntityOfEdict(edict);
        if (!entity)
            continue;
        SCOPED_TRACE(edict->GetClassName());
        ++entities;
        EXPECT_EQ(edict, VFuncs::EdictOfEntity(entity));
        EXPECT_EQ(Describe(edict).origin, VFuncs::CollisionOrigin(edict));
    }
    // Guards against the loop passing because it found nothing to check.
    EXPECT_GE(entities, 4);
    EXPECT_EQ(nullptr, VFuncs::EntityOfEdict(nullptr));
    EXPECT_EQ(nullptr, VFuncs::EdictOfEntity(nullptr));
}

TEST_F(EntityAccess, TeleportSetsWhatItIsGivenAndKeepsTheRest)
{
    CBaseEntity *prop = FindEntity("prop_physics");
    ASSERT_NE(nullptr, prop);
    const Vector origin(10, 20, 30), velocity(1, 2, 3), secondVelocity(-4, 5, -6);
    const QAngle angles(5, 45, 0);

    VFuncs::Teleport(prop, &origin, &angles, &velocity);
    SimEntityInfo info = Describe(prop);
    EXPECT_STREQ("Teleport", info.lastCall);
    EXPECT_EQ(origin, info.origin);
    EXPECT_EQ(angles, info.angles);
    EXPECT_EQ(velocity, info.velocity);

    // Only velocity is given this time, and it differs from the first in each component, so a new
    // write can be told from a kept value. Describe returns a snapshot, so it is taken again after
    // the call.
    VFuncs::Teleport(prop, nullptr, nullptr, &secondVelocity);
    info = Describe(prop);
    EXPECT_EQ(origin, info.origin);
    EXPECT_EQ(angles, info.angles);
    EXPECT_EQ(secondVelocity, info.velocity);
}

TEST_F(EntityAccess, SlotCallsReachTheirMethods)
{
    CBaseEntity *prop = FindEntity("prop_physics");
    ASSERT_NE(nullptr, prop);

    // The method name the game notes would expose a wrong slot number, and the model name shows
    // the effect. The later calls follow the same pattern, reading the name before another slot
    // call replaces it.
    VFuncs::SetModel(prop, "models/props_junk/wood_crate001a.mdl");
    SimEntityInfo info = Describe(prop);
    EXPECT_STREQ("SetModel", info.lastCall);
    EXPECT_STREQ("models/props_junk/wood_crate001a.mdl", info.modelName);

    EXPECT_TRUE(VFuncs::KeyValue(prop, "rendermode", "0"));
    EXPECT_STREQ("KeyValue", Describe(prop).lastCall);
    EXPECT_FALSE(VFuncs::KeyValue(prop, "no_such_key", "1"));

    EXPECT_TRUE(VFuncs::CreateVPhysics(prop));
    info = Describe(prop);
    EXPECT_STREQ("CreateVPhysics", info.lastCall);
    EXPECT_TRUE(info.hasPhysics);

    VFuncs::Spawn(prop);
    EXPECT_STREQ("Spawn", Describe(prop).lastCall);
    VFuncs::Activate(prop);
    EXPECT_STREQ("Activate", Describe(prop).lastCall);

    datamap_t *map = VFuncs::GetDataDescMap(prop);
    ASSERT_NE(nullptr, map);
    // The lookup answers 0 for a field it cannot find, so a nonzero offset shows that the returned
    // map can be searched.
    EXPECT_NE(0, VFuncs::UTIL_FindOffsetDMap(map, "m_flGravity"));
}

TEST_F(EntityAccess, EyesAreWhereThePlayerLooksFrom)
{
    edict_t *alice = Connect("Alice");
    ASSERT_NE(nullptr, alice);
    Exec("pos Alice 100 -50 8 15 90");
    CBasePlayer *player = static_cast<CBasePlayer *>(VFuncs::EntityOfEdict(alice));
    // Taken before the slot calls, so the expected eye position comes from the game's own report.
    // The check against origin then rules out a result that is merely the player's position.
    const SimEntityInfo info = Describe(alice);

    const Vector eyes = VFuncs::EyePosition(player);
    EXPECT_EQ(info.eyePosition, eyes);
    EXPECT_NE(info.origin, eyes);
    EXPECT_STREQ("EyePosition", Describe(alice).lastCall);
    EXPECT_EQ(QAngle(15, 90, 0), VFuncs::EyeAngles(player));
    EXPECT_STREQ("EyeAngles", Describe(alice).lastCall);
}

TEST_F(EntityAccess, AccessorsWriteTheFieldsTheGameKeeps)
{
    CBaseEntity *prop = FindEntity("prop_physics");
    CBaseEntity *vehicle = FindEntity("prop_vehicle_driveable");
    edict_t *alice = Connect("Alice");
    ASSERT_TRUE(prop && vehicle && alice);
    CBaseEntity *player = VFuncs::EntityOfEdict(alice);

    VFuncs::SetGravity(player, 0.0001f);
    EXPECT_EQ(0.0001f, Describe(player).gravity);
    EXPECT_TRUE(VFuncs::SetCollisionGroup(prop, COLLISION_GROUP_DEBRIS));
    EXPECT_TRUE(VFuncs::SetMoveType(prop, MOVETYPE_VPHYSICS));
    EXPECT_TRUE(VFuncs::SetMoveCollide(prop, MOVECOLLIDE_DEFAULT));
    EXPECT_TRUE(VFuncs::SetSolid(prop, SOLID_BBOX));
    VFuncs::SetLastPhysicsInfluenceTime(prop, 100099.5f);
    VFuncs::SetVehicleType(static_cast<CPropVehicleDriveable *>(vehicle), 3);

    // One description after the prop's writes, so a setter that hit a neighbouring field and
    // spoiled an earlier value would show up here.
    const SimEntityInfo info = Describe(prop);
    EXPECT_EQ(COLLISION_GROUP_DEBRIS, info.collisionGroup);
    EXPECT_EQ(MOVETYPE_VPHYSICS, info.moveType);
    EXPECT_EQ(MOVECOLLIDE_DEFAULT, info.moveCollide);
    EXPECT_EQ(SOLID_BBOX, info.solidType);
    EXPECT_EQ(100099.5f, info.lastPhysicsInfluenceTime);
    EXPECT_STREQ(info.modelName, VFuncs::GetModelName(prop));
    EXPECT_EQ(3u, Describe(vehicle).vehicleType);
}

TEST_F(EntityAccess, PhysicsObjectIsThePropsOwn)
{
    CBaseEntity *prop = FindEntity("prop_physics");
    ASSERT_NE(nullptr, prop);
    IPhysicsObject *physics = VFuncs::UTIL_GetPhysicsObject(prop);
    ASSERT_NE(nullptr, physics);

    // These calls go straight to the physics object, so seeing their effect in the prop's
    // description ties the returned pointer to this prop.
    physics->EnableGravity(false);
    physics->EnableMotion(true);
    physics->EnableDrag(true);
    physics->SetMass(12.5f);
    SimEntityInfo info = Describe(prop);
    EXPECT_FALSE(info.physicsGravity);
    EXPECT_TRUE(info.physicsMotion);
    EXPECT_TRUE(info.physicsDrag);
    EXPECT_EQ(12.5f, info.physicsMass);

    // Gravity and drag are flipped, so a report stuck at one value cannot pass both rounds.
    physics->EnableGravity(true);
    physics->EnableDrag(false);
    info = Describe(prop);
    EXPECT_TRUE(info.physicsGravity);
    EXPECT_FALSE(info.physicsDrag);
}

TEST_F(EntityAccess, PhysicsAttackerFollowsTheEdictNotTheSerial)
{
    CBaseEntity *prop = FindEntity("prop_physics");
    edict_t *alice = Connect("Alice");
    ASSERT_TRUE(prop && alice);
    const int slot = server().engine().ClientIndex("Alice");
    CBaseEntity *aliceEntity = VFuncs::EntityOfEdict(alice);

    VFuncs::SetPhysicsAttacker(prop, aliceEntity);
    // The prop keeps a handle, not a pointer: the same value that the game reports as Alice's own.
    const unsigned long stored = Describe(prop).physicsAttacker;
    EXPECT_EQ(Describe(alice).refHandle, stored);
    EXPECT_EQ(aliceEntity, VFuncs::GetPhysicsAttacker(prop));

    // The lookup goes through the edict, so once that is free the answer is null rather than a
    // pointer to a removed player.
    Disconnect("Alice");
    EXPECT_EQ(nullptr, VFuncs::GetPhysicsAttacker(prop)) << "the attacker's edict is free";

    edict_t *carol = Connect("Carol");
    ASSERT_EQ(slot, server().engine().ClientIndex("Carol"));
    // Carol's handle differs from the stored one although she has the same slot, yet the prop's
    // attacker now resolves to her: the edict index decides and the serial is ignored. Code that
    // keeps an attacker across a reconnect can therefore get the slot's next player.
    EXPECT_NE(stored, Describe(carol).refHandle);
    EXPECT_EQ(VFuncs::EntityOfEdict(carol), VFuncs::GetPhysicsAttacker(prop));
}

TEST_F(EntityAccess, HandlesWithoutALiveEdictResolveToNull)
{
    // Clients take edicts 1 to maxClients, so the last of these is free while the server is not
    // full; the assert confirms it before the handle cases depend on it.
    const int freeSlot = server().engine().Globals().maxClients;
    ASSERT_TRUE(server().engine().Edict(freeSlot)->IsFree());
    const uint32_t cases[] = {
        0,                                                         // empty
        static_cast<uint32_t>(CBaseHandle(0, 5).ToInt()),          // index part 0 with a serial: not the world
        static_cast<uint32_t>(CBaseHandle(freeSlot, 0).ToInt()),   // a free edict
        static_cast<uint32_t>(CBaseHandle(MAX_EDICTS, 0).ToInt()), // past the engine's edicts
        INVALID_EHANDLE_INDEX,                                     // the game's "no entity"
    };
    for (uint32_t handle : cases)
    {
        SCOPED_TRACE(handle);
        EXPECT_EQ(nullptr, VFuncs::EntityOfHandle(handle));
    }
    const int propIndex = server().engine().EngineServer()->IndexOfEdict(Find("prop_physics"));
    // The counterpart that must resolve: the prop's real index with a serial chosen by the test,
    // 9, which does not have to match.
    EXPECT_EQ(FindEntity("prop_physics"), VFuncs::EntityOfHandle(static_cast<uint32_t>(CBaseHandle(propIndex, 9).ToInt())));
}

#if QUORVEL_LINUX_ONLY
TEST_F(EntityAccess, WeaponCallsReachTheirMethods)
{
    edict_t *alice = Connect("Alice");
    ASSERT_NE(nullptr, alice);
    CBasePlayer *player = static_cast<CBasePlayer *>(VFuncs::EntityOfEdict(alice));

    // Relies on a newly connected player already holding a weapon.
    CBaseEntity *active = VFuncs::GetPlayerActiveWeapon(player);
    ASSERT_NE(nullptr, active);
    CBaseCombatWeapon *weapon = static_cast<CBaseCombatWeapon *>(active);
    EXPECT_STREQ(VFuncs::EdictOfEntity(weapon)->GetClassName(), VFuncs::GetName(weapon));
    EXPECT_STREQ("GetName", Describe(weapon).lastCall);

    CBaseCombatWeapon *inSlot = VFuncs::Weapon_GetSlot(player, 0);
    EXPECT_STREQ("Weapon_GetSlot", Describe(alice).lastCall);
    ASSERT_NE(nullptr, inSlot);

    const Vector target(0, 0, 64), velocity(50, 0, 0);
    VFuncs::Weapon_Drop(player, inSlot, &target, &velocity);
    EXPECT_STREQ("Weapon_Drop", Describe(alice).lastCall);
    EXPECT_EQ(velocity, Describe(inSlot).velocity);

    // Fetched before the deletion, because the weapon pointer must not be used once the entity is
    // gone; the edict belongs to the engine and can still be asked.
    edict_t *dropped = VFuncs::EdictOfEntity(inSlot);
    VFuncs::Delete(inSlot);
    Exec("run 0.1");
    EXPECT_TRUE(dropped->IsFree()) << "the weapon is gone";
}

TEST_F(EntityAccess, LinuxOnlyAccessorsWriteTheFieldsTheGameKeeps)
{
    CBaseEntity *prop = FindEntity("prop_physics");
    CBaseEntity *vehicle = FindEntity("prop_vehicle_driveable");
    edict_t *alice = Connect("Alice");
    ASSERT_TRUE(prop && vehicle && alice);

    EXPECT_TRUE(VFuncs::SetSolidFlags(prop, 0x0204));
    EXPECT_EQ(0x0204, Describe(prop).solidFlags);
    VFuncs::SetHealth(VFuncs::EntityOfEdict(alice), 42);
    EXPECT_EQ(42, Describe(alice).health);
    EXPECT_NE(nullptr, VFuncs::UTIL_GetVehiclePhysics(static_cast<CPropVehicleDriveable *>(vehicle)));

    // Fields the game does not report: read where the game's own map places them.
    VFuncs::SetDamageScale(prop, 0.25f);
    EXPECT_EQ(0.25f, FieldOf<float>(prop, "m_impactEnergyScale"));

    CBaseEntity *weapon = VFuncs::GetPlayerActiveWeapon(VFuncs::EntityOfEdict(alice));
    ASSERT_NE(nullptr, weapon);
    // The offsets come from the weapon's own map and go into the expected debug line; the assert
    // stops the test if either field is missing, which the lookup reports as 0.
    const int viewOffset = VFuncs::UTIL_FindOffsetDMap(VFuncs::GetDataDescMap(weapon), "m_nViewModelIndex");
    const int worldOffset = VFuncs::UTIL_FindOffsetDMap(VFuncs::GetDataDescMap(weapon), "m_iWorldModelIndex");
    ASSERT_TRUE(viewOffset && worldOffset);
    // Drops the output gathered so far, so that the comparison sees only what the setter prints.
    server().TakeOutput();
    // One call writes both index fields and prints one line: with 7 given, the view model and
    // world model fields must both read 7.
    VFuncs::SetWeaponViewModelIndex(weapon, 7);
    EXPECT_EQ(std::vector<std::string>{"[DEBUG] m_nViewModelIndex Offset = " + std::to_string(viewOffset) +
                                       " | m_iWorldModelIndex Offset = " + std::to_string(worldOffset)},
              server().TakeOutput());
    EXPECT_EQ(7, FieldOf<int>(weapon, "m_nViewModelIndex"));
    EXPECT_EQ(7, FieldOf<int>(weapon, "m_iWorldModelIndex"));
}
#endif
} // namespace
