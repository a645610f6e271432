// Calling an object's virtual method by its slot number, as a member function of the object
// in the platform's member-call convention (thiscall on 32-bit Windows), the way a plug-in
// reaches the game's entity methods without the game's headers.
#pragma once

#include <stddef.h>
#include <string.h>

namespace member_call
{
class AnyClass
{
};

inline void *SlotAddress(void *object, int slot)
{
    return (*static_cast<void ***>(object))[slot];
}

// Both builds use the Itanium C++ ABI: a pointer to a non-virtual member function is the
// function's address and a this-adjustment.
template <class R, class... Args> R CallSlot(void *object, int slot, Args... args)
{
    typedef R (AnyClass::*Method)(Args...);
    struct
    {
        void *address;
        ptrdiff_t adjustment;
    } raw = {SlotAddress(object, slot), 0};
    static_assert(sizeof(Method) == sizeof(raw), "a member function pointer is address and adjustment");
    Method method;
    memcpy(&method, &raw, sizeof(method));
    return (static_cast<AnyClass *>(object)->*method)(args...);
}
} // namespace member_call
