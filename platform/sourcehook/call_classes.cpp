// Call classes for SH_CALL: per object and size, the original entries of its hooked methods.
// Sized because a derived object can start where its base does and be hooked beyond it.
#include "hook_core.h"

#include "hook_records.h"

namespace SourceHook
{
// An equal pointer and size share one call class, counted in refs. A new one gathers the methods
// hooked so far; those hooked later reach it through ApplyCallClassPatches.
GenericCallClass *HookCore::GetCallClass(void *iface, size_t size)
{
    for (auto &callClass : callClasses_)
        if (callClass->ptr == iface && callClass->size == size)
        {
            ++callClass->refs;
            return callClass.get();
        }
    std::unique_ptr<CallClassImpl> added(new CallClassImpl(iface, size));
    for (auto &container : containers_)
        for (auto &manager : container->managers)
            for (auto &entry : manager->entries)
                for (auto &hooked : entry->ifaces)
                    if (added->Covers(hooked->ptr))
                        added->originals.push_back(CallClassImpl::Original{
                            // An OffsetOf of 8 and a tableOffset of 4 are stored as 12, the same
                            // sum RemoveCallClassPatches searches for.
                            added->OffsetOf(hooked->ptr) + manager->tableOffset, manager->tableIndex, entry->original});
    callClasses_.push_back(std::move(added));
    return callClasses_.back().get();
}

void HookCore::ReleaseCallClass(GenericCallClass *callClass)
{
    for (auto it = callClasses_.begin(); it != callClasses_.end(); ++it)
        if (it->get() == callClass)
        {
            // The last release destroys the call class, so the caller's pointer ends here. The
            // erase also invalidates the iterator, which is why the loop is left at once.
            if (--(*it)->refs < 1)
                callClasses_.erase(it);
            return;
        }
}

// AddHook calls this just for an object's first hook on a table entry, so further hooks there add
// no second record.
void HookCore::ApplyCallClassPatches(void *iface, int tableOffset, int tableIndex, void *original)
{
    for (auto &callClass : callClasses_)
        if (callClass->Covers(iface))
            callClass->originals.push_back(
                CallClassImpl::Original{callClass->OffsetOf(iface) + tableOffset, tableIndex, original});
}

void HookCore::RemoveCallClassPatches(void *iface, int tableOffset, int tableIndex)
{
    for (auto &callClass : callClasses_)
    {
        if (!callClass->Covers(iface))
            continue;
        auto &originals = callClass->originals;
        const int offset = callClass->OffsetOf(iface) + tableOffset;
        // erase answers the element after the removed one, so the iterator is moved on by hand
        // just for records that stay.
        for (auto it = originals.begin(); it != originals.end();)
            it = it->tableOffset == offset && it->tableIndex == tableIndex ? originals.erase(it) : it + 1;
    }
}
} // namespace SourceHook
