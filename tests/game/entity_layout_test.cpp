// What plug-ins read straight from entity objects and edicts: the network property and the
// edict pointer at their fixed offsets, and entity handles.
#include "engine/edict.h"
#include "game_server_fixture.h"

namespace
{
#if defined(_WIN32)
// In both builds the edict pointer lies 12 bytes past the network property (340 - 328 and 360 -
// 348).
const int kNetworkOffset = 328;
const int kEdictOffset = 340;
#else
const int kNetworkOffset = 348;
const int kEdictOffset = 360;
#endif

// Copies the pointer out of the entity's raw bytes, so no declaration of the game's class is
// needed. The entity must not be null, since the offset is added unchecked.
edict_t *EdictPointerOf(void *entity)
{
    edict_t *edict = nullptr;
    memcpy(&edict, static_cast<unsigned char *>(entity) + kEdictOffset, sizeof(edict));
    return edict;
}

using EntityLayoutTest = GameServerTest;

TEST_F(EntityLayoutTest, EveryEntityHoldsItsEdictAtTheFixedOffset)
{
    ConnectPlayer("alice");
    int checked = 0;
    for (int index = 0; index < MAX_EDICTS; ++index)
    {
        edict_t *edict = engine().Edict(index);
        // Unused edicts and edicts without an entity have nothing to compare, and GetNetworkable
        // is called only past this point.
        if (edict->IsFree() || !edict->GetUnknown())
            continue;
        SCOPED_TRACE(edict->GetClassName());
        EXPECT_EQ(EdictPointerOf(Entity(index)), edict);
        // The game's removal function reaches the network property by its offset.
        EXPECT_EQ(static_cast<void *>(edict->GetNetworkable()),
                  static_cast<void *>(static_cast<unsigned char *>(Entity(index)) + kNetworkOffset));
        EXPECT_EQ(edict->GetNetworkable()->GetEdict(), edict);
        ++checked;
    }
    // The exact count keeps the test from passing because the loop skipped everything. The map's 8
    // are the world, two player starts, three props, the vehicle and the crowbar.
    EXPECT_EQ(checked, 11) << "the test map's 8, the player and its 2 weapons";
}

TEST_F(EntityLayoutTest, HandlesCarryTheEdictIndex)
{
    ConnectPlayer("alice");
    for (const char *className : {"worldspawn", "player", "prop_physics", "weapon_pistol"})
    {
        SCOPED_TRACE(className);
        const int index = EntityIndex(className);
        edict_t *edict = engine().Edict(index);
        const unsigned long handle = Describe(index).refHandle;
        // The low 12 bits of a handle are the edict index; the bits above tell apart entities that
        // used the same edict at different times.
        EXPECT_EQ(handle & 0xFFF, static_cast<unsigned long>(index));
        // What a plug-in follows: networkable, its handle entity, that entity's handle.
        EXPECT_EQ(edict->GetNetworkable()->GetEntityHandle()->GetRefEHandle().ToInt(), static_cast<int>(handle));
        EXPECT_EQ(edict->GetUnknown()->GetRefEHandle().ToInt(), static_cast<int>(handle));
    }
}

TEST_F(EntityLayoutTest, AReusedEdictGivesItsNextEntityANewHandle)
{
    const int alice = ConnectPlayer("alice");
    const int pistol = EntityIndex("weapon_pistol");
    const unsigned long playerHandle = Describe(alice).refHandle;
    const unsigned long pistolHandle = Describe(pistol).refHandle;

    Exec("disconnect alice");
    // Frames must pass between the disconnect and the next connect, or the freed edicts would not
    // be ready for the reuse checked below.
    Exec("run 1");
    EXPECT_TRUE(engine().Edict(pistol)->IsFree()) << "the player's weapons went with it, and their edicts rested";
    ASSERT_EQ(ConnectPlayer("bob"), alice) << "the same client slot";
    ASSERT_EQ(EntityIndex("weapon_pistol"), pistol) << "the same edict, reused";

    EXPECT_EQ(Describe(alice).refHandle & 0xFFF, playerHandle & 0xFFF);
    // The index bits agree but the whole handle differs, so a handle kept from the departed player
    // does not match the new one.
    EXPECT_NE(Describe(alice).refHandle, playerHandle);
    EXPECT_EQ(Describe(pistol).refHandle & 0xFFF, pistolHandle & 0xFFF);
    EXPECT_NE(Describe(pistol).refHandle, pistolHandle);
}

TEST_F(EntityLayoutTest, CollisionOriginAndBaseEntityOfTheEdict)
{
    const int prop = EntityIndex("prop_physics");
    IServerUnknown *unknown = engine().Edict(prop)->GetUnknown();
    EXPECT_EQ(unknown->GetCollideable()->GetCollisionOrigin(), Vector(0, 128, 0));
    // The base entity and its IServerUnknown share one address, which is why the other tests can
    // add field offsets to the pointer Entity() returns.
    EXPECT_EQ(static_cast<void *>(unknown->GetBaseEntity()), static_cast<void *>(unknown));
    EXPECT_EQ(engine().GameEnts()->EdictToBaseEntity(engine().Edict(prop)), unknown->GetBaseEntity());
    EXPECT_STREQ(engine().Edict(prop)->GetClassName(), "prop_physics");
}
} // namespace
