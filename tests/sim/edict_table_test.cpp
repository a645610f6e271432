// Edict allocation: the world, the clients' edicts, the lowest free edict above them, the rest
// a freed edict takes before it is handed out again, serial numbers, and pointers that are
// not edicts.
#include <gtest/gtest.h>

#include "sim_engine/edict_table.h"

namespace
{
// Each test fills a table of its own and passes the clock in as a plain number, so the resting
// time is tested without waiting. SetMaxClients comes before the first allocation, since it
// decides where the free edicts begin: with N clients, at N + 1. An index of -1 asks for a free
// edict, and another value asks for that very one.
TEST(EdictTable, AllocationAndFreeing)
{
    sim::EdictTable table;
    table.SetMaxClients(4);
    EXPECT_EQ(0, table.HighestInUse());

    edict_t *world = table.Allocate(0, 0.0f);
    ASSERT_EQ(table.At(0), world);
    EXPECT_FALSE(world->IsFree());

    edict_t *first = table.Allocate(-1, 0.0f);
    edict_t *second = table.Allocate(-1, 0.0f);
    EXPECT_EQ(5, table.IndexOf(first)) << "the first edict above the 4 clients'";
    EXPECT_EQ(6, table.IndexOf(second));
    // One past the highest index in use: 6 is taken, so 7. Once 6 is freed below, it falls back to
    // 6.
    EXPECT_EQ(7, table.HighestInUse());

    const int serial = first->m_NetworkSerialNumber;
    table.Free(first, 10.0f);
    EXPECT_TRUE(first->IsFree());
    EXPECT_EQ(serial + 1, first->m_NetworkSerialNumber);
    EXPECT_EQ(7, table.HighestInUse()) << "a free edict below the highest changes nothing";
    table.Free(first, 10.0f);
    EXPECT_EQ(serial + 1, first->m_NetworkSerialNumber) << "freeing a free edict changes nothing";

    EXPECT_EQ(first, table.Allocate(-1, 10.5f)) << "the lowest free one, once at rest, is reused";
    table.Free(second, 10.5f);
    EXPECT_EQ(6, table.HighestInUse());
}

TEST(EdictTable, AFreedEdictRestsBeforeItIsHandedOutAgain)
{
    sim::EdictTable table;
    table.SetMaxClients(1);
    edict_t *first = table.Allocate(-1, 0.0f);
    edict_t *second = table.Allocate(-1, 0.0f);
    table.Free(first, 10.0f);

    // The table rests a freed edict for half a second: at 10.4 edict 2 is 0.4 seconds free and
    // passed over, 3 is in use, so 4 is next. At 10.5 edict 2 qualifies, while 4 has only just
    // been freed.
    edict_t *next = table.Allocate(-1, 10.4f);
    EXPECT_EQ(4, table.IndexOf(next)) << "a fresh edict, not the one just freed";
    table.Free(next, 10.4f);
    EXPECT_EQ(first, table.Allocate(-1, 10.5f));

    table.Free(second, 20.0f);
    // Without this call the edict freed at 20.0 would still be resting at 20.0.
    table.RestAll();
    EXPECT_EQ(second, table.Allocate(-1, 20.0f)) << "at rest at once after a level's end";
}

TEST(EdictTable, AFullTableHandsOutAnEdictNotYetAtRest)
{
    sim::EdictTable table;
    table.SetMaxClients(1);
    // Starts at 2 because edict 0 is the world's and 1 the only client's; the loop takes all the
    // others.
    for (int i = 2; i < MAX_EDICTS; ++i)
        ASSERT_NE(nullptr, table.Allocate(-1, 0.0f)) << i;
    // The higher index is freed first, so getting 600 shows that the lowest index wins and not the
    // order of freeing.
    table.Free(table.At(700), 5.0f);
    table.Free(table.At(600), 5.0f);
    EXPECT_EQ(table.At(600), table.Allocate(-1, 5.0f));
}

TEST(EdictTable, ForcedIndexAndRange)
{
    sim::EdictTable table;
    table.SetMaxClients(2);
    // A forced index may be a client's edict, which a search with -1 skips.
    EXPECT_EQ(table.At(1), table.Allocate(1, 0.0f));
    EXPECT_EQ(nullptr, table.Allocate(MAX_EDICTS, 0.0f));
    EXPECT_EQ(nullptr, table.At(-1));
    EXPECT_EQ(nullptr, table.At(MAX_EDICTS));
    EXPECT_NE(nullptr, table.At(MAX_EDICTS - 1));
}

TEST(EdictTable, FullTable)
{
    sim::EdictTable table;
    table.SetMaxClients(1);
    for (int i = 2; i < MAX_EDICTS; ++i)
        ASSERT_NE(nullptr, table.Allocate(-1, 0.0f)) << i;
    EXPECT_EQ(nullptr, table.Allocate(-1, 0.0f));
}

TEST(EdictTable, ForeignPointers)
{
    sim::EdictTable table;
    edict_t elsewhere = {};
    EXPECT_EQ(-1, table.IndexOf(&elsewhere));
    EXPECT_EQ(-1, table.IndexOf(nullptr));
    // An address within the table but one byte into an edict: being in range is not enough, it
    // must be an edict's start.
    const char *inside = reinterpret_cast<const char *>(table.At(3)) + 1;
    EXPECT_EQ(-1, table.IndexOf(reinterpret_cast<const edict_t *>(inside)));
    table.Free(&elsewhere, 0.0f); // ignored
    table.Free(nullptr, 0.0f);
    // The serial number would have gone up had Free treated the outside edict as its own.
    EXPECT_EQ(0, elsewhere.m_NetworkSerialNumber);
}
} // namespace
