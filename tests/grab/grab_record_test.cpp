// The grab records on their own, with the plug-in's code linked in.
#include <limits.h>
#include <math.h>

#include <gtest/gtest.h>

#include "core/quorvel_plugin.h"
#include "grab/hold_distance.h"

namespace
{
// Reads the global records directly, so a test that changes one has to put it back.
TEST(GrabRecords, AtLoadEveryRecordIsIdleWithNothingRecorded)
{
    for (int i = 0; i < GRAB_RECORD_COUNT; ++i)
    {
        const GrabInfo &record = props[i];
        EXPECT_FALSE(record.grabbing || record.shoot || record.alignAngles) << i;
        EXPECT_EQ(record.nextUpdate, 0.0f) << i;
        EXPECT_EQ(record.target, nullptr) << i;
        EXPECT_EQ(record.distance, 0) << i;
        // NaN marks an offset not yet recorded. It equals nothing, itself included, so isnan is
        // needed instead of a comparison.
        EXPECT_TRUE(isnan(record.offset.x) && isnan(record.offset.y) && isnan(record.offset.z)) << i;
    }
}

// Index 0 is refused although props[0] exists, because clients are numbered from 1.
TEST(GrabRecords, ClientIndicesOneTo64HaveARecord)
{
    EXPECT_EQ(GrabRecordOf(0), nullptr);
    EXPECT_EQ(GrabRecordOf(1), &props[1]);
    EXPECT_EQ(GrabRecordOf(64), &props[64]);
    EXPECT_EQ(GrabRecordOf(65), nullptr);
    EXPECT_EQ(GrabRecordOf(-1), nullptr);
}

TEST(GrabRecords, ForgettingDropsTheGrabAndTheTargetAndKeepsTheRest)
{
    edict_t *someEdict = reinterpret_cast<edict_t *>(&props[0]); // never dereferenced
    GrabInfo &record = props[3];
    record.grabbing = record.alignAngles = record.shoot = true;
    record.target = someEdict;
    record.distance = 100;
    ForgetAllGrabs();
    EXPECT_FALSE(record.grabbing);
    EXPECT_FALSE(record.alignAngles);
    EXPECT_EQ(record.target, nullptr);
    EXPECT_TRUE(record.shoot);
    EXPECT_EQ(record.distance, 100);
    // The records are shared by the whole process, so the changed one returns to its defaults for
    // the other tests.
    record = GrabInfo();
}

// A plain addition would overflow, which is undefined for a signed int. INT_MAX - 10 plus 32 would
// pass the limit by 22 and stays at INT_MAX instead. Zero is no limit: 100 minus 320 gives -220.
TEST(HoldDistance, MovesStopAtTheLimitsOfAnInt)
{
    struct Case
    {
        int distance, change, moved;
    } cases[] = {
        {100, -320, -220},         {100, 512, 612},           {INT_MAX - 10, 32, INT_MAX}, {INT_MAX, 512, INT_MAX},
        {INT_MIN + 10, -32, INT_MIN}, {INT_MIN, -32, INT_MIN}, {INT_MIN, 32, INT_MIN + 32}, {INT_MAX, -32, INT_MAX - 32},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MoveDistance(c.distance, c.change), c.moved) << c.distance << " " << c.change;
}
} // namespace
