// The weapon model-index setter keeps two offsets that it refreshes together from one map,
// and reports both on the server console at every call. Fake weapons choose the maps; the
// linked server provides the console.
#include "fake_entity.h"
#include "linked_plugin_fixture.h"

namespace
{
using ViewModelIndex = LinkedPluginTest;

std::string Line(int viewOffset, int worldOffset)
{
    return "[DEBUG] m_nViewModelIndex Offset = " + std::to_string(viewOffset) +
           " | m_iWorldModelIndex Offset = " + std::to_string(worldOffset);
}

TEST_F(ViewModelIndex, RefreshesBothOffsetsUntilBothAreKnown)
{
    OneFieldMap worldOnly("m_iWorldModelIndex", FakeEntity::At(8));
    typedescription_t both[2] = {};
    both[0].fieldType = both[1].fieldType = FIELD_INTEGER;
    both[0].fieldName = "m_nViewModelIndex";
    both[0].fieldOffset[TD_OFFSET_NORMAL] = FakeEntity::At(12);
    both[1].fieldName = "m_iWorldModelIndex";
    both[1].fieldOffset[TD_OFFSET_NORMAL] = FakeEntity::At(16);
    datamap_t bothMap = {both, 2, "Both", nullptr, false, false, 0};
    FakeEntity partial(&worldOnly.map), full(&bothMap);

    VFuncs::SetWeaponViewModelIndex(partial.Entity(), 5);
    EXPECT_EQ(std::vector<std::string>{Line(0, FakeEntity::At(8))}, server().TakeOutput());
    EXPECT_EQ(5, partial.Read<int>(FakeEntity::At(8)));

    // One offset still unknown: both come from this weapon's map, the known one included.
    VFuncs::SetWeaponViewModelIndex(full.Entity(), 6);
    EXPECT_EQ(std::vector<std::string>{Line(FakeEntity::At(12), FakeEntity::At(16))}, server().TakeOutput());
    EXPECT_EQ(6, full.Read<int>(FakeEntity::At(12)));
    EXPECT_EQ(6, full.Read<int>(FakeEntity::At(16)));

    VFuncs::SetWeaponViewModelIndex(partial.Entity(), 9);
    EXPECT_EQ(1, partial.mapCalls);
    EXPECT_EQ(std::vector<std::string>{Line(FakeEntity::At(12), FakeEntity::At(16))}, server().TakeOutput());
    EXPECT_EQ(9, partial.Read<int>(FakeEntity::At(16)));
}
} // namespace
