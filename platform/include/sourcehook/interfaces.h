// The hook library's binary interface, version 4 (implementation 3): the host's core, the
// records a module's hook managers fill in and read, and the handler delegates both sides
// call. Every table here is read across modules, so each is declared in the host's order and
// has no destructor entry.
//
// How a hook works: the module that places a hook owns, per hooked method, a hook manager (a
// plain function the core asks for the method's place, prototype and hook function) and the
// hook function itself, which the core writes into the method's table entry. The hook
// function runs the core's loop over every module's handlers, so which module's hook
// function is in place does not matter as long as all share this interface.
//
// Threading: everything here runs on the server's main thread only. Nothing is locked.
#pragma once

#include <stddef.h>

#define SH_IFACE_VERSION 4
#define SH_IMPL_VERSION 3
// The hook managers' protocol this header's managers speak; the core prefers higher ones.
#define SH_HOOKMAN_VERSION 1

// Compared with < and >: the order is part of the protocol.
enum META_RES
{
    MRES_IGNORED = 0, // did nothing: the method's call and value stand
    MRES_HANDLED,     // did something, but the method's call and value still stand
    MRES_OVERRIDE,    // the method runs, the caller gets the handler's value
    MRES_SUPERCEDE    // the method is skipped, the caller gets the handler's value
};

namespace SourceHook
{
typedef int Plugin;

// A method's prototype as a hook manager reports it. A leading zero tells it from the older
// string prototypes, which never start with one.
struct ProtoInfo
{
    constexpr ProtoInfo(int returnSize, int paramCount, const int *paramSizes)
        : beginningNull(0), retTypeSize(returnSize), numOfParams(paramCount), params(paramSizes)
    {
    }
    int beginningNull;
    int retTypeSize;    // 0 for void
    int numOfParams;
    const int *params;  // params[0]: 0, or -1 for a variadic method; params[1..]: each parameter's size
};

enum HookManagerAction
{
    HA_GetInfo = 0, // fill in the record given
    HA_Register,    // the record given is the one the core now calls through
    HA_Unregister   // forget it (the argument is null)
};

struct IHookManagerInfo;

// Returns 0 when it did what was asked, anything else when it cannot serve this core.
typedef int (*HookManagerPubFunc)(HookManagerAction action, IHookManagerInfo *info);

// A handler as the core keeps it. Made and destroyed by the module that placed it.
class ISHDelegate
{
public:
    virtual void DeleteThis() = 0;
    virtual bool IsEqual(ISHDelegate *other) = 0;

protected:
    ~ISHDelegate() {}
};

struct IHookList
{
    struct IIter
    {
        virtual bool End() = 0;
        virtual void Next() = 0;
        virtual ISHDelegate *Handler() = 0;
        virtual int ThisPtrOffs() = 0;

    protected:
        ~IIter() {}
    };
    virtual IIter *GetIter() = 0;
    virtual void ReleaseIter(IIter *iter) = 0;

protected:
    ~IHookList() {}
};

// One hooked object: its pre and post handlers.
struct IIface
{
    virtual void *GetPtr() = 0;
    virtual IHookList *GetPreHooks() = 0;
    virtual IHookList *GetPostHooks() = 0;

protected:
    ~IIface() {}
};

// One hooked table entry, shared by every object whose table it is in.
struct IVfnPtr
{
    virtual void *GetVfnPtr() = 0;
    virtual void *GetOrigEntry() = 0;
    virtual IIface *FindIface(void *object) = 0;

protected:
    ~IVfnPtr() {}
};

struct IHookManagerInfo
{
    virtual IVfnPtr *FindVfnPtr(void *entry) = 0;
    virtual void SetInfo(int vtableOffset, int vtableIndex, const char *proto) = 0;
    // The address of a cell that holds the hook function; read at every patch.
    virtual void SetHookfuncVfnptr(void *cell) = 0;
    virtual void SetVersion(int version) = 0;

protected:
    ~IHookManagerInfo() {}
};

// What GetCallClass hands out: the original entries of one object's hooked methods.
template <class B> struct CallClass
{
    virtual B *GetThisPtr() = 0;
    // Null when the method at that place is not hooked.
    virtual void *GetOrigFunc(int vtableOffset, int vtableIndex) = 0;

protected:
    ~CallClass() {}
};
typedef CallClass<void> GenericCallClass;

class ISourceHook
{
public:
    virtual int GetIfaceVersion() = 0;
    virtual int GetImplVersion() = 0;
    // `thisOffset` moves `iface` to the part of the object that holds the hooked table. The
    // caller keeps ownership of `handler` when this fails.
    virtual bool AddHook(Plugin plugin, void *iface, int thisOffset, HookManagerPubFunc manager,
                         ISHDelegate *handler, bool post) = 0;
    // `handler` is a probe compared through IsEqual; the caller keeps it.
    virtual bool RemoveHook(Plugin plugin, void *iface, int thisOffset, HookManagerPubFunc manager,
                            ISHDelegate *handler, bool post) = 0;
    // Whether another plug-in's hooks run through this plug-in's hook managers.
    virtual bool IsPluginInUse(Plugin plugin) = 0;
    virtual GenericCallClass *GetCallClass(void *iface, size_t size) = 0;
    virtual void ReleaseCallClass(GenericCallClass *callClass) = 0;

    // For handlers, about the innermost running loop.
    virtual void SetRes(META_RES result) = 0;
    virtual META_RES GetPrevRes() = 0;
    virtual META_RES GetStatus() = 0;
    virtual const void *GetOrigRet() = 0;
    virtual const void *GetOverrideRet() = 0; // null below MRES_OVERRIDE
    virtual void *GetIfacePtr() = 0;

    // For hook functions.
    virtual void HookLoopBegin(IIface *iface) = 0;
    virtual void HookLoopEnd() = 0;
    virtual void SetCurResPtr(META_RES *result) = 0;
    virtual void SetPrevResPtr(META_RES *result) = 0;
    virtual void SetStatusPtr(META_RES *result) = 0;
    virtual void SetIfacePtrPtr(void **iface) = 0;
    virtual void SetOrigRetPtr(const void *value) = 0;
    virtual void SetOverrideRetPtr(void *value) = 0;
    virtual bool ShouldContinue() = 0;

    // Takes the manager out and every hook of `plugin` with it; the slots it served move to
    // another module's manager.
    virtual void RemoveHookManager(Plugin plugin, HookManagerPubFunc manager) = 0;
    virtual void DoRecall() = 0;
    virtual void *GetOverrideRetPtr() = 0;
    // Sets every pointer above at once and returns where the hook function keeps its override
    // value: another loop's, when this one carries a recall on.
    virtual void *SetupHookLoop(META_RES *status, META_RES *previous, META_RES *current, void **iface,
                                const void *originalValue, void *overrideValue) = 0;

protected:
    ~ISourceHook() {}
};
} // namespace SourceHook
