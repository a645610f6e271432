// Calling an object's virtual method by its slot number, the way a plug-in reaches the game's
// entity methods without the game's headers: in the convention of the compiler that builds
// the platform's game (common/table_call.h).
#pragma once

#include "common/table_call.h"

namespace member_call
{
template <class R, class... Args> R CallSlot(void *object, int slot, Args... args)
{
    return sim::TableCall<R(Args...)>::Call(object, slot, args...);
}
} // namespace member_call
