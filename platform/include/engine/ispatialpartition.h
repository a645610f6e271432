// The engine's spatial partition: the game files the box of each of its entities here and
// says when it moves, and the engine's traces and enumerations look only at the entities
// filed near what they ask about.
// Threading: every call is made on the server's main thread.
#pragma once

#define INTERFACEVERSION_SPATIALPARTITION "SpatialPartition001"

class IHandleEntity;
class Vector;

// The lists an entity may be filed in; a mask of them.
enum
{
    PARTITION_ENGINE_SOLID_EDICTS = (1 << 0),
    PARTITION_ENGINE_TRIGGER_EDICTS = (1 << 1),
    PARTITION_CLIENT_SOLID_EDICTS = (1 << 2),
    PARTITION_CLIENT_RESPONSIVE_EDICTS = (1 << 3),
    PARTITION_ENGINE_NON_STATIC_EDICTS = (1 << 4), // every entity but static props, solid or not
    PARTITION_CLIENT_STATIC_PROPS = (1 << 5),
    PARTITION_ENGINE_STATIC_PROPS = (1 << 6),
    PARTITION_CLIENT_NON_STATIC_EDICTS = (1 << 7),
};

typedef unsigned short SpatialPartitionHandle_t;
typedef int SpatialPartitionListMask_t;

enum
{
    PARTITION_INVALID_HANDLE = static_cast<SpatialPartitionHandle_t>(~0)
};

class ISpatialPartition
{
public:
#if defined(_WIN32)
    // Microsoft's compiler gives an overload group one place, the last declared first.
    virtual SpatialPartitionHandle_t CreateHandle(IHandleEntity *entity, SpatialPartitionListMask_t lists,
                                                  const Vector &mins, const Vector &maxs) = 0;
    virtual SpatialPartitionHandle_t CreateHandle(IHandleEntity *entity) = 0;
#else
    virtual SpatialPartitionHandle_t CreateHandle(IHandleEntity *entity) = 0;
    // Created and filed at once: `mins` and `maxs` are the world-space box.
    virtual SpatialPartitionHandle_t CreateHandle(IHandleEntity *entity, SpatialPartitionListMask_t lists,
                                                  const Vector &mins, const Vector &maxs) = 0;
#endif
    // Takes the entity out of every list.
    virtual void DestroyHandle(SpatialPartitionHandle_t handle) = 0;
#if defined(_WIN32)
    virtual void Insert(SpatialPartitionListMask_t lists, SpatialPartitionHandle_t handle) = 0;
    // Microsoft's compiler gives an overload group the first one's place, the last declared first.
    virtual void Remove(SpatialPartitionHandle_t handle) = 0;
    virtual void Remove(SpatialPartitionListMask_t lists, SpatialPartitionHandle_t handle) = 0;
    virtual void RemoveAndInsert(SpatialPartitionListMask_t removeFrom, SpatialPartitionListMask_t insertInto,
                                 SpatialPartitionHandle_t handle) = 0;
#else
    virtual void Insert(SpatialPartitionListMask_t lists, SpatialPartitionHandle_t handle) = 0;
    virtual void Remove(SpatialPartitionListMask_t lists, SpatialPartitionHandle_t handle) = 0;
    virtual void RemoveAndInsert(SpatialPartitionListMask_t removeFrom, SpatialPartitionListMask_t insertInto,
                                 SpatialPartitionHandle_t handle) = 0;
    virtual void Remove(SpatialPartitionHandle_t handle) = 0;
#endif
    // The entity's new world-space box.
    virtual void ElementMoved(SpatialPartitionHandle_t handle, const Vector &mins, const Vector &maxs) = 0;

protected:
    ~ISpatialPartition() {}
};
