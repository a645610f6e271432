// The engine's spatial partition: a line names the edict of every box it can meet, wherever
// the box lies (in one cell, across cells, larger than the cells, beyond the grid, not finite)
// and however often it moved; a box taken out is named no more; one handle per edict.
#include <math.h>

#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/basehandle.h"
#include "engine/ihandleentity.h"
#include "sim_engine/box_clip.h"
#include "sim_engine/spatial_partition.h"

namespace
{
using sim::EdictSet;
using sim::SpatialPartition;

const int kLists = PARTITION_ENGINE_NON_STATIC_EDICTS;

class Entity : public IHandleEntity
{
public:
    explicit Entity(int index) : handle_(index, 0) {}
    void SetRefEHandle(const CBaseHandle &handle) override { handle_ = handle; }
    const CBaseHandle &GetRefEHandle() const override { return handle_; }

private:
    CBaseHandle handle_;
};

class Random
{
public:
    float Between(float low, float high)
    {
        state_ = state_ * 1103515245u + 12345u;
        return low + (high - low) * static_cast<float>((state_ >> 8) & 0xFFFF) / 65535.0f;
    }
    bool OneIn(int n) { return static_cast<int>(Between(0.0f, static_cast<float>(n))) == 0; }

private:
    unsigned state_ = 2026u;
};

struct Box
{
    Vector mins, maxs;
};

// Mostly prop-sized boxes in and around the grid; some larger than two cells, some far
// beyond it, a few not finite.
Box RandomBox(Random &random)
{
    const float reach = random.OneIn(8) ? 5000.0f : 1300.0f;
    const Vector centre(random.Between(-reach, reach), random.Between(-reach, reach), random.Between(-50, 300));
    const float size = random.OneIn(10) ? random.Between(100, 500) : random.Between(2, 60);
    Box box{centre - Vector(size, size * 0.5f, 0), centre + Vector(size, size * 0.5f, size)};
    if (random.OneIn(40))
        box.maxs.y = std::numeric_limits<float>::infinity();
    if (random.OneIn(40))
        box.mins.x = std::numeric_limits<float>::quiet_NaN();
    return box;
}

// Lines of every length from a point to the eye trace's ten million units, in any direction;
// and lines on the cells' borders.
std::vector<Ray_t> RandomRays(Random &random)
{
    std::vector<Ray_t> rays;
    const float lengths[] = {0.0f, 40.0f, 300.0f, 3000.0f, 10000000.0f};
    for (int i = 0; i < 3000; ++i)
    {
        const Vector start(random.Between(-1500, 1500), random.Between(-1500, 1500), random.Between(-20, 200));
        Vector direction(random.Between(-1, 1), random.Between(-1, 1), random.Between(-0.5f, 0.5f));
        if (random.OneIn(5))
            direction.y = 0.0f;
        Ray_t ray;
        ray.Init(start, start + direction * lengths[i % 5]);
        rays.push_back(ray);
    }
    for (int line = 0; line <= SpatialPartition::kColumns; ++line)
    {
        const float at = SpatialPartition::kGridLow + SpatialPartition::kColumnWidth * static_cast<float>(line);
        Ray_t along, across;
        along.Init(Vector(at, -2000, 10), Vector(at, 2000, 10));
        across.Init(Vector(-2000, at, 10), Vector(2000, at, 10));
        rays.push_back(along);
        rays.push_back(across);
    }
    return rays;
}

class SpatialPartitionTest : public ::testing::Test
{
protected:
    static const int kEntities = 400;

    void SetUp() override
    {
        for (int i = 0; i < kEntities; ++i)
        {
            entities.emplace_back(i + 1);
            boxes.push_back(RandomBox(random));
        }
        for (int i = 0; i < kEntities; ++i)
        {
            handles.push_back(partition->CreateHandle(&entities[i], kLists, boxes[i].mins, boxes[i].maxs));
            ASSERT_NE(handles.back(), PARTITION_INVALID_HANDLE);
        }
    }

    // The lines whose set lacks an edict whose box the line meets.
    int LinesMissingABox(const std::vector<bool> &filed)
    {
        int missing = 0;
        for (const Ray_t &ray : RandomRays(random))
        {
            EdictSet near;
            partition->EdictsNearRay(ray, kLists, near);
            for (int i = 0; i < kEntities; ++i)
            {
                sim::BoxHit hit;
                if (filed[i] && sim::ClipRayToBox(ray, boxes[i].mins, boxes[i].maxs, hit) && !near.Has(i + 1))
                {
                    ++missing;
                    break;
                }
            }
        }
        return missing;
    }

