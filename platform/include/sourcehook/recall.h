// What RETURN_META_NEWPARAMS and RETURN_META_VALUE_NEWPARAMS (sourcehook.h) need: the object
// of the running loop as the method's class, and the override value stored where the loop
// the recall carries on will read it.
#pragma once

#include "sourcehook/interfaces.h"

namespace SourceHook
{
namespace Detail
{
template <class C> C *RecallObject(ISourceHook *core)
{
    return static_cast<C *>(core->GetIfacePtr());
}

template <class R> struct OverrideStore
{
    template <class V> static void Put(ISourceHook *core, const V &value)
    {
        *static_cast<R *>(core->GetOverrideRetPtr()) = value;
    }
};
} // namespace Detail

template <class C, class R, class... P> C *RecallTarget(ISourceHook *core, R (C::*)(P...))
{
    return Detail::RecallObject<C>(core);
}
template <class C, class R, class... P> C *RecallTarget(ISourceHook *core, R (C::*)(P...) const)
{
    return Detail::RecallObject<C>(core);
}

template <class C, class R, class... P, class V> void SetRecallOverride(ISourceHook *core, R (C::*)(P...), const V &value)
{
    Detail::OverrideStore<R>::Put(core, value);
}
template <class C, class R, class... P, class V>
void SetRecallOverride(ISourceHook *core, R (C::*)(P...) const, const V &value)
{
    Detail::OverrideStore<R>::Put(core, value);
}

// The issuing handler's result first, so that the recalled loop starts from it.
inline void BeginRecall(ISourceHook *core, META_RES result)
{
    core->SetRes(result);
    core->DoRecall();
}
} // namespace SourceHook
