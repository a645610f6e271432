// The hook facility, as plug-ins see it: handlers placed before (pre) or after (post) a
// virtual method of one interface object.
//
// How it works: placing the first hook on a method replaces that method's entry in the
// object's virtual table with entry code generated below, in the module that places the
// hook. The engine and the game go on making their ordinary virtual calls and know nothing
// of it. The entry code reaches the host's core only through ISourceHook, and each module
// frees only what it allocated (a handler binding is made and destroyed by its own module),
// so a plug-in may have a runtime and heap of its own. Nothing is allocated per call.
//
// What a hooked call does:
// - A hook is bound to one interface object. Other objects of the same class share its
//   virtual table, but their calls go straight on to the method.
// - The pre handlers run in the order placed, then the method, then the post handlers in the
//   order placed. Hooks of several plug-ins on one method all run, in that one order.
// - Each handler reports a result with RETURN_META / RETURN_META_VALUE. MRES_IGNORED and
//   MRES_HANDLED leave the method's call and value standing; MRES_OVERRIDE returns the
//   handler's value, the method still runs; MRES_SUPERCEDE returns the handler's value and,
//   from a pre handler, the method does not run (the post handlers still do). The highest
//   result reported decides; the value returned is that of the last handler that reported
//   MRES_OVERRIDE or MRES_SUPERCEDE. A handler that reports nothing counts as MRES_IGNORED.
// - A hook placed while a call is running (by a handler, say) is not run by that call, also
//   when it replaces a hook removed from inside the call: no handler runs twice in one call.
// - RETURN_META_VALUE_NEWPARAMS(result, &Iface::Method, (args...)) carries the same call on
//   with new arguments from the handler after the issuing one. The issuing handler is never
//   run again, and the handlers before it are not either; it then reports `result`.
//   From a pre handler: the remaining pre handlers, the method and the post handlers run with
//   the new arguments; the issuing handler receives the call's value once they have run (the
//   method's value unless a handler replaced it).
//   From a post handler: the method runs again, with the new arguments (also when a pre
//   handler had skipped it), then the remaining post handlers run with them. The issuing
//   handler receives the method's own value from that second run, whatever later handlers
//   report; unless a handler overrides, the caller gets the method's value from its last run.
//   This is how a post hook has the game redo its work on rewritten input.
//
// Handlers are member functions of any class, with the hooked method's parameters and return
// type. Hookable methods are non-variadic and return void or a scalar (number, bool, pointer,
// enum).
//
// The module that includes this header defines the globals the macros use: by default
// `g_SHPtr` (the host's ISourceHook) and `g_PLID` (the plug-in id the host gave it). Define
// SH_GLOB_SHPTR or SH_GLOB_PLUGPTR before the include to use other names.
//
// Threading: placing, removing and every hooked call run on the server's main thread only.
// Nothing is locked.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <new>
#include <type_traits>

#ifndef SH_GLOB_SHPTR
#define SH_GLOB_SHPTR g_SHPtr
#endif
#ifndef SH_GLOB_PLUGPTR
#define SH_GLOB_PLUGPTR g_PLID
#endif

enum META_RES
{
    MRES_IGNORED = 1, // did nothing: the method's call and value stand
    MRES_HANDLED,     // did something, but the method's call and value still stand
    MRES_OVERRIDE,    // the method runs, the caller gets the handler's value
    MRES_SUPERCEDE    // the caller gets the handler's value; from a pre handler the method is skipped
};

