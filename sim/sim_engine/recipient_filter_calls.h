// The engine's calls of a recipient filter, by its table slots in the platform's own
// convention (common/table_call.h), as a real engine makes them.
#pragma once

#include "common/table_call.h"
#include "engine/irecipientfilter.h"

namespace sim
{
// After the destructor, in declaration order.
enum RecipientFilterSlot : int
{
    kIsReliable = kDestructorEntries,
    kIsInitMessage,
    kGetRecipientCount,
    kGetRecipientIndex,
};

inline int GetRecipientCount(const IRecipientFilter *filter)
{
    return TableCall<int()>::Call(filter, kGetRecipientCount);
}

inline int GetRecipientIndex(const IRecipientFilter *filter, int slot)
{
    return TableCall<int(int)>::Call(filter, kGetRecipientIndex, slot);
}
} // namespace sim
