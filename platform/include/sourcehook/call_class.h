// SH_CALL (sourcehook.h): a method called past its hooks, through the original entry the
// core keeps in a call class, or through the table when the method is not hooked.
#pragma once

#include "sourcehook/hook_manager.h"
#include "sourcehook/interfaces.h"

namespace SourceHook
{
template <class B> CallClass<B> *GetCallClassFor(ISourceHook *core, B *object)
{
    return reinterpret_cast<CallClass<B> *>(core->GetCallClass(static_cast<void *>(object), sizeof(B)));
}

template <class B> void ReleaseCallClassFor(ISourceHook *core, CallClass<B> *callClass)
{
    core->ReleaseCallClass(reinterpret_cast<GenericCallClass *>(callClass));
}

template <class B, class M, class R, class... P> class OriginalCall
{
public:
    OriginalCall(CallClass<B> *callClass, M method) : callClass_(callClass), method_(method) {}

    R operator()(P... args) const
    {
        // The core's object is a generic call class; its table is the same for every B.
        auto *generic = reinterpret_cast<GenericCallClass *>(callClass_);
        B *object = static_cast<B *>(generic->GetThisPtr());
        const MethodPlace place = PlaceOf(method_);
        void *original = generic->GetOrigFunc(place.thisOffset + place.tableOffset, place.tableIndex);
        if (!original)
            return (object->*method_)(args...);
        char *self = reinterpret_cast<char *>(object) + place.thisOffset;
        return reinterpret_cast<R(SH_MEMBER_CALL *)(void *, P...)>(original)(self, args...);
    }

private:
    CallClass<B> *callClass_;
    M method_;
};

template <class B, class C, class R, class... P> OriginalCall<B, R (C::*)(P...), R, P...> CallOriginal(CallClass<B> *callClass, R (C::*method)(P...))
{
    return OriginalCall<B, R (C::*)(P...), R, P...>(callClass, method);
}
template <class B, class C, class R, class... P>
OriginalCall<B, R (C::*)(P...) const, R, P...> CallOriginal(CallClass<B> *callClass, R (C::*method)(P...) const)
{
    return OriginalCall<B, R (C::*)(P...) const, R, P...>(callClass, method);
}
} // namespace SourceHook