namespace SourceHook
{
typedef int Plugin;

// A handler as the core matches it on removal: the handler object and the bytes of its
// member-function pointer, so that the core needs no knowledge of the handler's class.
struct HandlerKey
{
    const void *object;
    uintptr_t function;
    uintptr_t adjustment;
};

// A handler bound to its object. Made by the module that places the hook and destroyed by
// that module's own code (DeleteThis), whoever decides it must go.
class IHookDelegate
{
public:
    virtual void DeleteThis() = 0;

protected:
    ~IHookDelegate() {}
};

// One intercepted call, kept on the entry code's stack. The entry code and the core share
// it; each field says who writes it.
struct CallFrame
{
    // Entry code, before BeginCall.
    void *iface;
    int slot;
    void *values; // the entry code's storage for the method's value and the handlers' value
    // Entry code, while the call runs (the core starts them at MRES_IGNORED / false).
    META_RES status;  // the highest result reported so far
    META_RES current; // the result of the handler that just ran (SetRes)
    bool post;        // the method has run or was skipped: post handlers are next
    bool done;        // every handler has run (possibly inside a re-issued call)
    // Core.
    void *original; // the method's own table entry
    void *chain;
    int prePosition;
    int postPosition;
    bool recallPending;
    unsigned firstUnseen; // placement number of the first hook placed after the call began
    CallFrame *previous;
};

// The host's hook core. Plug-ins reach it through the macros below; the host hands it out as
// "ISourceHook".
class ISourceHook
{
public:
    // Places `handler` before or after method `slot` of `iface`. The core owns `handler` from
    // here on, also when it refuses (no interface, no such slot, the same hook already placed,
    // the table not writable): then it destroys it at once. `entry` is the module's entry
    // code for the method, written into the table while some hook of that module needs it.
    virtual bool AddHook(Plugin plugin, void *iface, int slot, bool post, IHookDelegate *handler,
                         const HandlerKey &key, void *entry) = 0;
    // Removes the hook placed with the same plugin, interface, slot, pre/post and key. The
    // last hook on a table entry gives the method its entry back. False when there is no such
    // hook, or when the table entry could not be written back (calls still reach the method).
    virtual bool RemoveHook(Plugin plugin, void *iface, int slot, bool post, const HandlerKey &key) = 0;

    // Entry code. BeginCall returns the frame to run the handlers in: `local`, or the frame of
    // the call that a handler is re-issuing; null when `local->iface` has no hook on the method
    // (then `local->original` is the method's own entry, or null if the core has never seen
    // this table entry). NextHandler gives the next handler of the frame's phase, or null.
    // EndCall closes what BeginCall opened.
    virtual CallFrame *BeginCall(CallFrame *local) = 0;
    virtual IHookDelegate *NextHandler(CallFrame *frame) = 0;
    virtual void EndCall(CallFrame *local) = 0;

