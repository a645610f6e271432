// The core's side of a hooked call: what hook functions and handlers ask while a loop runs.
// Every hooked call passes here, so nothing allocates while the prepared pools last.
//
// A recall (DoRecall, then the handler calls the method again) nests a loop that carries the
// running one on: it starts from the running loop's status and override value, and its
// iterator takes up after the handler that recalled. Recalled from a pre handler, the nested
// loop runs the rest; the outer one then stops. Recalled from a post handler, the nested
// loop's first question skips its pre handlers and the method, its second lets the post
// handlers run, and its end makes the outer value stand.
#include "hook_core.h"

#include "hook_records.h"

namespace SourceHook
{
HookCore::Loop *HookCore::Front()
{
    return loops_.empty() ? nullptr : &loops_.back();
}

HookCore::Loop *HookCore::Second()
{
    return loops_.size() < 2 ? nullptr : &loops_[loops_.size() - 2];
}

IHookList::IIter *HookCore::TakeIter(HookList &list)
{
    list.requested = true;
    if (freeIters_.empty())
    {
        iterPool_.push_back(std::unique_ptr<Iter>(new Iter()));
        freeIters_.push_back(iterPool_.back().get());
    }
    Iter *iter = freeIters_.back();
    freeIters_.pop_back();
    iter->list = &list;
    iter->position = 0;
    iter->depth = loops_.size();
    iter->SkipPaused();
    if (list.recall)
    {
        for (auto it = usedIters_.rbegin(); it != usedIters_.rend(); ++it)
            if ((*it)->list == &list)
            {
                iter->position = (*it)->position;
                iter->Next();
                break;
            }
    }
    list.recall = false;
    usedIters_.push_back(iter);
    return iter;
}

void HookCore::GiveBackIter(IHookList::IIter *given)
{
    for (auto it = usedIters_.rbegin(); it != usedIters_.rend(); ++it)
        if (*it == given)
        {
            Iter *iter = *it;
            usedIters_.erase(std::next(it).base());
            if (iter->list)
                iter->list->recall = false;
            iter->list = nullptr;
            freeIters_.push_back(iter);
            return;
        }
}

void HookCore::HookLoopBegin(IIface *iface)
{
    Loop loop{};
    loop.shouldContinue = true;
    loop.recall = Recall::No;
    loop.iface = static_cast<Iface *>(iface);
    if (loop.iface)
    {
        loop.iface->pre.requested = false;
        loop.iface->post.requested = false;
    }
    loops_.push_back(loop);
}

void HookCore::HookLoopEnd()
{
    if (loops_.empty())
        return;
    Loop *outer = Second();
    if (outer && outer->recall == Recall::PostResume && Front()->status)
        *Front()->status = MRES_SUPERCEDE;
    loops_.pop_back();
    // A hook function that stopped early leaves its iterator to us.
    while (!usedIters_.empty() && usedIters_.back()->depth > loops_.size())
    {
        usedIters_.back()->list = nullptr;
        freeIters_.push_back(usedIters_.back());
        usedIters_.pop_back();
    }
    if (loops_.empty())
    {
        retiredIfaces_.clear();
        retiredEntries_.clear();
    }
}

void *HookCore::SetupHookLoop(META_RES *status, META_RES *previous, META_RES *current, void **iface,
                              const void *originalValue, void *overrideValue)
{
    Loop *loop = Front();
    if (!loop)
        return overrideValue;
    loop->status = status;
    loop->previous = previous;
    loop->current = current;
    loop->ifacePtr = iface;
    loop->originalValue = originalValue;
    Loop *outer = Second();
    if (outer && outer->recall != Recall::No)
    {
        *status = *outer->status;
        *previous = *outer->status;
        // Nothing overrode before a post recall: the first call's value is the one to keep.
        loop->overrideValue = *status < MRES_OVERRIDE && outer->recall == Recall::PostSkip
                                  ? const_cast<void *>(outer->originalValue)
                                  : outer->overrideValue;
    }
    else
        loop->overrideValue = overrideValue;
    return loop->overrideValue;
}

bool HookCore::ShouldContinue()
{
    Loop *loop = Front();
    if (!loop)
        return false;
    Loop *outer = Second();
    if (outer && outer->recall == Recall::PostSkip)
    {
        loop->heldStatus = *loop->status;
        *loop->status = MRES_SUPERCEDE;
        outer->recall = Recall::PostResume;
        return false;
    }
    if (outer && outer->recall == Recall::PostResume)
    {
        *loop->status = loop->heldStatus;
        return loop->shouldContinue;
    }
    // A loop whose handler recalled is done: the nested loop ran the rest.
    return loop->shouldContinue && loop->recall == Recall::No;
}

void HookCore::DoRecall()
{
    Loop *loop = Front();
    if (!loop || !loop->iface || !loop->status || !loop->current)
        return;
    loop->recall = loop->iface->post.requested ? Recall::PostSkip : Recall::Pre;
    (loop->recall == Recall::Pre ? loop->iface->pre : loop->iface->post).recall = true;
    // The hook function raises the status after the handler returns, which is too late here.
    if (*loop->current > *loop->status)
        *loop->status = *loop->current;
}

void HookCore::SetRes(META_RES result)
{
    Loop *loop = Front();
    if (loop && loop->current)
        *loop->current = result;
}

META_RES HookCore::GetPrevRes()
{
    Loop *loop = Front();
    return loop && loop->previous ? *loop->previous : MRES_IGNORED;
}

META_RES HookCore::GetStatus()
{
    Loop *loop = Front();
    return loop && loop->status ? *loop->status : MRES_IGNORED;
}

const void *HookCore::GetOrigRet()
{
    Loop *loop = Front();
    Loop *outer = Second();
    if (outer && outer->recall == Recall::PostResume)
        return outer->originalValue;
    return loop ? loop->originalValue : nullptr;
}

const void *HookCore::GetOverrideRet()
{
    Loop *loop = Front();
    if (!loop || !loop->status || *loop->status < MRES_OVERRIDE)
        return nullptr;
    return loop->overrideValue;
}

void *HookCore::GetOverrideRetPtr()
{
    Loop *loop = Front();
    return loop ? loop->overrideValue : nullptr;
}

void *HookCore::GetIfacePtr()
{
    Loop *loop = Front();
    return loop && loop->ifacePtr ? *loop->ifacePtr : nullptr;
}

void HookCore::SetCurResPtr(META_RES *result)
{
    if (Loop *loop = Front())
        loop->current = result;
}

void HookCore::SetPrevResPtr(META_RES *result)
{
    SetResultPtr(&Loop::previous, result);
}

void HookCore::SetStatusPtr(META_RES *result)
{
    SetResultPtr(&Loop::status, result);
}

void HookCore::SetResultPtr(META_RES *Loop::*slot, META_RES *result)
{
    Loop *loop = Front();
    if (!loop)
        return;
    loop->*slot = result;
    // A recalled loop starts from what the loop that recalled it had so far.
    Loop *outer = Second();
    if (result && outer && outer->recall != Recall::No && outer->*slot)
        *result = *(outer->*slot);
}

void HookCore::SetIfacePtrPtr(void **iface)
{
    if (Loop *loop = Front())
        loop->ifacePtr = iface;
}

void HookCore::SetOrigRetPtr(const void *value)
{
    if (Loop *loop = Front())
        loop->originalValue = value;
}

void HookCore::SetOverrideRetPtr(void *value)
{
    if (Loop *loop = Front())
        loop->overrideValue = value;
}
} // namespace SourceHook