    Random random;
    std::unique_ptr<SpatialPartition> partition = std::make_unique<SpatialPartition>();
    std::vector<Entity> entities;
    std::vector<Box> boxes;
    std::vector<SpatialPartitionHandle_t> handles;
};

TEST_F(SpatialPartitionTest, ALineNamesEveryBoxItMeetsHoweverTheBoxesMoved)
{
    std::vector<bool> filed(kEntities, true);
    EXPECT_EQ(LinesMissingABox(filed), 0) << "as filed";

    // Small steps, which mostly stay in their cells, then jumps anywhere.
    for (int i = 0; i < kEntities; ++i)
    {
        const Vector step(random.Between(-30, 30), random.Between(-30, 30), 0);
        boxes[i] = Box{boxes[i].mins + step, boxes[i].maxs + step};
        partition->ElementMoved(handles[i], boxes[i].mins, boxes[i].maxs);
    }
    EXPECT_EQ(LinesMissingABox(filed), 0) << "after small steps";
    for (int i = 0; i < kEntities; ++i)
    {
        boxes[i] = RandomBox(random);
        partition->ElementMoved(handles[i], boxes[i].mins, boxes[i].maxs);
    }
    EXPECT_EQ(LinesMissingABox(filed), 0) << "after jumps";

    // A line that is not finite names every box still filed, and none taken out.
    for (int i = 0; i < kEntities; i += 3)
    {
        partition->DestroyHandle(handles[i]);
        filed[i] = false;
    }
    EXPECT_EQ(LinesMissingABox(filed), 0) << "after some were taken out";
    Ray_t endless;
    endless.Init(Vector(0, 0, 10), Vector(std::numeric_limits<float>::infinity(), 0, 10));
    EdictSet near;
    partition->EdictsNearRay(endless, kLists, near);
    for (int i = 0; i < kEntities; ++i)
        EXPECT_EQ(near.Has(i + 1), filed[i]) << "edict " << i + 1;

    // Only the lists asked for.
    EdictSet solidOnly;
    partition->EdictsNearRay(endless, PARTITION_ENGINE_SOLID_EDICTS, solidOnly);
    for (int i = 0; i < kEntities; ++i)
        EXPECT_FALSE(solidOnly.Has(i + 1)) << "edict " << i + 1;
}

TEST(SpatialPartitionHandles, OnePerEdictAndNoneForWhatIsNoEdict)
{
    auto partition = std::make_unique<SpatialPartition>();
    const Vector mins(-8, -8, 0), maxs(8, 8, 8);
    EXPECT_EQ(partition->CreateHandle(nullptr, kLists, mins, maxs), PARTITION_INVALID_HANDLE);
    Entity beyond(MAX_EDICTS);
    EXPECT_EQ(partition->CreateHandle(&beyond, kLists, mins, maxs), PARTITION_INVALID_HANDLE);

    std::vector<Entity> entities;
    for (int i = 0; i < MAX_EDICTS; ++i)
        entities.emplace_back(i);
    std::vector<SpatialPartitionHandle_t> handles;
    for (Entity &entity : entities)
        handles.push_back(partition->CreateHandle(&entity, kLists, mins, maxs));
    for (SpatialPartitionHandle_t handle : handles)
        ASSERT_NE(handle, PARTITION_INVALID_HANDLE);
    Entity extra(5);
    EXPECT_EQ(partition->CreateHandle(&extra, kLists, mins, maxs), PARTITION_INVALID_HANDLE) << "every handle taken";

    // What is not a live handle is left alone.
    partition->DestroyHandle(PARTITION_INVALID_HANDLE);
    partition->ElementMoved(PARTITION_INVALID_HANDLE, mins, maxs);
    partition->DestroyHandle(handles[7]);
    partition->DestroyHandle(handles[7]);
    partition->ElementMoved(handles[7], mins + Vector(500, 0, 0), maxs + Vector(500, 0, 0));
    Ray_t down;
    down.Init(Vector(0, 0, 100), Vector(0, 0, -100));
    EdictSet near;
    partition->EdictsNearRay(down, kLists, near);
    EXPECT_FALSE(near.Has(7));
    EXPECT_TRUE(near.Has(8));
    EXPECT_NE(partition->CreateHandle(&extra, kLists, mins, maxs), PARTITION_INVALID_HANDLE) << "a handle freed";
}
} // namespace
