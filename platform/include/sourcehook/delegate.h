// Handlers as the hook library's delegates hold them. Whichever module's hook function is in
// a table entry calls every module's handlers, reading each delegate by its layout: the
// table (DeleteThis, IsEqual), the handler's object, then the member pointer the host's
// compiler would store. GCC's is two words, code (or table offset + 1 for a virtual member)
// and this-adjustment: 16 bytes in all. Microsoft's, for a class of single inheritance, is
// one code address called thiscall on the object: 12 bytes. We build the Windows modules with
// GCC, so there a delegate stores what Microsoft's compiler would: a virtual handler is
// resolved through the object's table when it is bound, and the object is adjusted then.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <type_traits>

#include "sourcehook/interfaces.h"

// The member-call convention of the target, for code that is a plain function taking the
// object first: thiscall (object in ECX) on 32-bit Windows, GCC's own elsewhere.
#if defined(_WIN32) && defined(__i386__)
#define SH_MEMBER_CALL __attribute__((thiscall))
#else
#define SH_MEMBER_CALL
#endif

namespace SourceHook
{
namespace Detail
{
class AnyClass
{
};

// A GCC member-function pointer, taken apart.
struct MemberWords
{
    uintptr_t code; // address, or byte offset in the table + 1 for a virtual member
    ptrdiff_t adjust;
};

template <class M> MemberWords WordsOf(M member)
{
    static_assert(sizeof(M) == sizeof(MemberWords), "member-function pointers are two words under GCC");
    MemberWords words;
    memcpy(&words, &member, sizeof words);
    return words;
}

// A static handler runs through this member function, its address standing in for the
// object, so that every delegate is called the same way. A member function, not a static
// one: only those are aligned so that GCC's member pointer can tell them from a table offset.
// The class holds nothing and has no table, so what the sanitizers check of the object a
// member is called on, its alignment and its dynamic type, holds for a function's address.
template <class R, class... A> struct StaticInvoker
{
    R Invoke(A... args) { return reinterpret_cast<R (*)(A...)>(this)(args...); }
};
} // namespace Detail

template <class R, class... A> class Delegate
{
public:
    R operator()(A... args) const
    {
#if defined(_WIN32)
        return reinterpret_cast<R(SH_MEMBER_CALL *)(void *, A...)>(code_)(object_, args...);
#else
        Detail::MemberWords words = {reinterpret_cast<uintptr_t>(code_), adjust_};
        R (Detail::AnyClass::*member)(A...);
        memcpy(&member, &words, sizeof member);
        return (static_cast<Detail::AnyClass *>(object_)->*member)(args...);
#endif
    }

    bool operator==(const Delegate &other) const
    {
#if defined(_WIN32)
        return object_ == other.object_ && code_ == other.code_;
#else
        return object_ == other.object_ && code_ == other.code_ && adjust_ == other.adjust_;
#endif
    }

    template <class X> static Delegate Bind(X *object, Detail::MemberWords member)
    {
        Delegate bound;
#if defined(_WIN32)
        char *self = reinterpret_cast<char *>(object) + member.adjust;
        bound.object_ = self;
        bound.code_ = (member.code & 1) ? (*reinterpret_cast<void ***>(self))[(member.code - 1) / sizeof(void *)]
                                        : reinterpret_cast<void *>(member.code);
#else
        bound.object_ = object;
        bound.code_ = reinterpret_cast<void *>(member.code);
        bound.adjust_ = member.adjust;
#endif
        return bound;
    }

    static Delegate BindStatic(R (*function)(A...))
    {
        using Invoker = Detail::StaticInvoker<R, A...>;
        static_assert(alignof(Invoker) == 1 && !std::is_polymorphic<Invoker>::value,
                      "a function's address must pass for the invoker's object");
        return Bind(reinterpret_cast<Invoker *>(function), Detail::WordsOf(&Invoker::Invoke));
    }

private:
    void *object_ = nullptr;
    void *code_ = nullptr;
#if !defined(_WIN32)
    ptrdiff_t adjust_ = 0;
#endif
};

// What the hook library stores for a handler: the table, then the delegate.
template <class R, class... A> class HookDelegate final : public ISHDelegate
{
public:
    explicit HookDelegate(const Delegate<R, A...> &bound) : bound_(bound) {}
    void DeleteThis() override { delete this; }
    bool IsEqual(ISHDelegate *other) override { return BoundOf(other) == bound_; }

    // Any module's delegate, read by the layout all of them share.
    static Delegate<R, A...> BoundOf(ISHDelegate *any)
    {
        Delegate<R, A...> bound;
        memcpy(static_cast<void *>(&bound), reinterpret_cast<const char *>(any) + sizeof(void *), sizeof bound);
        return bound;
    }

private:
    Delegate<R, A...> bound_;
};

#if defined(_WIN32)
static_assert(sizeof(HookDelegate<void>) == 12, "Microsoft's compiler lays a delegate out in 12 bytes");
#else
static_assert(sizeof(HookDelegate<void>) == 16, "GCC lays a delegate out in 16 bytes");
#endif

// The handler forms the hook macros take.
template <class X, class Y, class R, class... A> Delegate<R, A...> MakeDelegate(Y *object, R (X::*function)(A...))
{
    return Delegate<R, A...>::Bind(static_cast<X *>(object), Detail::WordsOf(function));
}
template <class X, class Y, class R, class... A>
Delegate<R, A...> MakeDelegate(Y *object, R (X::*function)(A...) const)
{
    return Delegate<R, A...>::Bind(static_cast<X *>(object), Detail::WordsOf(function));
}
template <class R, class... A> Delegate<R, A...> MakeDelegate(R (*function)(A...))
{
    return Delegate<R, A...>::BindStatic(function);
}
} // namespace SourceHook
