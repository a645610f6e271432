// The field search over small hand-built maps: which description wins, and the offset from
// the start of the entity that UTIL_FindOffsetDMap gives for it.
#include <gtest/gtest.h>

#include "game/datamap.h"
#include "gameaccess/vfuncs.h"

namespace
{
typedescription_t Field(fieldtype_t type, const char *name, int offset, datamap_t *embedded = nullptr)
{
    typedescription_t field = {};
    field.fieldType = type;
    field.fieldName = name;
    field.fieldOffset[TD_OFFSET_NORMAL] = offset;
    field.td = embedded;
    return field;
}

// Derived -> Empty (count 0) -> Negative (count -1) -> Base. Derived embeds Member at 100,
// which embeds Deeper at 16 and has MemberBase as its base class.
struct Maps
{
    typedescription_t deeperFields[1] = {Field(FIELD_INTEGER, "m_iDeep", 8)};
    datamap_t deeper = {deeperFields, 1, "Deeper", nullptr, false, false, 0};

    typedescription_t memberBaseFields[1] = {Field(FIELD_FLOAT, "m_flMemberBase", 2)};
    datamap_t memberBase = {memberBaseFields, 1, "MemberBase", nullptr, false, false, 0};

    typedescription_t memberFields[2] = {
        Field(FIELD_INTEGER, "m_iInner", 4),
        Field(FIELD_EMBEDDED, "m_Deeper", 16, &deeper),
    };
    datamap_t member = {memberFields, 2, "Member", &memberBase, false, false, 0};

    typedescription_t baseFields[4] = {
        Field(FIELD_FLOAT, "m_flGravity", 8),
        Field(FIELD_INTEGER, "m_iShared", 12),
        Field(FIELD_INTEGER, "m_iHidden", 20),
        Field(FIELD_INTEGER, "m_Void", 24),
    };
    datamap_t base = {baseFields, 4, "Base", nullptr, false, false, 0};

    // Fields that a walk of a map with no fields must never reach.
    typedescription_t unreachable[1] = {Field(FIELD_INTEGER, "m_iHidden", 60)};
    datamap_t negative = {unreachable, -1, "Negative", &base, false, false, 0};
    datamap_t empty = {unreachable, 0, "Empty", &negative, false, false, 0};

    typedescription_t derivedFields[4] = {
        Field(FIELD_INTEGER, "m_iShared", 40),
        Field(FIELD_VOID, "m_Void", 44),
        Field(FIELD_EMBEDDED, "m_Member", 100, &member),
        Field(FIELD_INTEGER, "m_iInner", 48),
    };
    datamap_t derived = {derivedFields, 4, "Derived", &empty, false, false, 0};
};

TEST(FieldSearch, FindsTheFirstMatchInSearchOrder)
{
    Maps maps;
    struct Case
    {
        const char *name;
        const typedescription_t *expected; // null: not found
        int offset;                        // from the start of the entity
    };
    const Case cases[] = {
        {"m_flGravity", &maps.baseFields[0], 8},
        {"M_FLGRAVITY", &maps.baseFields[0], 8},
        {"m_ishared", &maps.derivedFields[0], 40},         // the derived class shadows its base
        {"m_Void", &maps.baseFields[3], 24},               // FIELD_VOID entries are skipped
        {"m_iHidden", &maps.baseFields[2], 20},            // counts of 0 and -1 walk nothing
        {"m_iInner", &maps.memberFields[0], 100 + 4},      // inside the member before later fields
        {"m_Member", &maps.derivedFields[2], 100},         // the member itself when nothing inside
        {"m_iDeep", &maps.deeperFields[0], 100 + 16 + 8},  // nested members' offsets summed
        {"m_flMemberBase", &maps.memberBaseFields[0], 100 + 2}, // the member's base map too
        {"m_nMissing", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, VFuncs::UTIL_FindFieldByName(c.name, &maps.derived));
        EXPECT_EQ(c.offset, VFuncs::UTIL_FindOffsetDMap(&maps.derived, c.name));
    }
}

// The game's descriptions are shared by every class that embeds the member: read, never mended.
TEST(FieldSearch, NestedDescriptionKeepsItsOwnOffset)
{
    Maps maps;
    EXPECT_EQ(124, VFuncs::UTIL_FindOffsetDMap(&maps.derived, "m_iDeep"));
    EXPECT_EQ(124, VFuncs::UTIL_FindOffsetDMap(&maps.derived, "m_iDeep"));
    const typedescription_t *inner = VFuncs::UTIL_FindFieldByName("m_iDeep", &maps.derived);
    ASSERT_NE(nullptr, inner);
    EXPECT_EQ(8, inner->fieldOffset[TD_OFFSET_NORMAL]);
}

TEST(FieldSearch, NullMapFindsNothing)
{
    EXPECT_EQ(nullptr, VFuncs::UTIL_FindFieldByName("m_flGravity", nullptr));
    EXPECT_EQ(0, VFuncs::UTIL_FindOffsetDMap(nullptr, "m_flGravity"));
}
} // namespace
