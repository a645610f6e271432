// Placing, removing and listing hooks. The calls themselves are in hook_calls.cpp.
#include "hook_core.h"

#include <algorithm>

#include "table_writer.h"

namespace SourceHook
{
namespace
{
bool SameKey(const HandlerKey &a, const HandlerKey &b)
{
    return a.object == b.object && a.function == b.function && a.adjustment == b.adjustment;
}
} // namespace

HookCore::~HookCore()
{
    for (auto &patch : patches_)
    {
        if (patch->installed != patch->original)
            WriteTableEntry(&patch->vtable[patch->slot], patch->original);
        for (auto &chain : patch->chains)
            for (Hook &hook : chain->hooks)
                if (hook.handler)
                    hook.handler->DeleteThis();
    }
}

HookCore::Patch *HookCore::FindPatch(void **vtable, int slot) const
{
    for (const auto &patch : patches_)
        if (patch->vtable == vtable && patch->slot == slot)
            return patch.get();
    return nullptr;
}

HookCore::Chain *HookCore::FindChain(const Patch &patch, const void *iface)
{
    for (const auto &chain : patch.chains)
        if (chain->iface == iface)
            return chain.get();
    return nullptr;
}

bool HookCore::AddHook(Plugin plugin, void *iface, int slot, bool post, IHookDelegate *handler,
                       const HandlerKey &key, void *entry)
{
    if (!handler)
        return false;
    if (!iface || slot < 0 || !entry)
    {
        handler->DeleteThis();
        return false;
    }
    void **vtable = *static_cast<void ***>(iface);
    Patch *patch = FindPatch(vtable, slot);
    const bool newPatch = !patch;
    if (newPatch)
    {
        // The method's own entry is recorded before anything can route calls to a handler.
        patches_.push_back(std::unique_ptr<Patch>(new Patch{vtable, slot, vtable[slot], vtable[slot], 0, 0, {}}));
        patch = patches_.back().get();
    }
    Chain *chain = FindChain(*patch, iface);
    const bool newChain = !chain;
    if (newChain)
    {
        patch->chains.push_back(std::unique_ptr<Chain>(new Chain{iface, 0, {}}));
        chain = patch->chains.back().get();
    }
    else
    {
        // One hook per (plugin, pre/post, handler) on a method, so a removal names exactly one.
        for (const Hook &hook : chain->hooks)
            if (hook.handler && hook.plugin == plugin && hook.post == post && SameKey(hook.key, key))
            {
                handler->DeleteThis();
                return false;
            }
    }
    chain->hooks.push_back(Hook{plugin, post, handler, key, entry, nextSerial_++});
    ++chain->live;
    ++patch->live;
    if (!Settle(*patch))
    {
        --chain->live;
        --patch->live;
        chain->hooks.pop_back();
        if (newChain)
            patch->chains.pop_back();
        if (newPatch)
            patches_.pop_back();
        handler->DeleteThis();
        return false;
    }
    return true;
}

bool HookCore::RemoveHook(Plugin plugin, void *iface, int slot, bool post, const HandlerKey &key)
{
    // Found by the stored pointer alone: the object itself may be gone by now.
    for (auto &patch : patches_)
    {
        if (patch->slot != slot)
            continue;
        Chain *chain = FindChain(*patch, iface);
        if (!chain)
            continue;
        for (Hook &hook : chain->hooks)
        {
            if (!hook.handler || hook.plugin != plugin || hook.post != post || !SameKey(hook.key, key))
                continue;
            bool settled = Drop(*patch, *chain, hook);
            if (activeCalls_ == 0)
                Compact();
            return settled;
        }
    }
    return false;
}

bool HookCore::RemoveAllHooks(Plugin plugin)
{
    // The id may be given to another plug-in later, which starts unpaused.
    UnpausePlugin(plugin);
    for (auto &patch : patches_)
        for (auto &chain : patch->chains)
            for (Hook &hook : chain->hooks)
                if (hook.handler && hook.plugin == plugin)
                    Drop(*patch, *chain, hook);
    if (activeCalls_ == 0)
        Compact();
    // Also catches an entry left behind by an earlier failed removal of this plug-in's hooks.
    for (const auto &patch : patches_)
        if (patch->installed != patch->original && patch->installedBy == plugin)
            return false;
    return true;
}

int HookCore::CountHooks(Plugin plugin) const
{
    int count = 0;
    for (const auto &patch : patches_)
        for (const auto &chain : patch->chains)
            for (const Hook &hook : chain->hooks)
                if (hook.handler && hook.plugin == plugin)
                    ++count;
    return count;
}

void HookCore::PausePlugin(Plugin plugin)
{
    if (!IsPaused(plugin))
        paused_.push_back(plugin);
}

void HookCore::UnpausePlugin(Plugin plugin)
{
    for (auto it = paused_.begin(); it != paused_.end(); ++it)
    {
        if (*it == plugin)
        {
            paused_.erase(it);
            return;
        }
    }
}

bool HookCore::IsPaused(Plugin plugin) const
{
    // A handful of plug-ins at most, and mostly none paused: the empty test is the common one.
    for (Plugin each : paused_)
        if (each == plugin)
            return true;
    return false;
}

int HookCore::ListHooks(HookInfo *out, int max) const
{
    struct Listed
    {
        unsigned serial;
        HookInfo info;
    };
    std::vector<Listed> all;
    for (const auto &patch : patches_)
        for (const auto &chain : patch->chains)
            for (const Hook &hook : chain->hooks)
                if (hook.handler)
                    all.push_back(Listed{hook.serial, HookInfo{hook.plugin, chain->iface, patch->slot, hook.post}});
    std::sort(all.begin(), all.end(), [](const Listed &a, const Listed &b) { return a.serial < b.serial; });
    if (!out || max <= 0)
        return 0;
    int count = std::min(max, static_cast<int>(all.size()));
    for (int i = 0; i < count; ++i)
        out[i] = all[i].info;
    return count;
}

// The hook stops running at once; its place in the chain goes at the next compaction. The
// binding is destroyed now, while its module is surely loaded, even when its handler is the
// one removing it: BoundHandler::Call touches nothing of itself once the handler returns.
bool HookCore::Drop(Patch &patch, Chain &chain, Hook &hook)
{
    IHookDelegate *handler = hook.handler;
    hook.handler = nullptr;
    --chain.live;
    --patch.live;
    compactPending_ = true;
    bool settled = Settle(patch);
    handler->DeleteThis();
    return settled;
}

// Makes the table entry hold what the patch needs now: the method itself when no hook is
// left, else entry code of a module that still has a hook there, so that a plug-in's module
// can be unloaded once its own hooks are gone.
bool HookCore::Settle(Patch &patch)
{
    void *wanted = patch.original;
    Plugin owner = 0;
    if (patch.live > 0)
    {
        wanted = nullptr;
        for (const auto &chain : patch.chains)
            for (const Hook &hook : chain->hooks)
            {
                if (!hook.handler)
                    continue;
                if (hook.entry == patch.installed)
                {
                    // Plug-ins in one module share entry code: the one still hooking keeps it.
                    patch.installedBy = hook.plugin;
                    return true;
                }
                if (!wanted)
                {
                    wanted = hook.entry;
                    owner = hook.plugin;
                }
            }
    }
    if (patch.installed == wanted)
        return true;
    if (!WriteTableEntry(&patch.vtable[patch.slot], wanted))
        return false;
    patch.installed = wanted;
    patch.installedBy = owner;
    return true;
}

// Only while no call runs: frames hold chains and walk them by position.
void HookCore::Compact()
{
    for (auto &patch : patches_)
    {
        for (auto &chain : patch->chains)
        {
            auto &hooks = chain->hooks;
            hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const Hook &h) { return !h.handler; }),
                        hooks.end());
        }
        auto &chains = patch->chains;
        chains.erase(std::remove_if(chains.begin(), chains.end(),
                                    [](const std::unique_ptr<Chain> &c) { return c->hooks.empty(); }),
                     chains.end());
        Settle(*patch); // retries a write-back that failed before
    }
    patches_.erase(std::remove_if(patches_.begin(), patches_.end(),
                                  [](const std::unique_ptr<Patch> &p) {
                                      return p->chains.empty() && p->installed == p->original;
                                  }),
                   patches_.end());
    compactPending_ = false;
}
} // namespace SourceHook
