// The hook library as plug-ins use it: declare a hook per method, place and remove handlers,
// report results from inside them. The names and arguments are the host's; a module built on
// this header speaks the host's protocol (interfaces.h says how it works).
//
// In a module:
//
//     SH_DECL_HOOK6(IServerGameDLL, LevelInit, SH_NOATTRIB, 0, bool, const char *, const char *,
//                   const char *, const char *, bool, bool);
//     SH_ADD_HOOK_MEMFUNC(IServerGameDLL, LevelInit, gameDll, &plugin, &Plugin::LevelInit, false);
//
// What a hooked call does: the pre handlers run in the order placed, then the method unless
// the highest result so far is MRES_SUPERCEDE, then the post handlers. The caller gets the
// value of the last handler that reported MRES_OVERRIDE or more when the highest result is at
// least MRES_OVERRIDE, else the method's. A handler that reports nothing has reported
// MRES_IGNORED. A hook is bound to one object; other objects sharing its table are not hooked.
//
// RETURN_META_VALUE_NEWPARAMS(result, value, &Iface::Method, (new arguments)) carries the
// running call on with new arguments. From a pre handler: the later pre handlers, the method
// and the post handlers run once, with the new arguments; the caller gets the recalled
// call's value. From a post handler: the method does not run again; only the later post
// handlers see the new arguments, and the caller gets the first call's value unless a
// handler overrides it.
//
// The module defines the globals the macros use: by default `g_SHPtr` (the host's
// ISourceHook) and `g_PLID` (the plug-in id the host gave it). Define SH_GLOB_SHPTR or
// SH_GLOB_PLUGPTR before the include to use other names.
#pragma once

#include "sourcehook/call_class.h"
#include "sourcehook/delegate.h"
#include "sourcehook/hook_manager.h"
#include "sourcehook/interfaces.h"
#include "sourcehook/recall.h"

#ifndef SH_GLOB_SHPTR
#define SH_GLOB_SHPTR g_SHPtr
#endif
#ifndef SH_GLOB_PLUGPTR
#define SH_GLOB_PLUGPTR g_PLID
#endif

#define SH_NOATTRIB

// One hook manager per (interface, method, overload tag); `attr` is SH_NOATTRIB or const.
#define SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, rettype, params)                               \
    struct SourceHookDecl_##ifacetype##_##ifacefunc##_##overload                                               \
    {                                                                                                          \
        typedef rettype(ifacetype::*Method) params attr;                                                       \
        static Method Target() { return static_cast<Method>(&ifacetype::ifacefunc); }                          \
        static ::SourceHook::ISourceHook *Core() { return SH_GLOB_SHPTR; }                                     \
        static ::SourceHook::Plugin Owner() { return SH_GLOB_PLUGPTR; }                                        \
    };                                                                                                         \
    inline bool SourceHookAdd_##ifacetype##_##ifacefunc(                                                       \
        void *iface, bool post,                                                                                \
        const ::SourceHook::HookManager<SourceHookDecl_##ifacetype##_##ifacefunc##_##overload>::Handler &handler) \
    {                                                                                                          \
        return ::SourceHook::HookManager<SourceHookDecl_##ifacetype##_##ifacefunc##_##overload>::Add(iface, post, \
                                                                                                     handler); \
    }                                                                                                          \
    inline bool SourceHookRemove_##ifacetype##_##ifacefunc(                                                    \
        void *iface, bool post,                                                                                \
        const ::SourceHook::HookManager<SourceHookDecl_##ifacetype##_##ifacefunc##_##overload>::Handler &handler) \
    {                                                                                                          \
        return ::SourceHook::HookManager<SourceHookDecl_##ifacetype##_##ifacefunc##_##overload>::Remove(       \
            iface, post, handler);                                                                             \
    }                                                                                                          \
    static_assert(true, "")

