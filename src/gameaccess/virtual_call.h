// Calls the method at a virtual-table slot of a game object without the object's class.
// The call goes through a pointer to member function of a stand-in class, so the compiler
// applies the platform's member-call convention exactly as the game's own callers do:
// `this` in ECX on 32-bit Windows, and a hidden result pointer for class-type results.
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
        using Method = R (VCallTarget::*)(A...);
        // A pointer to a non-virtual member function in the Itanium C++ ABI, which both
        // targets use: the code address, then the adjustment added to `this`. Compilers keep
        // member functions at even addresses, so the address never reads as a virtual one.
        struct MethodParts
        {
            void *code;
            ptrdiff_t thisAdjustment;
        };
        static_assert(sizeof(Method) == sizeof(MethodParts), "member function pointers are not Itanium ABI");

        void *const *table = *static_cast<void *const *const *>(object);
        const MethodParts parts = {table[slot], 0};
        Method method;
        memcpy(&method, &parts, sizeof method);
        VCallTarget *target = static_cast<VCallTarget *>(const_cast<void *>(object));
        return (target->*method)(args...);
    }
};
