// The records the plug-in shares with the engine and the game (traces, edicts, handles, data
// description maps) and the numbers it exchanges with them, at the values the real platform's
// headers give, as measured there for each compiler: GCC's layout for Linux, Microsoft's for
// Windows. A record of another size or a field at another place is read wrong by the other side.
#include <string.h>

#include <gtest/gtest.h>

#include "engine/IEngineTrace.h"
#include "engine/edict.h"
#include "game/datamap.h"

namespace
{
#if defined(_WIN32)
// Both platforms' values stay in the tables, and this flag picks the column to compare. A Linux
// build therefore checks nothing about the Windows numbers, and the reverse, so a change to a
// record needs a run on each.
const bool kWindows = true;
#else
const bool kWindows = false;
#endif

// One row of a table: the text shown on failure, the value this build computes and the value
// expected on each platform. Sizes, offsets, flags and booleans all become long, so one loop can
// compare them.
struct Number
{
    const char *what;
    long ours;
    long linuxValue;
    long windowsValue;
};

// Uses EXPECT rather than ASSERT, so one misplaced field does not hide the rows after it. The
// row's text goes into the message because the loop gives every failure the same source line.
void ExpectPlatformValues(const Number *numbers, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        EXPECT_EQ(numbers[i].ours, kWindows ? numbers[i].windowsValue : numbers[i].linuxValue) << numbers[i].what;
}

// Bytes from the start of a `Record` to its member, a base class's member included (where
// offsetof is not defined).
template <typename Record, typename Owner, typename Member>
long OffsetIn(Member Owner::*member)
{
    // A real object is needed because the member is reached through a reference, so Record must
    // have a default constructor.
    static Record record;
    // For an inherited field, &Type::field has the base class as its owner, so Owner is deduced as
    // the base while Record is named by the macro. This conversion moves to the base part, and
    // measuring from the whole record then includes the base's own position.
    const Owner &owner = record;
    return static_cast<long>(reinterpret_cast<const char *>(&(owner.*member)) -
                             reinterpret_cast<const char *>(&record));
}

// The # operator takes the argument as written, so a failure prints sizeof(Ray_t) or MASK_SHOT,
// not its number. The one value fills both platform columns.
#define SAME(what, value) {#what, static_cast<long>(what), value, value}
#define OFFSET(Type, field, value) {#Type "." #field, OffsetIn<Type>(&Type::field), value, value}
// For a field whose place differs between the compilers; the Linux value comes first, in the order
// of Number's members.
#define OFFSETS(Type, field, linuxValue, windowsValue)                                                                \
    {#Type "." #field, OffsetIn<Type>(&Type::field), linuxValue, windowsValue}

TEST(EntityTraceLayout, TracesAndRaysAreTheEnginesRecords)
{
    // The rows check each other: four 12-byte vectors put m_IsRay at 48, m_IsSwept follows at 49,
    // and the size is rounded up to 52. In the trace, the 20-byte plane at 24 ends at 44, where
    // fraction starts.
    const Number numbers[] = {
        SAME(sizeof(Ray_t), 52),
        OFFSET(Ray_t, m_Start, 0),
        OFFSET(Ray_t, m_Delta, 12),
        OFFSET(Ray_t, m_StartOffset, 24),
        OFFSET(Ray_t, m_Extents, 36),
        OFFSET(Ray_t, m_IsRay, 48),
        OFFSET(Ray_t, m_IsSwept, 49),
        SAME(sizeof(CGameTrace), 84),
        OFFSET(CGameTrace, startpos, 0),
        OFFSET(CGameTrace, endpos, 12),
        OFFSET(CGameTrace, plane, 24),
        OFFSET(CGameTrace, fraction, 44),
        OFFSET(CGameTrace, contents, 48),
        OFFSET(CGameTrace, dispFlags, 52),
        OFFSET(CGameTrace, allsolid, 54),
        OFFSET(CGameTrace, startsolid, 55),
        OFFSET(CGameTrace, fractionleftsolid, 56),
        OFFSET(CGameTrace, surface, 60),
        OFFSET(CGameTrace, hitgroup, 68),
        OFFSET(CGameTrace, physicsbone, 72),
        OFFSET(CGameTrace, m_pEnt, 76),
        OFFSET(CGameTrace, hitbox, 80),
        SAME(sizeof(cplane_t), 20),
        OFFSET(cplane_t, dist, 12),
        OFFSET(cplane_t, type, 16),
        OFFSET(cplane_t, signbits, 17),
        SAME(sizeof(csurface_t), 8),
        OFFSET(csurface_t, surfaceProps, 4),
        OFFSET(csurface_t, flags, 6),
        SAME(sizeof(Vector), 12),
        SAME(sizeof(QAngle), 12),
        SAME(MASK_SHOT, 0x46004003),
        SAME(CONTENTS_SOLID, 0x1),
        SAME(CONTENTS_MONSTER, 0x2000000),
        SAME(TRACE_EVERYTHING, 0),
        SAME(TRACE_WORLD_ONLY, 1),
        SAME(TRACE_ENTITIES_ONLY, 2),
        SAME(TRACE_EVERYTHING_FILTER_PROPS, 3),
    };
    ExpectPlatformValues(numbers, sizeof numbers / sizeof numbers[0]);
}

TEST(EntityTraceLayout, EdictsAndHandlesAreTheEnginesRecords)
{
    // A handle keeps the entry index in its low 12 bits and the serial number in the 20 above:
    // entry 5 with serial 3 is 5 + 3 * 4096 = 12293. Twelve bits hold 4096 entries, twice
    // MAX_EDICTS. A default handle must not be valid.
    const Number numbers[] = {
        SAME(sizeof(edict_t), 20),
        OFFSET(edict_t, m_fStateFlags, 0),
        OFFSET(edict_t, m_NetworkSerialNumber, 4),
        OFFSET(edict_t, m_pNetworkable, 8),
        OFFSET(edict_t, freetime, 16),
        SAME(FL_EDICT_CHANGED, 0x001),
        SAME(FL_EDICT_FREE, 0x002),
        SAME(FL_EDICT_FULL, 0x004),
        SAME(FL_EDICT_ALWAYS, 0x008),
        SAME(FL_EDICT_DONTSEND, 0x010),
        SAME(FL_EDICT_PVSCHECK, 0x020),
        SAME(FL_EDICT_PENDING_DORMANT_CHECK, 0x040),
        SAME(FL_EDICT_DIRTY_PVS_INFORMATION, 0x080),
        SAME(FL_FULL_EDICT_CHANGED, 0x100),
        SAME(MAX_EDICTS, 2048),
        SAME(sizeof(CBaseHandle), 4),
        SAME(NUM_ENT_ENTRY_BITS, 12),
        SAME(NUM_SERIAL_NUM_BITS, 20),
        SAME(CBaseHandle(5, 3).ToInt(), 5 | (3 << 12)),
        SAME(CBaseHandle().IsValid(), 0),
        SAME(SOLID_NONE, 0),
        SAME(SOLID_BBOX, 2),
        SAME(SOLID_VPHYSICS, 6),
        SAME(FSOLID_NOT_SOLID, 0x0004),
    };
    ExpectPlatformValues(numbers, sizeof numbers / sizeof numbers[0]);
}

TEST(EntityTraceLayout, DataDescriptionMapsAreTheGamesRecords)
{
    // inputFunc starts at 28 on both platforms, so td follows at 28 + 8 = 36 on Linux and 28 + 4 =
    // 32 on Windows. The later fields listed and the record's size keep that difference of four
    // bytes.
    const Number numbers[] = {
        // Microsoft's compiler gives the handler's member pointer 4 bytes, GCC 8.
        {"sizeof(typedescription_t)", static_cast<long>(sizeof(typedescription_t)), 56, 52},
        OFFSET(typedescription_t, fieldType, 0),
        OFFSET(typedescription_t, fieldName, 4),
        OFFSET(typedescription_t, fieldOffset, 8),
        OFFSET(typedescription_t, fieldSize, 16),
        OFFSET(typedescription_t, flags, 18),
        OFFSET(typedescription_t, externalName, 20),
        OFFSET(typedescription_t, pSaveRestoreOps, 24),
        OFFSET(typedescription_t, inputFunc, 28),
        OFFSETS(typedescription_t, td, 36, 32),
        OFFSETS(typedescription_t, fieldSizeInBytes, 40, 36),
        OFFSETS(typedescription_t, fieldTolerance, 52, 48),
        SAME(sizeof(datamap_t), 24),
        OFFSET(datamap_t, dataDesc, 0),
        OFFSET(datamap_t, dataNumFields, 4),
        OFFSET(datamap_t, dataClassName, 8),
        OFFSET(datamap_t, baseMap, 12),
        OFFSET(datamap_t, packed_size, 20),
        SAME(FIELD_VOID, 0),
        SAME(FIELD_FLOAT, 1),
        SAME(FIELD_STRING, 2),
        SAME(FIELD_VECTOR, 3),
        SAME(FIELD_INTEGER, 5),
        SAME(FIELD_BOOLEAN, 6),
        SAME(FIELD_SHORT, 7),
        SAME(FIELD_CHARACTER, 8),
        SAME(FIELD_COLOR32, 9),
        SAME(FIELD_EMBEDDED, 10),
        SAME(FIELD_CUSTOM, 11),
        SAME(FIELD_CLASSPTR, 12),
        SAME(FIELD_EHANDLE, 13),
        SAME(FIELD_TIME, 16),
        SAME(FIELD_MODELNAME, 18),
        SAME(FIELD_TYPECOUNT, 28),
    };
    ExpectPlatformValues(numbers, sizeof numbers / sizeof numbers[0]);
}

// The SDK's Init fills all six fields: a caller's stale bytes never reach the engine.
TEST(EntityTraceLayout, ARaysInitFillsEveryField)
{
    Ray_t ray;
    // The pattern goes in before Init, so a field that Init left alone would still hold 0xCD bytes
    // and fail below. The cast to void * tells the compiler that overwriting a class object is
    // meant.
    memset(static_cast<void *>(&ray), 0xCD, sizeof ray);
    ray.Init(Vector(1, 2, 3), Vector(4, 6, 3));
    EXPECT_EQ(ray.m_Start, Vector(1, 2, 3));
    // The delta is end minus start: (4 - 1, 6 - 2, 3 - 3).
    EXPECT_EQ(ray.m_Delta, Vector(3, 4, 0));
    EXPECT_EQ(ray.m_StartOffset, Vector(0, 0, 0));
    EXPECT_EQ(ray.m_Extents, Vector(0, 0, 0));
    EXPECT_TRUE(ray.m_IsRay);
    EXPECT_TRUE(ray.m_IsSwept);
    // The same ray is used again, with m_IsSwept still true from the first call, so Init has to
    // write false and not only set true.
    ray.Init(Vector(1, 2, 3), Vector(1, 2, 3));
    EXPECT_FALSE(ray.m_IsSwept) << "no delta";
}
} // namespace
