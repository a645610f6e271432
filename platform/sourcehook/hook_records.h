// The hook core's records (hook_core.h says how they hang together). Each is the object a
// hook function or hook manager of any module reaches through the interface it implements.
#pragma once

#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "hook_core.h"

namespace SourceHook
{
class HookCore::HookList final : public IHookList
{
public:
    explicit HookList(HookCore &core) : core_(core) {}
    IIter *GetIter() override { return core_.TakeIter(*this); }
    void ReleaseIter(IIter *iter) override { core_.GiveBackIter(iter); }

    std::vector<HookEntry> hooks;
    bool recall = false;    // the next iterator carries on after the recalling loop's
    bool requested = false; // an iterator was taken since the loop on this object began

private:
    HookCore &core_;
};

class HookCore::Iter final : public IHookList::IIter
{
public:
    bool End() override { return !list || position >= static_cast<int>(list->hooks.size()); }
    void Next() override
    {
        if (!list)
            return;
        ++position;
        SkipPaused();
    }
    ISHDelegate *Handler() override { return InRange() ? list->hooks[position].handler : nullptr; }
    int ThisPtrOffs() override { return InRange() ? list->hooks[position].thisOffset : 0; }

    void SkipPaused()
    {
        while (InRange() && list->hooks[position].paused)
            ++position;
    }
    bool InRange() const { return list && position >= 0 && position < static_cast<int>(list->hooks.size()); }

    HookList *list = nullptr;
    // -1 while the handler it stood on was removed and Next has not come yet.
    int position = 0;
    size_t depth = 0; // how many loops ran when it was taken
};

class HookCore::Iface final : public IIface
{
public:
    Iface(HookCore &core, void *object) : ptr(object), pre(core), post(core) {}
    void *GetPtr() override { return ptr; }
    IHookList *GetPreHooks() override { return &pre; }
    IHookList *GetPostHooks() override { return &post; }
    bool Empty() const { return pre.hooks.empty() && post.hooks.empty(); }

    void *ptr;
    HookList pre;
    HookList post;
};

class HookCore::VfnPtr final : public IVfnPtr
{
public:
    explicit VfnPtr(void **entry) : slot(entry), original(*entry) {}
    void *GetVfnPtr() override { return slot; }
    void *GetOrigEntry() override { return original; }
    IIface *FindIface(void *object) override { return Find(object); }
    Iface *Find(const void *object) const
    {
        for (const auto &iface : ifaces)
            if (iface->ptr == object)
                return iface.get();
        return nullptr;
    }

    void **slot;
    void *original;
    std::vector<std::unique_ptr<Iface>> ifaces;
};

class HookCore::Manager final : public IHookManagerInfo
{
public:
    IVfnPtr *FindVfnPtr(void *entry) override { return Find(entry); }
    void SetInfo(int vtableOffset, int vtableIndex, const char *prototype) override
    {
        tableOffset = vtableOffset;
        tableIndex = vtableIndex;
        proto = prototype;
    }
    void SetHookfuncVfnptr(void *hookFunctionCell) override { cell = hookFunctionCell; }
    void SetVersion(int managerVersion) override { version = managerVersion; }

    VfnPtr *Find(const void *entry) const
    {
        for (const auto &each : entries)
            if (each->slot == entry)
                return each.get();
        return nullptr;
    }
    // What HA_GetInfo filled in, without the entries.
    void CopyInfo(const Manager &from)
    {
        plugin = from.plugin;
        func = from.func;
        tableOffset = from.tableOffset;
        tableIndex = from.tableIndex;
        proto = from.proto;
        cell = from.cell;
        version = from.version;
    }

    Plugin plugin = 0;
    HookManagerPubFunc func = nullptr;
    int tableOffset = 0;
    int tableIndex = -1;
    const char *proto = nullptr; // the module's own record, read only while it answers
    void *cell = nullptr;
    int version = 0; // a manager that sets none is the oldest kind
    std::vector<std::unique_ptr<VfnPtr>> entries;
};

// A method's prototype, kept by the core: the module's record goes with the module.
class ProtoCopy
{
public:
    explicit ProtoCopy(const char *proto)
    {
        if (proto[0] != '\0')
        {
            text_ = proto;
            return;
        }
        const ProtoInfo *info = reinterpret_cast<const ProtoInfo *>(proto);
        returnSize_ = info->retTypeSize;
        params_.assign(info->params, info->params + info->numOfParams + 1);
    }

    // Two string prototypes by their text, two records by sizes; across the kinds there is
    // nothing to compare, so the module is trusted.
    bool Matches(const char *proto) const
    {
        const bool isText = proto[0] != '\0';
        if (isText != !text_.empty())
            return true;
        if (isText)
            return text_ == proto;
        const ProtoInfo *info = reinterpret_cast<const ProtoInfo *>(proto);
        if (info->retTypeSize != returnSize_ || info->numOfParams + 1 != static_cast<int>(params_.size()))
            return false;
        return memcmp(info->params, params_.data(), params_.size() * sizeof(int)) == 0;
    }

private:
    std::string text_;
    int returnSize_ = 0;
    std::vector<int> params_;
};

struct HookCore::Container
{
    Container(const char *prototype, int offset, int index) : proto(prototype), tableOffset(offset), tableIndex(index)
    {
    }
    ProtoCopy proto;
    int tableOffset;
    int tableIndex;
    std::vector<std::unique_ptr<Manager>> managers; // the serving one first
};

class HookCore::CallClassImpl final : public GenericCallClass
{
public:
    CallClassImpl(void *object, size_t objectSize) : ptr(object), size(objectSize) {}
    void *GetThisPtr() override { return ptr; }
    void *GetOrigFunc(int vtableOffset, int vtableIndex) override
    {
        for (const Original &each : originals)
            if (each.tableOffset == vtableOffset && each.tableIndex == vtableIndex)
                return each.entry;
        return nullptr;
    }

    bool Covers(const void *object) const
    {
        const char *start = static_cast<const char *>(ptr);
        return object >= ptr && static_cast<const char *>(object) < start + size;
    }
    int OffsetOf(const void *object) const
    {
        return static_cast<int>(static_cast<const char *>(object) - static_cast<const char *>(ptr));
    }

    struct Original
    {
        int tableOffset; // from the object's start
        int tableIndex;
        void *entry;
    };
    void *ptr;
    size_t size;
    int refs = 1;
    std::vector<Original> originals;
};
} // namespace SourceHook
