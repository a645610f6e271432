// The accessors' offset caches and field widths, on fake entities whose class maps a test
// chooses. The caches live for the process, so each accessor appears in one test only.
#include <gtest/gtest.h>

#include "fake_entity.h"
#include "support/fake_networkable.h"

namespace
{
// The calls run in a fixed order, because the first hit settles the offset for the rest of the
// process: the misses have to come before it, and the entity of another class after it.
TEST(FieldCache, LooksAgainUntilFoundThenKeepsTheOffsetForEveryClass)
{
    OneFieldMap lacking("m_iSomethingElse", FakeEntity::At(8));
    OneFieldMap having("m_flGravity", FakeEntity::At(8));
    OneFieldMap elsewhere("m_flGravity", FakeEntity::At(16));
    FakeEntity withoutField(&lacking.map), withField(&having.map), other(&elsewhere.map);

    // Both calls end in a miss, and the second must ask for the map again. If the first miss were
    // remembered, mapCalls would stay at 1 and the later write to withField would never land.
    VFuncs::SetGravity(withoutField.Entity(), 0.5f);
    VFuncs::SetGravity(withoutField.Entity(), 0.5f);
    EXPECT_EQ(2, withoutField.mapCalls) << "a miss is not cached";
    // The expected count is the full size of the byte buffer, so one stray write anywhere in it
    // fails the test.
    const int size = static_cast<int>(sizeof withoutField.bytes);
    EXPECT_EQ(size, withoutField.UntouchedFrom(FakeEntity::At(0), size));

    // The first hit: one look at the map yields At(8), and from here on the setter works from that
    // offset.
    VFuncs::SetGravity(withField.Entity(), 0.25f);
    EXPECT_EQ(0.25f, withField.Read<float>(FakeEntity::At(8)));
    EXPECT_EQ(1, withField.mapCalls);

    // Another class's own offset is not looked at any more.
    VFuncs::SetGravity(other.Entity(), 2.0f);
    // The map of this entity puts the field at 16, yet 2.0f lands at 8 and the four bytes at 16
    // stay as they were. A cached offset is therefore right only for classes that share the layout
    // it was taken from.
    EXPECT_EQ(0, other.mapCalls);
    EXPECT_EQ(2.0f, other.Read<float>(FakeEntity::At(8)));
    EXPECT_EQ(4, other.UntouchedFrom(FakeEntity::At(16), 4));
}

// The successful call comes last for the same reason as above: once the offset is cached, an
// entity whose map lacks the field would be written to as well, and the false results could no
// longer be seen.
TEST(FieldCache, SetterReportsWhetherItWrote)
{
    OneFieldMap lacking("m_iSomethingElse", FakeEntity::At(4));
    OneFieldMap having("m_MoveType", FakeEntity::At(4));
    FakeEntity withoutField(&lacking.map), withField(&having.map);
    FakeEntity withoutMap(nullptr);

    EXPECT_FALSE(VFuncs::SetMoveType(withoutMap.Entity(), MOVETYPE_VPHYSICS));
    EXPECT_FALSE(VFuncs::SetMoveType(withoutField.Entity(), MOVETYPE_VPHYSICS));
    EXPECT_EQ(4, withoutField.UntouchedFrom(FakeEntity::At(4), 4));
    EXPECT_TRUE(VFuncs::SetMoveType(withField.Entity(), MOVETYPE_VPHYSICS));
    // Read back as one byte, the width of this field.
    EXPECT_EQ(MOVETYPE_VPHYSICS, withField.Read<unsigned char>(FakeEntity::At(4)));
}

TEST(FieldCache, GetterGivesNullUntilFound)
{
    OneFieldMap lacking("m_iSomethingElse", FakeEntity::At(12));
    OneFieldMap having("m_ModelName", FakeEntity::At(12));
    FakeEntity withoutField(&lacking.map), withField(&having.map);
    const char *model = "models/props_c17/oildrum001.mdl";
    // Both entities hold the same pointer at the same place, so the null below can come only from
    // the missing description and not from an empty field.
    withoutField.Write(FakeEntity::At(12), model);
    withField.Write(FakeEntity::At(12), model);

    EXPECT_EQ(nullptr, VFuncs::GetModelName(withoutField.Entity()));
    EXPECT_EQ(model, VFuncs::GetModelName(withField.Entity()));
    // The map of this entity still lacks the name, so the pointer can be reached only through the
    // offset that the previous call stored.
    EXPECT_EQ(model, VFuncs::GetModelName(withoutField.Entity())) << "the cached offset serves every class";
}

// The attacker as the access layer reads it: its edict, the networkable part, the handle.
class AttackerHandle : public IHandleEntity
{
public:
    explicit AttackerHandle(CBaseHandle handle) : handle_(handle) {}
    void SetRefEHandle(const CBaseHandle &handle) override { handle_ = handle; }
    const CBaseHandle &GetRefEHandle() const override { return handle_; }

private:
    // GetRefEHandle hands out a reference to this member, so the object has to outlive whatever
    // reads the handle through it.
    CBaseHandle handle_;
};

// The getter is made to cache 8 and the setter is then used on a class with the field at 16. With
// one cache for both, the setter would write at 8.
TEST(FieldCache, AccessorsOfOneFieldKeepSeparateCaches)
{
    OneFieldMap atEight("m_hPhysicsAttacker", FakeEntity::At(8));
    OneFieldMap atSixteen("m_hPhysicsAttacker", FakeEntity::At(16));
    FakeEntity first(&atEight.map), second(&atSixteen.map);

    // An empty handle resolves to null without the engine; the getter now holds offset 8.
    first.Write<uint32_t>(FakeEntity::At(8), 0);
    EXPECT_EQ(nullptr, VFuncs::GetPhysicsAttacker(first.Entity()));

    // Entry 3 and serial 77, which ToInt packs into the single 32-bit value expected in the field
    // below.
    AttackerHandle handle(CBaseHandle(3, 77));
    FakeNetworkable networkable("player", &handle);
    edict_t attackerEdict = {};
    attackerEdict.m_pNetworkable = &networkable;
    // The attacker needs no data map: its handle is reached through the edict pointer written at
    // kEntityEdictOffset, then the edict's networkable, then the AttackerHandle behind that.
    FakeEntity attacker(nullptr);
    attacker.Write<edict_t *>(kEntityEdictOffset, &attackerEdict);

    VFuncs::SetPhysicsAttacker(second.Entity(), attacker.Entity());
    EXPECT_EQ(static_cast<uint32_t>(CBaseHandle(3, 77).ToInt()), second.Read<uint32_t>(FakeEntity::At(16)));
    EXPECT_EQ(4, second.UntouchedFrom(FakeEntity::At(8), 4));
}

// These wrappers fix the value and give the setters one signature, so that a plain function
// pointer in the table can hold each of them.
bool SetCollisionGroup(CBaseEntity *e) { return VFuncs::SetCollisionGroup(e, COLLISION_GROUP_DEBRIS); }
// A value wider than the field: of 0x1203 only the low byte 0x03 may arrive. The higher 0x12 would
// show up in the byte after it.
bool SetMoveCollide(CBaseEntity *e) { return VFuncs::SetMoveCollide(e, static_cast<MoveCollide_t>(0x1203)); }
bool SetSolid(CBaseEntity *e) { return VFuncs::SetSolid(e, SOLID_VPHYSICS); }
bool SetVehicleType(CBaseEntity *e)
{
    // The result is not taken from the setter here, so for this row only the byte checks say
    // anything.
    VFuncs::SetVehicleType(static_cast<CPropVehicleDriveable *>(e), 0x01020304u);
    return true;
}
#if QUORVEL_LINUX_ONLY
// Three bytes are passed to a field of two: 0x0204 is kept and 0x7F must not spill into the next
// byte.
bool SetSolidFlags(CBaseEntity *e) { return VFuncs::SetSolidFlags(e, 0x7F0204); }
bool SetHealth(CBaseEntity *e)
{
    VFuncs::SetHealth(e, -2);
    return true;
}
#endif

TEST(FieldWidths, EachSetterWritesItsWidthOnly)
{
    struct Case
    {
        const char *field;
        bool (*set)(CBaseEntity *entity);
        // In bytes, and at most 4, since the field is copied into a uint32_t.
        int width;
        uint32_t written; // the bytes expected, little-endian
    };
    const Case cases[] = {
        {"m_CollisionGroup", SetCollisionGroup, 4, 1},
        {"m_MoveCollide", SetMoveCollide, 1, 0x03},
        {"m_nSolidType", SetSolid, 1, 0x06},
        {"m_nVehicleType", SetVehicleType, 4, 0x01020304u},
#if QUORVEL_LINUX_ONLY
        {"m_usSolidFlags", SetSolidFlags, 2, 0x0204},
        {"m_iHealth", SetHealth, 4, 0xFFFFFFFEu},
#endif
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.field);
        OneFieldMap map(c.field, FakeEntity::At(20));
        FakeEntity entity(&map.map);
        EXPECT_TRUE(c.set(entity.Entity()));
        // Starting from zero keeps the bytes above a narrow field zero. With width 1 only the
        // lowest byte is filled, so 0x03 compares equal to the whole value.
        uint32_t value = 0;
        memcpy(&value, entity.Byte(FakeEntity::At(20)), c.width);
        EXPECT_EQ(c.written, value);
        // The eight bytes from At(20) on are split into the field and its neighbours: for width 1
        // the next 7 must be untouched, for width 4 the next 4. The line below covers the 20 bytes
        // in front.
        EXPECT_EQ(8 - c.width, entity.UntouchedFrom(FakeEntity::At(20) + c.width, 8 - c.width));
        EXPECT_EQ(20, entity.UntouchedFrom(FakeEntity::At(0), 20));
    }
}
} // namespace