    // Handlers, through the macros. SetRes reports the running handler's result. BeginRecall
    // marks the next call of method `slot` as the re-issue of the running call and returns the
    // object to call it on, or null when no call of that method is being handled; EndRecall
    // then reports the issuing handler's result.
    virtual void SetRes(META_RES result) = 0;
    virtual void *BeginRecall(int slot) = 0;
    virtual void EndRecall(META_RES result) = 0;

protected:
    ~ISourceHook() {}
};

// The virtual-table slot of a virtual member function, or -1 when `method` is not virtual.
// In the Itanium ABI (GCC and mingw-w64 alike) a pointer to a virtual member function holds
// 1 + the byte offset of its table entry, a non-virtual one the function's address.
template <class M>
int SlotOf(M method)
{
    static_assert(std::is_member_function_pointer<M>::value, "SlotOf takes a pointer to a member function");
    struct
    {
        uintptr_t ptr;
        ptrdiff_t adj;
    } rep;
    static_assert(sizeof(M) == sizeof(rep), "member-function pointers are two words in the Itanium ABI");
    memcpy(&rep, &method, sizeof rep);
    if ((rep.ptr & 1) == 0 || rep.adj != 0)
        return -1;
    return static_cast<int>((rep.ptr - 1) / sizeof(void *));
}

namespace Detail
{
// The member-call convention of the target, for entry code that is a plain function taking
// the object first: thiscall (object in ECX) on 32-bit Windows, GCC's own elsewhere.
#if defined(_WIN32) && defined(__i386__)
#define SH_MEMBER_CALL __attribute__((thiscall))
#else
#define SH_MEMBER_CALL
#endif

template <class R>
struct CallValues
{
    R method{};
    R replaced{};
};
template <>
struct CallValues<void>
{
};

template <class R, class... A>
class IHandler : public IHookDelegate
{
public:
    virtual R Call(A... args) = 0;

protected:
    ~IHandler() {}
};

template <class H, class R, class... A>
class BoundHandler final : public IHandler<R, A...>
{
public:
    BoundHandler(H *object, R (H::*function)(A...)) : object_(object), function_(function) {}
    R Call(A... args) override { return (object_->*function_)(args...); }
    void DeleteThis() override { delete this; }

private:
    H *object_;
    R (H::*function_)(A...);
};

template <class F>
HandlerKey KeyOf(const void *object, F function)
{
    HandlerKey key;
    key.object = object;
    static_assert(sizeof function == sizeof key.function + sizeof key.adjustment, "two-word member pointers");
    memcpy(&key.function, &function, sizeof function);
    return key;
}

inline void SetResult(ISourceHook *core, META_RES result)
{
    if (core)
        core->SetRes(result);
}

// Everything about hooking one method, generated per method in the hooking module.
template <class M, M Method>
class MethodHooks;

template <class C, class R, class... A, R (C::*Method)(A...)>
class MethodHooks<R (C::*)(A...), Method>
{
    static_assert(std::is_void<R>::value || std::is_scalar<R>::value,
                  "a hooked method returns void or a scalar");
    using Function = R(SH_MEMBER_CALL *)(void *, A...);

public:
    template <class T, class H>
    static bool Add(ISourceHook *core, Plugin plugin, C *iface, T *object, R (H::*function)(A...), bool post)
    {
        H *target = object;
        int slot = SlotOf(Method);
        if (!core || !iface || !target || slot < 0)
            return false;
        auto *handler = new (std::nothrow) BoundHandler<H, R, A...>(target, function);
        if (!handler)
            return false;
        s_core = core;
        return core->AddHook(plugin, iface, slot, post, handler, KeyOf(target, function), EntryAddress());
    }

    template <class T, class H>
    static bool Remove(ISourceHook *core, Plugin plugin, C *iface, T *object, R (H::*function)(A...), bool post)
    {
        H *target = object;
        if (!core || !iface)
            return false;
        return core->RemoveHook(plugin, iface, SlotOf(Method), post, KeyOf(target, function));
    }

    // RETURN_META_VALUE_NEWPARAMS: Recaller(core, result)(new arguments...).
    class Recaller
    {
    public:
        Recaller(ISourceHook *core, META_RES result) : core_(core), result_(result) {}
        R operator()(A... args) const
        {
            void *iface = core_ ? core_->BeginRecall(SlotOf(Method)) : nullptr;
            if (!iface)
                return R();
            C *object = static_cast<C *>(iface);
            if constexpr (std::is_void<R>::value)
            {
                (object->*Method)(args...);
                core_->EndRecall(result_);
            }
            else
            {
                R value = (object->*Method)(args...);
                core_->EndRecall(result_);
                return value;
            }
        }

    private:
        ISourceHook *core_;
        META_RES result_;
    };

    static void *EntryAddress() { return reinterpret_cast<void *>(static_cast<Function>(&Entry)); }

