/*
 * Files boxes in a grid of linked lists and collects the edicts whose boxes a ray may meet.
 * CreateHandle claims an element and Place links its nodes into cells; ElementMoved refiles it
 * only when its cells change, and DestroyHandle unlinks it. EdictsNearRay walks the grid columns
 * the ray crosses and reads the lists of the rows it passes there. The lists live in fixed arrays
 * and are joined by index, so nothing is allocated. A node has to be unlinked before it is linked
 * again.
 */
#include "sim_engine/spatial_partition.h"

#include <math.h>

#include "common/not_offered.h"
#include "engine/basehandle.h"
#include "engine/ihandleentity.h"

namespace sim
{
namespace
{
// The column (or row) a coordinate falls in, before it is held to the grid.
double Column(double coordinate)
{
    // floor, not a cast, keeps points below the grid apart from its first column: the grid starts
    // at -1152, so -1153 gives -1, where a cast would give 0.
    return floor((coordinate - SpatialPartition::kGridLow) / SpatialPartition::kColumnWidth);
}

int HeldToGrid(double column)
{
    // The limits are tested while the value is still a double, because converting one too large
    // for an int is undefined. The value must not be NaN, which would pass both tests.
    return column < 0.0 ? 0 : (column >= SpatialPartition::kColumns ? SpatialPartition::kColumns - 1 : static_cast<int>(column));
}

bool Finite(const Vector &v)
{
    return isfinite(v.x) && isfinite(v.y) && isfinite(v.z);
}
} // namespace

SpatialPartition::SpatialPartition()
{
    for (Element &element : elements_)
        element = Element{false, 0, 0, 0, 0, 0, 0};
    for (Node &node : nodes_)
        node = Node{kNone, kNone, kNone};
    for (int &head : heads_)
        head = kNone;
}

bool SpatialPartition::Valid(SpatialPartitionHandle_t handle) const
{
    return handle < kHandles && elements_[handle].used;
}

void SpatialPartition::Link(int node, int cell)
{
    // The node goes in at the head of the list and must be free. Indices are stored as shorts, so
    // kHandles * kPlaces may not exceed 32768.
    nodes_[node] = Node{static_cast<short>(cell), kNone, static_cast<short>(heads_[cell])};
    if (heads_[cell] != kNone)
        nodes_[heads_[cell]].previous = static_cast<short>(node);
    heads_[cell] = node;
}

void SpatialPartition::Unlink(int node)
{
    Node &unlinked = nodes_[node];
    // Places not in use are skipped, which lets Unplace run over all four whatever number the box
    // took.
    if (unlinked.cell == kNone)
        return;
    if (unlinked.previous != kNone)
        nodes_[unlinked.previous].next = unlinked.next;
    else
        heads_[unlinked.cell] = unlinked.next;
    if (unlinked.next != kNone)
        nodes_[unlinked.next].previous = unlinked.previous;
    unlinked = Node{kNone, kNone, kNone};
}

void SpatialPartition::Place(int handle, const Vector &mins, const Vector &maxs)
{
    Element &element = elements_[handle];
    const bool finite = Finite(mins) && Finite(maxs);
    const double columnLow = finite ? Column(mins.x) : 0.0;
    const double columnHigh = finite ? Column(maxs.x) : 0.0;
    const double rowLow = finite ? Column(mins.y) : 0.0;
    const double rowHigh = finite ? Column(maxs.y) : 0.0;
    // Tested before the casts to short. A high corner exactly on the far edge, 1152, gives column
    // 18 and counts as outside.
    const bool inGrid = finite && columnLow >= 0.0 && rowLow >= 0.0 && columnHigh < kColumns && rowHigh < kColumns;
    // A box whose low corner lies beyond its high one is met by no ray; the everywhere list
    // keeps the grid's spans well formed.
    const bool small = columnLow <= columnHigh && rowLow <= rowHigh && columnHigh - columnLow <= 1.0 &&
                       rowHigh - rowLow <= 1.0;
    // What counts is the columns touched, not the width: x from -10 to 10 touches 8 and 9 and
    // fits, while 120 to 260 touches 9 to 11 and would need more than the four places.
    if (!inGrid || !small)
    {
        element.columnLow = element.columnHigh = element.rowLow = element.rowHigh = kEverywhere;
        Link(handle * kPlaces, kEverywhere);
        return;
    }
    element.columnLow = static_cast<short>(columnLow);
    element.columnHigh = static_cast<short>(columnHigh);
    element.rowLow = static_cast<short>(rowLow);
    element.rowHigh = static_cast<short>(rowHigh);
    int place = 0;
    for (int column = element.columnLow; column <= element.columnHigh; ++column)
        for (int row = element.rowLow; row <= element.rowHigh; ++row)
            Link(handle * kPlaces + place++, row * kColumns + column);
}

void SpatialPartition::Unplace(int handle)
{
    for (int place = 0; place < kPlaces; ++place)
        Unlink(handle * kPlaces + place);
}

SpatialPartitionHandle_t SpatialPartition::CreateHandle(IHandleEntity *)
{
    SIM_NOT_OFFERED();
}

SpatialPartitionHandle_t SpatialPartition::CreateHandle(IHandleEntity *entity, SpatialPartitionListMask_t lists,
                                                        const Vector &mins, const Vector &maxs)
{
    const int edict = entity ? entity->GetRefEHandle().GetEntryIndex() : -1;
    if (edict < 0 || edict >= MAX_EDICTS)
        return PARTITION_INVALID_HANDLE;
    // The lowest free handle is taken, so a destroyed handle's number soon names another entity;
    // callers must drop it on destruction.
    for (int handle = 0; handle < kHandles; ++handle)
    {
        Element &element = elements_[handle];
        if (element.used)
            continue;
        element.used = true;
        element.edict = static_cast<short>(edict);
        element.lists = lists;
        Place(handle, mins, maxs);
        return static_cast<SpatialPartitionHandle_t>(handle);
    }
    return PARTITION_INVALID_HANDLE;
}

void SpatialPartition::DestroyHandle(SpatialPartitionHandle_t handle)
{
    if (!Valid(handle))
        return;
    Unplace(handle);
    elements_[handle].used = false;
}

void SpatialPartition::Insert(SpatialPartitionListMask_t, SpatialPartitionHandle_t)
{
    SIM_NOT_OFFERED();
}

void SpatialPartition::Remove(SpatialPartitionListMask_t, SpatialPartitionHandle_t)
{
    SIM_NOT_OFFERED();
}

void SpatialPartition::RemoveAndInsert(SpatialPartitionListMask_t, SpatialPartitionListMask_t,
                                       SpatialPartitionHandle_t)
{
    SIM_NOT_OFFERED();
}

void SpatialPartition::Remove(SpatialPartitionHandle_t)
{
    SIM_NOT_OFFERED();
}

void SpatialPartition::ElementMoved(SpatialPartitionHandle_t handle, const Vector &mins, const Vector &maxs)
{
    if (!Valid(handle))
        return;
    const Element &element = elements_[handle];
    // Most moves of a frame stay within the same cells; only the others are filed anew.
    const bool finite = Finite(mins) && Finite(maxs);
    // Column gives whole numbers, so comparing them with the stored shorts is exact. A box that
    // has left the grid gives a column below 0 or above 17 and cannot match.
    if (finite && element.columnLow != kEverywhere && Column(mins.x) == element.columnLow &&
        Column(maxs.x) == element.columnHigh && Column(mins.y) == element.rowLow && Column(maxs.y) == element.rowHigh)
        return;
    Unplace(handle);
    Place(handle, mins, maxs);
}

void SpatialPartition::AddCell(int cell, SpatialPartitionListMask_t lists, EdictSet &near) const
{
    for (int node = heads_[cell]; node != kNone; node = nodes_[node].next)
    {
        // Whole division leads from node to element: with four places each, nodes 20 to 23 belong
        // to element 5.
        const Element &element = elements_[node / kPlaces];
        if (element.lists & lists)
            near.Add(element.edict);
    }
}

void SpatialPartition::EdictsNearRay(const Ray_t &ray, SpatialPartitionListMask_t lists, EdictSet &near) const
{
    // Read before any early return, since these boxes may lie where the grid does not reach.
    AddCell(kEverywhere, lists, near);
    const double startX = ray.m_Start.x, startY = ray.m_Start.y;
    const double deltaX = ray.m_Delta.x, deltaY = ray.m_Delta.y;
    const double endX = startX + deltaX, endY = startY + deltaY;
    // A start or delta that is not finite also makes the end so; this one test therefore covers
    // both, and every cell is read.
    if (!isfinite(endX) || !isfinite(endY))
    {
        for (int cell = 0; cell < kCells; ++cell)
            AddCell(cell, lists, near);
        return;
    }
    // The clip works in single precision: it may find a hit a little way off the exact line,
    // the more the farther its coordinates are from the origin. The cells looked at reach that
    // far beyond the line, and a unit more.
    const double reach = 1.0 + 1e-6 * fmax(fmax(fmax(fabs(startX), fabs(endX)), fmax(fabs(startY), fabs(endY))),
                                          fabs(kGridLow));
    const double lowX = fmin(startX, endX) - reach, highX = fmax(startX, endX) + reach;
    // Without this test, HeldToGrid would pull a line wholly outside the grid into an edge column.
    if (Column(highX) < 0.0 || Column(lowX) >= kColumns)
        return;
    const int lastColumn = HeldToGrid(Column(highX));
    for (int column = HeldToGrid(Column(lowX)); column <= lastColumn; ++column)
    {
        // The part of the line within the column, widened by the reach.
        double enter = 0.0, leave = 1.0;
        // A ray with no x movement keeps its whole length, 0 to 1, and avoids a division by zero.
        if (deltaX != 0.0)
        {
            const double slabLow = kGridLow + column * static_cast<double>(kColumnWidth) - reach;
            const double slabHigh = slabLow + kColumnWidth + 2.0 * reach;
            // Fractions of the ray at the slab's two sides, swapped when deltaX is negative. From
            // x 0 with deltaX 256, column 9 spans about -1 to 129, so the part kept is 0 to about
            // 0.504.
            const double a = (slabLow - startX) / deltaX, b = (slabHigh - startX) / deltaX;
            enter = fmax(enter, fmin(a, b));
            leave = fmin(leave, fmax(a, b));
            if (enter > leave)
                continue;
        }
        const double y0 = startY + enter * deltaY, y1 = startY + leave * deltaY;
        const double lowY = fmin(y0, y1) - reach, highY = fmax(y0, y1) + reach;
        if (Column(highY) < 0.0 || Column(lowY) >= kColumns)
            continue;
        const int lastRow = HeldToGrid(Column(highY));
        for (int row = HeldToGrid(Column(lowY)); row <= lastRow; ++row)
            AddCell(row * kColumns + column, lists, near);
    }
}
} // namespace sim
