// The host's hook core, interface 4 as implementation 3 behaves where a module can see it.
// Plug-ins see it only as ISourceHook (sourcehook/interfaces.h); the host also pauses,
// unloads and lists through the members below the interface.
//
// Its records, from the top: a container per (prototype, table offset, table index) holds
// every module's hook manager for that method, highest version first; the first one serves
// the method, its hook function written into every hooked table entry. A manager's entries
// (VfnPtr) each hold the objects hooked through that entry (Iface), each with a pre and a
// post list of handlers.
//
// What a running hooked call holds stays valid while it runs: records taken out meanwhile
// are kept until the outermost loop ends, and iterators live in a pool of the core's own, so
// that no hooked call allocates.
// Threading: main thread only, like everything it serves.
#pragma once

#include <memory>
#include <vector>

#include "sourcehook/interfaces.h"

namespace SourceHook
{
// One placed hook, for the host's listing.
struct HookInfo
{
    Plugin plugin;
    void *iface; // the object as the hooked table's part of it
    int slot;
    bool post;
};

class HookCore final : public ISourceHook
{
public:
    HookCore();
    // Puts back every table entry still hooked and destroys the handlers left: the host
    // unloads a module only after its hooks are gone, so their code is still there.
    ~HookCore();
    HookCore(const HookCore &) = delete;
    HookCore &operator=(const HookCore &) = delete;

    int GetIfaceVersion() override;
    int GetImplVersion() override;
    bool AddHook(Plugin plugin, void *iface, int thisOffset, HookManagerPubFunc manager, ISHDelegate *handler,
                 bool post) override;
    bool RemoveHook(Plugin plugin, void *iface, int thisOffset, HookManagerPubFunc manager, ISHDelegate *handler,
                    bool post) override;
    bool IsPluginInUse(Plugin plugin) override;
    GenericCallClass *GetCallClass(void *iface, size_t size) override;
    void ReleaseCallClass(GenericCallClass *callClass) override;
    void SetRes(META_RES result) override;
    META_RES GetPrevRes() override;
    META_RES GetStatus() override;
    const void *GetOrigRet() override;
    const void *GetOverrideRet() override;
    void *GetIfacePtr() override;
    void HookLoopBegin(IIface *iface) override;
    void HookLoopEnd() override;
    void SetCurResPtr(META_RES *result) override;
    void SetPrevResPtr(META_RES *result) override;
    void SetStatusPtr(META_RES *result) override;
    void SetIfacePtrPtr(void **iface) override;
    void SetOrigRetPtr(const void *value) override;
    void SetOverrideRetPtr(void *value) override;
    bool ShouldContinue() override;
    void RemoveHookManager(Plugin plugin, HookManagerPubFunc manager) override;
    void DoRecall() override;
    void *GetOverrideRetPtr() override;
    void *SetupHookLoop(META_RES *status, META_RES *previous, META_RES *current, void **iface,
                        const void *originalValue, void *overrideValue) override;

    // The host's side. UnloadPlugin removes every hook and hook manager of `plugin`, the
    // slots its managers served moving to other modules' managers; false when a table entry
    // could not be written and still runs that plug-in's code, so its module must stay.
    bool UnloadPlugin(Plugin plugin);
    // A paused plug-in's handlers are passed over; its hooks stay placed.
    void PausePlugin(Plugin plugin);
    void UnpausePlugin(Plugin plugin);
    int CountHooks(Plugin plugin) const;
    // Up to `max` placed hooks, of every plug-in, in the order they were placed.
    int ListHooks(HookInfo *out, int max) const;

    struct HookEntry
    {
        ISHDelegate *handler;
        bool paused;
        Plugin plugin;
        int thisOffset;
        unsigned serial; // placement order, for the listing
    };
    class HookList;
    class Iter;
    class Iface;
    class VfnPtr;
    class Manager;
    struct Container;
    class CallClassImpl;

private:
    enum class Recall
    {
        No,
        Pre,
        PostSkip,   // the recalled loop's first question: skip its pre handlers and the method
        PostResume, // then run its post handlers
    };
    struct Loop
    {
        META_RES *status;
        META_RES *previous;
        META_RES *current;
        META_RES heldStatus; // the status kept aside while a post recall skips the method
        bool shouldContinue;
        Recall recall;
        Iface *iface;
        const void *originalValue;
        void *overrideValue;
        void **ifacePtr;
    };

    Container *FindContainer(const char *proto, int tableOffset, int tableIndex);
    Container &AddContainer(const char *proto, int tableOffset, int tableIndex);
    Manager *AddManager(Container &container, const Manager &info);
    void MoveEntries(Manager &from, Manager &to);
    bool Patch(VfnPtr &entry, const Manager &manager);
    bool RemoveMatching(Plugin plugin, Manager &manager, VfnPtr &entry, Iface &iface, ISHDelegate *probe,
                        int thisOffset, bool post);
    // A plug-in's hook found before a removal began, removed through `manager` unless an
    // earlier removal took it with it as an equal of its own.
    struct PlacedHook
    {
        void *object;
        int thisOffset;
        ISHDelegate *handler;
        bool post;
    };
    void RemoveIfStillPlaced(Plugin plugin, Manager &manager, const PlacedHook &placed);
    void Retire(Manager &manager, VfnPtr &entry, Iface &iface);
    void SetPaused(Plugin plugin, bool paused);
    void FixIterators(const HookList &list, int erased);
    void ApplyCallClassPatches(void *iface, int tableOffset, int tableIndex, void *original);
    void RemoveCallClassPatches(void *iface, int tableOffset, int tableIndex);
    Loop *Front();
    Loop *Second();
    // The front loop's result cell `slot` set to `result`, which a recalled loop takes over
    // from the loop that recalled it.
    void SetResultPtr(META_RES *Loop::*slot, META_RES *result);

    friend class HookList;
    IHookList::IIter *TakeIter(HookList &list);
    void GiveBackIter(IHookList::IIter *iter);

    std::vector<std::unique_ptr<Container>> containers_;
    std::vector<std::unique_ptr<CallClassImpl>> callClasses_;
    std::vector<Loop> loops_;
    std::vector<std::unique_ptr<Iter>> iterPool_;
    std::vector<Iter *> freeIters_;
    std::vector<Iter *> usedIters_; // in the order taken
    // Records taken out while a loop ran; freed when the outermost loop ends.
    std::vector<std::unique_ptr<Iface>> retiredIfaces_;
    std::vector<std::unique_ptr<VfnPtr>> retiredEntries_;
    bool writeFailed_ = false; // since UnloadPlugin began
    unsigned nextSerial_ = 0;
};
} // namespace SourceHook