    // What the virtual table holds while the method is hooked: called as the method itself.
    static R SH_MEMBER_CALL Entry(void *self, A... args)
    {
        ISourceHook *core = s_core;
        CallValues<R> values;
        // Not zeroed: BeginCall writes every field that it, the handlers or EndCall read, and
        // this runs on every call of a hooked method.
        CallFrame local;
        local.iface = self;
        local.slot = SlotOf(Method);
        local.values = &values;
        CallFrame *frame = core->BeginCall(&local);
        if (!frame)
        {
            if (!local.original)
                return R();
            return reinterpret_cast<Function>(local.original)(self, args...);
        }
        // A re-issued call works on the frame, and so the values, of the call it carries on.
        auto &shared = *static_cast<CallValues<R> *>(frame->values);
        const bool reissuedFromPost = frame != &local && frame->post;
        if (reissuedFromPost)
        {
            // Kept apart from `shared`: a later handler's own recall runs the method once more.
            if constexpr (std::is_void<R>::value)
                reinterpret_cast<Function>(frame->original)(self, args...);
            else
                shared.method = values.method = reinterpret_cast<Function>(frame->original)(self, args...);
        }
        else if (!frame->post)
        {
            RunHandlers(core, frame, args...);
            if (!frame->done)
            {
                if (frame->status != MRES_SUPERCEDE)
                {
                    if constexpr (std::is_void<R>::value)
                        reinterpret_cast<Function>(frame->original)(self, args...);
                    else
                        shared.method = reinterpret_cast<Function>(frame->original)(self, args...);
                }
                frame->post = true;
            }
        }
        RunHandlers(core, frame, args...);
        frame->done = true;
        if constexpr (std::is_void<R>::value)
            core->EndCall(&local);
        else
        {
            R result = reissuedFromPost                  ? values.method
                       : frame->status >= MRES_OVERRIDE ? shared.replaced
                                                         : shared.method;
            core->EndCall(&local);
            return result;
        }
    }

private:
    static void RunHandlers(ISourceHook *core, CallFrame *frame, A... args)
    {
        auto &shared = *static_cast<CallValues<R> *>(frame->values);
        while (!frame->done)
        {
            auto *handler = static_cast<IHandler<R, A...> *>(core->NextHandler(frame));
            if (!handler)
                return;
            if constexpr (std::is_void<R>::value)
                handler->Call(args...);
            else
            {
                R value = handler->Call(args...);
                if (frame->current >= MRES_OVERRIDE)
                    shared.replaced = value;
            }
            if (frame->current > frame->status)
                frame->status = frame->current;
        }
    }

    // The core this module last placed a hook on the method through; one per process.
    static inline ISourceHook *s_core = nullptr;
};
} // namespace Detail
} // namespace SourceHook

// `post` false: the handler runs before the method; true: after it. Both give a bool.
#define SH_ADD_HOOK(method, iface, handlerObject, handlerFunction, post)                             \
    (::SourceHook::Detail::MethodHooks<decltype(method), method>::Add(                                \
        SH_GLOB_SHPTR, SH_GLOB_PLUGPTR, (iface), (handlerObject), (handlerFunction), (post)))
#define SH_REMOVE_HOOK(method, iface, handlerObject, handlerFunction, post)                          \
    (::SourceHook::Detail::MethodHooks<decltype(method), method>::Remove(                             \
        SH_GLOB_SHPTR, SH_GLOB_PLUGPTR, (iface), (handlerObject), (handlerFunction), (post)))

// Inside a handler: report the result and return (with the value, for a non-void method).
// The result goes to the innermost hooked call in progress, so a handler called directly,
// not through its hook, should not be one that reports.
#define RETURN_META(result)                                                                         \
    do                                                                                              \
    {                                                                                               \
        ::SourceHook::Detail::SetResult(SH_GLOB_SHPTR, (result));                                   \
        return;                                                                                     \
    } while (0)
#define RETURN_META_VALUE(result, value)                                                            \
    do                                                                                              \
    {                                                                                               \
        ::SourceHook::Detail::SetResult(SH_GLOB_SHPTR, (result));                                   \
        return (value);                                                                             \
    } while (0)
// Inside a handler of `method`: carry the call on with `newparams`, a parenthesised argument
// list, then report `result` and return the call's value (see the top of this file).
#define RETURN_META_VALUE_NEWPARAMS(result, method, newparams)                                      \
    do                                                                                              \
    {                                                                                               \
        return ::SourceHook::Detail::MethodHooks<decltype(method), method>::Recaller(SH_GLOB_SHPTR,  \
                                                                                     (result)) newparams; \
    } while (0)
