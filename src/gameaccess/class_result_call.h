// Calls a game method that returns a class by value. The Windows game is built by Microsoft's
// compiler, which passes `this` in ECX and the result's address as the first stack argument,
// and hands that address back; GCC, which builds our Windows deliverable, would put the
// result's address in ECX and `this` on the stack. So on Windows the call is made to a
// method declared the Microsoft way, taking the address itself. The Linux game and the
// Linux deliverable are both GCC's and need nothing of the kind.
#pragma once

#include "gameaccess/virtual_call.h"

template <typename Signature>
struct ClassResultMethod;

template <typename R, typename... A>
struct ClassResultMethod<R(A...)>
{
    static R Call(const void *object, int slot, A... args)
    {
#if defined(_WIN32)
        R result;
        VirtualMethod<R *(R *, A...)>::Call(object, slot, &result, args...);
        return result;
#else
        return VirtualMethod<R(A...)>::Call(object, slot, args...);
#endif
    }
};
