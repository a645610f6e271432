// Calls the method at a virtual-table slot of a game object without the object's class.
// The call goes through a pointer to a virtual member function of a stand-in class, so the
// compiler dispatches through the object's own table and applies the platform's member-call
// convention exactly as the game's own callers do: `this` in ECX on 32-bit Windows. Methods
// that return a class by value go through ClassResultMethod (class_result_call.h).
#pragma once

#include <stddef.h>
#include <string.h>

// Stands in for the game's class of the object being called.
class VCallTarget
{
};

template <typename Signature>
struct VirtualMethod;

// VirtualMethod<R(A...)>::Call(object, slot, args...): R and A exactly as the game declares
// the method, since the slot gives no type to check them against.
template <typename R, typename... A>
struct VirtualMethod<R(A...)>
{
    static R Call(const void *object, int slot, A... args)
    {
#if defined(_WIN32)
        static_assert(!__is_class(R), "a class result is returned the Microsoft way: use ClassResultMethod");
#endif
        using Method = R (VCallTarget::*)(A...);
        // A pointer to a virtual member function in the Itanium C++ ABI, which both targets
        // use: 1 + the slot's byte offset in the table, then the adjustment added to `this`.
        // The table entry itself is never read here, so nothing is assumed about the
        // alignment of the game's code.
        struct MethodParts
        {
            ptrdiff_t tableOffsetPlusOne;
            ptrdiff_t thisAdjustment;
        };
        static_assert(sizeof(Method) == sizeof(MethodParts), "member function pointers are not Itanium ABI");

        const MethodParts parts = {1 + slot * static_cast<ptrdiff_t>(sizeof(void *)), 0};
        Method method;
        memcpy(&method, &parts, sizeof method);
        VCallTarget *target = static_cast<VCallTarget *>(const_cast<void *>(object));
        return (target->*method)(args...);
    }
};
