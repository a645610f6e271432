// The core's side of a hooked call: what the entry code and the handlers' macros ask of it
// while the call runs. Every hooked call passes here, so nothing allocates.
#include "hook_core.h"

namespace SourceHook
{
CallFrame *HookCore::BeginCall(CallFrame *local)
{
    if (current_ && current_->recallPending && current_->iface == local->iface && current_->slot == local->slot)
    {
        // The call a handler re-issues carries that handler's call on, from where it stands.
        current_->recallPending = false;
        return current_;
    }
    Patch *patch = FindPatch(*static_cast<void ***>(local->iface), local->slot);
    local->original = patch ? patch->original : nullptr;
    Chain *chain = patch ? FindChain(*patch, local->iface) : nullptr;
    if (!chain || chain->live == 0)
        return nullptr;
    local->chain = chain;
    local->status = MRES_IGNORED;
    local->current = MRES_IGNORED;
    local->post = false;
    local->done = false;
    local->prePosition = 0;
    local->postPosition = 0;
    local->recallPending = false;
    local->firstUnseen = nextSerial_;
    local->previous = current_;
    current_ = local;
    ++activeCalls_;
    return local;
}

IHookDelegate *HookCore::NextHandler(CallFrame *frame)
{
    // A handler that reports nothing has reported MRES_IGNORED.
    frame->current = MRES_IGNORED;
    const Chain &chain = *static_cast<const Chain *>(frame->chain);
    int &position = frame->post ? frame->postPosition : frame->prePosition;
    while (position < static_cast<int>(chain.hooks.size()))
    {
        const Hook &hook = chain.hooks[position++];
        // Placed after the call began: a hook put back from inside its own call would run twice.
        // The difference keeps the order right across a wrap of the counter.
        const bool placedLater = static_cast<int>(hook.serial - frame->firstUnseen) >= 0;
        if (hook.handler && hook.post == frame->post && !placedLater && !IsPaused(hook.plugin))
            return hook.handler;
    }
    return nullptr;
}

void HookCore::EndCall(CallFrame *local)
{
    if (current_ != local)
        return; // a re-issued call opened no frame of its own
    current_ = local->previous;
    if (--activeCalls_ == 0 && compactPending_)
        Compact();
}

void HookCore::SetRes(META_RES result)
{
    if (current_)
        current_->current = result;
}

void *HookCore::BeginRecall(int slot)
{
    if (!current_ || current_->slot != slot)
        return nullptr;
    current_->recallPending = true;
    return current_->iface;
}

void HookCore::EndRecall(META_RES result)
{
    if (!current_)
        return;
    // Still pending when the re-issued call did not pass the entry code (its hooks were removed).
    current_->recallPending = false;
    current_->current = result;
}
} // namespace SourceHook
