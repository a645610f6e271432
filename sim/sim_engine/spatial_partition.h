// The engine's spatial partition (ISpatialPartition): the game files the world-space box of
// each entity on an edict and reports its every move, so that a trace looks only at the
// entities filed near its line instead of at every edict.
//
// The boxes lie in a grid of square columns over the arena's floor plan; heights are not
// split, the arena being one storey. A box goes into each column it overlaps, at most two by
// two; a larger one, one reaching past the grid and one that is not finite go to a list that
// every query reads. Filing, moving and removing cost a few steps whatever the number of
// entities; a move within the same columns only stores the box.
#pragma once

#include "engine/cmodel.h"
#include "engine/const.h"
#include "engine/ispatialpartition.h"
#include "mathlib/vector.h"

namespace sim
{
// A set of edict indices, read in index order.
class EdictSet
{
public:
    void Add(int index) { words_[index / 32] |= 1u << (index % 32); }
    bool Has(int index) const { return (words_[index / 32] >> (index % 32)) & 1u; }

private:
    unsigned words_[MAX_EDICTS / 32] = {};
};

class SpatialPartition final : public ISpatialPartition
{
public:
    SpatialPartition();

#if defined(_WIN32)
    SpatialPartitionHandle_t CreateHandle(IHandleEntity *entity, SpatialPartitionListMask_t lists, const Vector &mins,
                                          const Vector &maxs) override;
    SpatialPartitionHandle_t CreateHandle(IHandleEntity *entity) override;
#else
    SpatialPartitionHandle_t CreateHandle(IHandleEntity *entity) override;
    // PARTITION_INVALID_HANDLE when every handle is taken (one per edict) or the entity is
    // on no edict.
    SpatialPartitionHandle_t CreateHandle(IHandleEntity *entity, SpatialPartitionListMask_t lists, const Vector &mins,
                                          const Vector &maxs) override;
#endif
    void DestroyHandle(SpatialPartitionHandle_t handle) override;
#if defined(_WIN32)
    void Insert(SpatialPartitionListMask_t lists, SpatialPartitionHandle_t handle) override;
    void Remove(SpatialPartitionHandle_t handle) override;
    void Remove(SpatialPartitionListMask_t lists, SpatialPartitionHandle_t handle) override;
    void RemoveAndInsert(SpatialPartitionListMask_t removeFrom, SpatialPartitionListMask_t insertInto,
                         SpatialPartitionHandle_t handle) override;
#else
    void Insert(SpatialPartitionListMask_t lists, SpatialPartitionHandle_t handle) override;
    void Remove(SpatialPartitionListMask_t lists, SpatialPartitionHandle_t handle) override;
    void RemoveAndInsert(SpatialPartitionListMask_t removeFrom, SpatialPartitionListMask_t insertInto,
                         SpatialPartitionHandle_t handle) override;
    void Remove(SpatialPartitionHandle_t handle) override;
#endif
    void ElementMoved(SpatialPartitionHandle_t handle, const Vector &mins, const Vector &maxs) override;

    // Adds to `near` the edicts of the entities filed in one of `lists` whose boxes the ray's
    // line may meet: every one that ClipRayToBox can find a hit in, and perhaps a few more.
    void EdictsNearRay(const Ray_t &ray, SpatialPartitionListMask_t lists, EdictSet &near) const;

    static const int kColumns = 18;         // on each of x and y
    static constexpr float kColumnWidth = 128.0f;
    static constexpr float kGridLow = -0.5f * kColumns * kColumnWidth; // the grid's edge on x and y

private:
    static const int kHandles = MAX_EDICTS;
    static const int kCells = kColumns * kColumns;
    static const int kEverywhere = kCells; // the list every query reads, after the cells
    static const int kPlaces = 4;           // cells an element may be in
    static const int kNone = -1;

    struct Element
    {
        bool used;
        short edict;
        SpatialPartitionListMask_t lists;
        // The columns and rows of the cells it is in, both ends included; all kEverywhere on
        // the everywhere list.
        short columnLow, columnHigh, rowLow, rowHigh;
    };
    // An element's k-th place in a cell's list is node handle * kPlaces + k.
    struct Node
    {
        short cell; // kNone when the place is not used
        short previous, next;
    };

    void Link(int node, int cell);
    void Unlink(int node);
    // Files the element in the cells the box overlaps.
    void Place(int handle, const Vector &mins, const Vector &maxs);
    void Unplace(int handle);
    void AddCell(int cell, SpatialPartitionListMask_t lists, EdictSet &near) const;
    bool Valid(SpatialPartitionHandle_t handle) const;

    Element elements_[kHandles];
    Node nodes_[kHandles * kPlaces];
    int heads_[kCells + 1]; // first node of each cell's list, the everywhere list last
};
} // namespace sim
