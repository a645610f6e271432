// The host's hook core: the table of placed hooks and the virtual-table entries replaced for
// them. Plug-ins see it only as ISourceHook (sourcehook/sourcehook.h).
// Threading: main thread only, like everything it serves.
#pragma once

#include <memory>
#include <vector>

#include "sourcehook/sourcehook.h"

namespace SourceHook
{
struct HookInfo
{
    Plugin plugin;
    void *iface;
    int slot;
    bool post;
};

class HookCore final : public ISourceHook
{
public:
    HookCore() = default;
    // Removes every hook still placed. The host unloads a plug-in's module only after removing
    // that plug-in's hooks, so the handlers left here can still be destroyed by their code.
    ~HookCore();
    HookCore(const HookCore &) = delete;
    HookCore &operator=(const HookCore &) = delete;

    bool AddHook(Plugin plugin, void *iface, int slot, bool post, IHookDelegate *handler, const HandlerKey &key,
                 void *entry) override;
    bool RemoveHook(Plugin plugin, void *iface, int slot, bool post, const HandlerKey &key) override;

    CallFrame *BeginCall(CallFrame *local) override;
    IHookDelegate *NextHandler(CallFrame *frame) override;
    void EndCall(CallFrame *local) override;
    void SetRes(META_RES result) override;
    void *BeginRecall(int slot) override;
    void EndRecall(META_RES result) override;

    // Removes every hook of `plugin`; what other plug-ins placed keeps working. True when no
    // table entry is left holding that plug-in's entry code (each went back to the method or
    // to another module's entry code); false when some write-back failed, and then the
    // plug-in's module must stay loaded.
    bool RemoveAllHooks(Plugin plugin);
    int CountHooks(Plugin plugin) const;
    // While a plug-in is paused its handlers are passed over, in calls already running too;
    // its hooks stay placed. RemoveAllHooks ends a pause.
    void PausePlugin(Plugin plugin);
    void UnpausePlugin(Plugin plugin);
    bool IsPaused(Plugin plugin) const;
    // Fills `out` with up to `max` placed hooks, of every plug-in, in the order they were
    // placed; returns how many it wrote.
    int ListHooks(HookInfo *out, int max) const;

private:
    struct Hook
    {
        Plugin plugin;
        bool post;
        IHookDelegate *handler; // null once removed
        HandlerKey key;
        void *entry;     // the placing module's entry code for the method
        unsigned serial; // placement order
    };
    // The hooks on one object's method, in placement order. A removed hook keeps its place,
    // without handler, while calls are running, since their frames walk the chain by position.
    struct Chain
    {
        void *iface;
        int live;
        std::vector<Hook> hooks;
    };
    // One table entry and the chains of every object whose calls pass through it.
    struct Patch
    {
        void **vtable;
        int slot;
        void *original;
        void *installed; // what the table entry holds now
        int live;
        Plugin installedBy; // whose entry code `installed` is, when it is not `original`
        std::vector<std::unique_ptr<Chain>> chains;
    };

    Patch *FindPatch(void **vtable, int slot) const;
    static Chain *FindChain(const Patch &patch, const void *iface);
    bool Drop(Patch &patch, Chain &chain, Hook &hook);
    bool Settle(Patch &patch);
    void Compact();

    std::vector<std::unique_ptr<Patch>> patches_;
    std::vector<Plugin> paused_;
    CallFrame *current_ = nullptr; // the innermost hooked call in progress
    int activeCalls_ = 0;
    bool compactPending_ = false;
    unsigned nextSerial_ = 0;
};
} // namespace SourceHook
