// Calls a method at a slot of an object's virtual table the way a caller built by the
// platform's own compiler does, whatever compiler built this program: on Windows that is
// Microsoft's (`this` in ECX, the callee pops its stack arguments, a class result through an
// address passed as the first stack argument and handed back in EAX), on Linux GCC's. The
// engine, host and game of a real server call objects from other modules this way, knowing
// only slot numbers; so do ours, so that an object laid out or called another way fails here.
//
// On Windows the call also checks, as Microsoft's run-time checks do, that the callee left
// the stack as it found it: a method reached at the wrong slot, or one expecting another
// convention, usually does not, and the program stops with a line naming the slot.
#pragma once

#include <stdint.h>

#include <type_traits>

namespace sim
{
// Entries a virtual destructor takes in a table: Microsoft's compiler gives it one (a
// deleting destructor with a flags argument), GCC two.
#if defined(_WIN32)
constexpr int kDestructorEntries = 1;
#else
constexpr int kDestructorEntries = 2;
#endif

#if defined(_WIN32)
// Pushes `count` words of `args` (the first ends up nearest the return address), puts `self`
// in ECX, calls `entry`, restores the stack; EAX on return. Sets *unbalanced when the callee
// popped another number of bytes than it was given.
extern "C" uint32_t SimThisCall(const void *entry, const void *self, const uint32_t *args, int count, int *unbalanced);
// Reports the unbalanced call at `slot` and ends the program.
[[noreturn]] void UnbalancedTableCall(int slot);

template <typename T> uint32_t StackWord(T value)
{
    static_assert(sizeof(T) <= sizeof(uint32_t) && (std::is_pointer<T>::value || std::is_integral<T>::value ||
                                                    std::is_enum<T>::value || std::is_null_pointer<T>::value),
                  "one stack word per argument");
    if constexpr (std::is_pointer<T>::value)
        return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(value));
    else if constexpr (std::is_null_pointer<T>::value)
        return 0;
    else
        return static_cast<uint32_t>(value);
}
#endif

template <typename Signature> struct TableCall;

template <typename R, typename... A> struct TableCall<R(A...)>
{
    static R Call(const void *object, int slot, A... args)
    {
        const void *entry = (*static_cast<void *const *const *>(object))[slot];
#if defined(_WIN32)
        static_assert(!std::is_floating_point<R>::value, "a floating-point result comes back on the FPU stack");
        int unbalanced = 0;
        if constexpr (std::is_class<R>::value)
        {
            R result;
            const uint32_t words[] = {StackWord(&result), StackWord(args)...};
            SimThisCall(entry, object, words, 1 + sizeof...(A), &unbalanced);
            if (unbalanced)
                UnbalancedTableCall(slot);
            return result;
        }
        else
        {
            const uint32_t words[] = {StackWord(args)..., 0};
            const uint32_t eax = SimThisCall(entry, object, words, sizeof...(A), &unbalanced);
            if (unbalanced)
                UnbalancedTableCall(slot);
            if constexpr (std::is_same<R, bool>::value)
                return (eax & 0xFF) != 0; // a bool comes back in AL alone
            else if constexpr (std::is_pointer<R>::value)
                return reinterpret_cast<R>(static_cast<uintptr_t>(eax));
            else if constexpr (std::is_reference<R>::value)
                return *reinterpret_cast<std::remove_reference_t<R> *>(static_cast<uintptr_t>(eax));
            else if constexpr (!std::is_void<R>::value)
                return static_cast<R>(eax);
        }
#else
        // GCC on 32-bit Linux passes `this` as the first stack argument, and a class result's
        // address before it, exactly as for a free function taking the object first.
        typedef R (*Entry)(const void *, A...);
        return reinterpret_cast<Entry>(const_cast<void *>(entry))(object, args...);
#endif
    }
};
} // namespace sim
