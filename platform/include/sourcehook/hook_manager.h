// What a module holds per hooked method: the hook manager the core asks about the method,
// the hook function the core writes into the method's table entry, and the calls that place
// and remove the module's handlers. SH_DECL_HOOKn (sourcehook.h) makes one per method.
#pragma once

#include <new>
#include <type_traits>

#include "sourcehook/delegate.h"
#include "sourcehook/interfaces.h"

namespace SourceHook
{
// Where a virtual method sits, as its member pointer tells it. The Windows declarations are
// ordered so that GCC's table index is the one Microsoft's compiler gives.
struct MethodPlace
{
    bool isVirtual;
    int thisOffset; // from the pointer the method is named through to the part holding its table
    int tableIndex;
    int tableOffset; // of the table pointer within that part: 0 without virtual inheritance
};

template <class M> MethodPlace PlaceOf(M method)
{
    static_assert(std::is_member_function_pointer<M>::value, "PlaceOf takes a pointer to a member function");
    const Detail::MemberWords words = Detail::WordsOf(method);
    MethodPlace place;
    place.isVirtual = (words.code & 1) != 0;
    place.thisOffset = static_cast<int>(words.adjust);
    place.tableIndex = place.isVirtual ? static_cast<int>((words.code - 1) / sizeof(void *)) : -1;
    place.tableOffset = 0;
    return place;
}

// The table slot of a virtual member function, or -1 when it is not virtual or needs `this` moved.
template <class M> int SlotOf(M method)
{
    const MethodPlace place = PlaceOf(method);
    return place.isVirtual && place.thisOffset == 0 ? place.tableIndex : -1;
}

namespace Detail
{
template <class R> struct ReturnSize
{
    static const int value = static_cast<int>(sizeof(R));
};
template <> struct ReturnSize<void>
{
    static const int value = 0;
};

// Decl (made by SH_DECL_HOOKn) names the method (Target), the core (Core) and the module's
// plug-in id (Owner).
template <class Decl, class R, class... A> class MethodHookManager
{
    static_assert(std::is_void<R>::value || std::is_scalar<R>::value, "a hooked method returns void or a scalar");
    // Where the hook function keeps the method's value and the override value; unused for void.
    using Value = typename std::conditional<std::is_void<R>::value, char, R>::type;
    using Original = R(SH_MEMBER_CALL *)(void *, A...);

public:
    using Handler = Delegate<R, A...>;

    static bool Add(void *iface, bool post, const Handler &handler)
    {
        ISourceHook *core = Decl::Core();
        const MethodPlace place = PlaceOf(Decl::Target());
        if (!core || !iface || !place.isVirtual || place.thisOffset < 0)
            return false;
        auto *delegate = new (std::nothrow) HookDelegate<R, A...>(handler);
        if (!delegate)
            return false;
        if (core->AddHook(Decl::Owner(), iface, place.thisOffset, &Manage, delegate, post))
            return true;
        // A refusing core keeps nothing of it.
        delegate->DeleteThis();
        return false;
    }

    static bool Remove(void *iface, bool post, const Handler &handler)
    {
        ISourceHook *core = Decl::Core();
        const MethodPlace place = PlaceOf(Decl::Target());
        if (!core || place.thisOffset < 0)
            return false;
        HookDelegate<R, A...> probe(handler);
        return core->RemoveHook(Decl::Owner(), iface, place.thisOffset, &Manage, &probe, post);
    }

    static int Manage(HookManagerAction action, IHookManagerInfo *info)
    {
        ISourceHook *core = Decl::Core();
        if (!core || core->GetIfaceVersion() != SH_IFACE_VERSION)
            return 1;
        switch (action)
        {
        case HA_GetInfo: {
            if (!info)
                return 1;
            const MethodPlace place = PlaceOf(Decl::Target());
            s_hookFunction = reinterpret_cast<void *>(static_cast<Original>(&Hook));
            info->SetVersion(SH_HOOKMAN_VERSION);
            info->SetInfo(place.tableOffset, place.tableIndex, reinterpret_cast<const char *>(&s_proto));
            info->SetHookfuncVfnptr(&s_hookFunction);
            return 0;
        }
        case HA_Register:
            s_registered = info;
            return 0;
        case HA_Unregister:
            s_registered = nullptr;
            return 0;
        }
        return 1;
    }

private:
    // In the method's table entry while this module's manager serves it: called as the method.
    static R SH_MEMBER_CALL Hook(void *self, A... args)
    {
        ISourceHook *core = Decl::Core();
        const MethodPlace place = PlaceOf(Decl::Target());
        void **table = *reinterpret_cast<void ***>(static_cast<char *>(self) + place.tableOffset);
        IVfnPtr *entry = s_registered ? s_registered->FindVfnPtr(&table[place.tableIndex]) : nullptr;
        if (!entry || !core)
            return R(); // the core wrote us in and forgot the entry: no original to go to
        void *original = entry->GetOrigEntry();
        IIface *hooked = entry->FindIface(self);
        // Another object with the same table: it has no hooks of its own.
        if (!hooked)
            return reinterpret_cast<Original>(original)(self, args...);

        core->HookLoopBegin(hooked);
        Loop loop;
        loop.core = core;
        loop.self = self;
        Value originalValue = Value();
        Value overrideValue = Value();
        const bool returnsValue = !std::is_void<R>::value;
        loop.overrideValue = static_cast<Value *>(
            core->SetupHookLoop(&loop.status, &loop.previous, &loop.current, &loop.iface,
                                returnsValue ? &originalValue : nullptr, returnsValue ? &overrideValue : nullptr));
        RunHandlers(loop, hooked->GetPreHooks(), args...);
        if constexpr (std::is_void<R>::value)
        {
            if (loop.status != MRES_SUPERCEDE)
                reinterpret_cast<Original>(original)(self, args...);
        }
        else
        {
            originalValue =
                loop.status != MRES_SUPERCEDE ? reinterpret_cast<Original>(original)(self, args...) : overrideValue;
        }
        RunHandlers(loop, hooked->GetPostHooks(), args...);
        core->HookLoopEnd();
        if constexpr (!std::is_void<R>::value)
            return loop.status >= MRES_OVERRIDE ? *loop.overrideValue : originalValue;
    }

    // The variables whose addresses the core holds while the loop runs.
    struct Loop
    {
        ISourceHook *core;
        void *self;
        META_RES status = MRES_IGNORED;
        META_RES previous = MRES_IGNORED;
        META_RES current = MRES_IGNORED;
        void *iface = nullptr;
        Value *overrideValue = nullptr;
    };

    static void RunHandlers(Loop &loop, IHookList *list, A... args)
    {
        if (!loop.core->ShouldContinue())
            return;
        loop.previous = MRES_IGNORED;
        IHookList::IIter *iter = list->GetIter();
        for (; !iter->End(); iter->Next())
        {
            loop.current = MRES_IGNORED;
            loop.iface = static_cast<char *>(loop.self) - iter->ThisPtrOffs();
            const Handler handler = HookDelegate<R, A...>::BoundOf(iter->Handler());
            if constexpr (std::is_void<R>::value)
                handler(args...);
            else
            {
                const R value = handler(args...);
                if (loop.current >= MRES_OVERRIDE)
                    *loop.overrideValue = value;
            }
            loop.previous = loop.current;
            if (loop.current > loop.status)
                loop.status = loop.current;
            // A recall or a removal ended the loop: the core takes the iterator back itself.
            if (!loop.core->ShouldContinue())
                return;
        }
        list->ReleaseIter(iter);
    }

    static inline IHookManagerInfo *s_registered = nullptr;
    static inline void *s_hookFunction = nullptr;
    static inline const int s_paramSizes[sizeof...(A) + 1] = {0, static_cast<int>(sizeof(A))...};
    static inline const ProtoInfo s_proto{ReturnSize<R>::value, static_cast<int>(sizeof...(A)), s_paramSizes};
};

template <class Decl, class Method> struct HookManagerFor;
template <class Decl, class C, class R, class... A> struct HookManagerFor<Decl, R (C::*)(A...)>
{
    using type = MethodHookManager<Decl, R, A...>;
};
template <class Decl, class C, class R, class... A> struct HookManagerFor<Decl, R (C::*)(A...) const>
{
    using type = MethodHookManager<Decl, R, A...>;
};
} // namespace Detail

template <class Decl> using HookManager = typename Detail::HookManagerFor<Decl, typename Decl::Method>::type;
} // namespace SourceHook
