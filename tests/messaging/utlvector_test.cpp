// The growable array that holds a filter's recipients.
#include <gtest/gtest.h>

#include "tier1/utlvector.h"

namespace
{
// A new array allocates nothing until the first element is added.
TEST(UtlVector, EmptyArrayHoldsNoStorage)
{
    CUtlVector<int> values;
    EXPECT_EQ(0, values.Count());
    EXPECT_EQ(0, values.NumAllocated());
}

TEST(UtlVector, KeepsInsertionOrderAcrossGrowth)
{
    CUtlVector<int> values;
    // AddToTail returns the new element's index. The values are three times the index, so a mix-up
    // of the two would show.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(i, values.AddToTail(i * 3));
    ASSERT_EQ(100, values.Count());
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(i * 3, values[i]);
    // Element gives a writable reference to the same storage that the brackets read.
    values.Element(7) = -1;
    EXPECT_EQ(-1, values[7]);
}

// Growing frees the old storage; an element of the array itself must survive being added.
TEST(UtlVector, AddsItsOwnElementWhileGrowing)
{
    CUtlVector<int> values;
    for (int i = 0; i < 4; ++i)
        values.AddToTail(10 + i);
    // The array must be exactly full, or the next add would not grow it and the case would go
    // untested.
    ASSERT_EQ(values.Count(), values.NumAllocated());
    values.AddToTail(values[0]);
    EXPECT_EQ(10, values[4]);
}

TEST(UtlVector, RemoveAllKeepsStorageAndPurgeFreesIt)
{
    CUtlVector<int> values;
    values.AddToTail(1);
    values.AddToTail(2);
    const int allocated = values.NumAllocated();
    ASSERT_GE(allocated, 2);

    // Only the count drops to 0; the capacity stays, and the next add lands at index 0.
    values.RemoveAll();
    EXPECT_EQ(0, values.Count());
    EXPECT_EQ(allocated, values.NumAllocated());
    values.AddToTail(5);
    EXPECT_EQ(5, values[0]);

    values.Purge();
    EXPECT_EQ(0, values.Count());
    EXPECT_EQ(0, values.NumAllocated());
}
// Over the caller's storage: it is written in place, never outgrown and never freed.
TEST(UtlVector, OverExternalStorageHoldsWhatItHoldsAndNoMore)
{
    int storage[3] = {7, 8, 9};
    // Capacity 3 with 1 element in use: the 7 counts as present, while 8 and 9 are spare room that
    // the next two adds overwrite.
    CUtlVector<int> values(storage, 3, 1);
    EXPECT_EQ(1, values.Count());
    EXPECT_EQ(3, values.NumAllocated());
    EXPECT_EQ(7, values[0]);
    EXPECT_EQ(1, values.AddToTail(20));
    EXPECT_EQ(2, values.AddToTail(30));
    EXPECT_EQ(-1, values.AddToTail(40)) << "full";
    EXPECT_EQ(3, values.Count());
    EXPECT_EQ(30, storage[2]);

    // Purge here resets only the count, so the next add writes to the caller's first element
    // again.
    values.Purge();
    EXPECT_EQ(0, values.Count());
    EXPECT_EQ(3, values.NumAllocated()) << "the caller's storage is kept";
    EXPECT_EQ(0, values.AddToTail(50));
    EXPECT_EQ(50, storage[0]);
}
} // namespace