#define SH_DECL_HOOK0(ifacetype, ifacefunc, attr, overload, rettype)                                           \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, rettype, ())
#define SH_DECL_HOOK1(ifacetype, ifacefunc, attr, overload, rettype, p1)                                       \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, rettype, (p1))
#define SH_DECL_HOOK2(ifacetype, ifacefunc, attr, overload, rettype, p1, p2)                                   \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, rettype, (p1, p2))
#define SH_DECL_HOOK3(ifacetype, ifacefunc, attr, overload, rettype, p1, p2, p3)                               \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, rettype, (p1, p2, p3))
#define SH_DECL_HOOK4(ifacetype, ifacefunc, attr, overload, rettype, p1, p2, p3, p4)                           \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, rettype, (p1, p2, p3, p4))
#define SH_DECL_HOOK5(ifacetype, ifacefunc, attr, overload, rettype, p1, p2, p3, p4, p5)                       \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, rettype, (p1, p2, p3, p4, p5))
#define SH_DECL_HOOK6(ifacetype, ifacefunc, attr, overload, rettype, p1, p2, p3, p4, p5, p6)                   \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, rettype, (p1, p2, p3, p4, p5, p6))
#define SH_DECL_HOOK7(ifacetype, ifacefunc, attr, overload, rettype, p1, p2, p3, p4, p5, p6, p7)               \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, rettype, (p1, p2, p3, p4, p5, p6, p7))
#define SH_DECL_HOOK8(ifacetype, ifacefunc, attr, overload, rettype, p1, p2, p3, p4, p5, p6, p7, p8)           \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, rettype, (p1, p2, p3, p4, p5, p6, p7, p8))

#define SH_DECL_HOOK0_void(ifacetype, ifacefunc, attr, overload)                                               \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, void, ())
#define SH_DECL_HOOK1_void(ifacetype, ifacefunc, attr, overload, p1)                                           \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, void, (p1))
#define SH_DECL_HOOK2_void(ifacetype, ifacefunc, attr, overload, p1, p2)                                       \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, void, (p1, p2))
#define SH_DECL_HOOK3_void(ifacetype, ifacefunc, attr, overload, p1, p2, p3)                                   \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, void, (p1, p2, p3))
#define SH_DECL_HOOK4_void(ifacetype, ifacefunc, attr, overload, p1, p2, p3, p4)                               \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, void, (p1, p2, p3, p4))
#define SH_DECL_HOOK5_void(ifacetype, ifacefunc, attr, overload, p1, p2, p3, p4, p5)                           \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, void, (p1, p2, p3, p4, p5))
#define SH_DECL_HOOK6_void(ifacetype, ifacefunc, attr, overload, p1, p2, p3, p4, p5, p6)                       \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, void, (p1, p2, p3, p4, p5, p6))
#define SH_DECL_HOOK7_void(ifacetype, ifacefunc, attr, overload, p1, p2, p3, p4, p5, p6, p7)                   \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, void, (p1, p2, p3, p4, p5, p6, p7))
#define SH_DECL_HOOK8_void(ifacetype, ifacefunc, attr, overload, p1, p2, p3, p4, p5, p6, p7, p8)               \
    SH_DECL_HOOK_WITH(ifacetype, ifacefunc, attr, overload, void, (p1, p2, p3, p4, p5, p6, p7, p8))

// Placing and removing handlers; each gives a bool. `post` false: before the method.
#define SH_ADD_HOOK(ifacetype, ifacefunc, ifaceptr, handler, post)                                             \
    SourceHookAdd_##ifacetype##_##ifacefunc(static_cast<void *>(static_cast<ifacetype *>(ifaceptr)), (post), handler)
#define SH_REMOVE_HOOK(ifacetype, ifacefunc, ifaceptr, handler, post)                                          \
    SourceHookRemove_##ifacetype##_##ifacefunc(static_cast<void *>(static_cast<ifacetype *>(ifaceptr)), (post),  \
                                               handler)
#define SH_ADD_HOOK_STATICFUNC(ifacetype, ifacefunc, ifaceptr, handler, post)                                  \
    SH_ADD_HOOK(ifacetype, ifacefunc, ifaceptr, ::SourceHook::MakeDelegate(handler), post)
#define SH_REMOVE_HOOK_STATICFUNC(ifacetype, ifacefunc, ifaceptr, handler, post)                               \
    SH_REMOVE_HOOK(ifacetype, ifacefunc, ifaceptr, ::SourceHook::MakeDelegate(handler), post)
#define SH_ADD_HOOK_MEMFUNC(ifacetype, ifacefunc, ifaceptr, handler_inst, handler_func, post)                  \
    SH_ADD_HOOK(ifacetype, ifacefunc, ifaceptr, ::SourceHook::MakeDelegate(handler_inst, handler_func), post)
#define SH_REMOVE_HOOK_MEMFUNC(ifacetype, ifacefunc, ifaceptr, handler_inst, handler_func, post)               \
    SH_REMOVE_HOOK(ifacetype, ifacefunc, ifaceptr, ::SourceHook::MakeDelegate(handler_inst, handler_func), post)

// Calling a method past its hooks: SH_CALL(callClass, &Iface::Method)(arguments).
#define SH_GET_CALLCLASS(ptr) ::SourceHook::GetCallClassFor(SH_GLOB_SHPTR, ptr)
#define SH_RELEASE_CALLCLASS(ptr) ::SourceHook::ReleaseCallClassFor(SH_GLOB_SHPTR, ptr)
#define SH_CALL(ptr, mfp) ::SourceHook::CallOriginal((ptr), (mfp))

// Inside a handler, about its loop. A handler called outside a hooked call reads defaults.
#define META_RESULT_STATUS SH_GLOB_SHPTR->GetStatus()
#define META_RESULT_PREVIOUS SH_GLOB_SHPTR->GetPrevRes()
#define META_RESULT_ORIG_RET(type) *reinterpret_cast<const type *>(SH_GLOB_SHPTR->GetOrigRet())
#define META_RESULT_OVERRIDE_RET(type) *reinterpret_cast<const type *>(SH_GLOB_SHPTR->GetOverrideRet())
#define META_IFACEPTR(type) reinterpret_cast<type *>(SH_GLOB_SHPTR->GetIfacePtr())

#define SET_META_RESULT(result) SH_GLOB_SHPTR->SetRes(result)
#define RETURN_META(result)                                                                                   \
    do                                                                                                         \
    {                                                                                                          \
        SET_META_RESULT(result);                                                                               \
        return;                                                                                                \
    } while (0)
#define RETURN_META_VALUE(result, value)                                                                      \
    do                                                                                                         \
    {                                                                                                          \
        SET_META_RESULT(result);                                                                               \
        return (value);                                                                                        \
    } while (0)

// The issuing handler reports `result` (with `value` as the override when `result` is at
// least MRES_OVERRIDE), the call is made again with `newparams`, a parenthesised argument
// list, and the handler returns its value with MRES_SUPERCEDE.
#define RETURN_META_NEWPARAMS(result, memfuncptr, newparams)                                                  \
    do                                                                                                         \
    {                                                                                                          \
        ::SourceHook::BeginRecall(SH_GLOB_SHPTR, (result));                                                    \
        SET_META_RESULT(MRES_SUPERCEDE);                                                                       \
        (::SourceHook::RecallTarget(SH_GLOB_SHPTR, memfuncptr)->*(memfuncptr))newparams;                       \
        return;                                                                                                \
    } while (0)
#define RETURN_META_VALUE_NEWPARAMS(result, value, memfuncptr, newparams)                                     \
    do                                                                                                         \
    {                                                                                                          \
        ::SourceHook::BeginRecall(SH_GLOB_SHPTR, (result));                                                    \
        if ((result) >= MRES_OVERRIDE)                                                                         \
            ::SourceHook::SetRecallOverride(SH_GLOB_SHPTR, memfuncptr, (value));                               \
        SET_META_RESULT(MRES_SUPERCEDE);                                                                       \
        return (::SourceHook::RecallTarget(SH_GLOB_SHPTR, memfuncptr)->*(memfuncptr))newparams;                \
    } while (0)
