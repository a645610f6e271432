// Placing and removing hooks, and the hook managers that serve them. The loop a hooked call
// runs is in hook_loop.cpp, the call classes in call_classes.cpp.
#include "hook_core.h"

#include "hook_records.h"
#include "table_writer.h"

namespace SourceHook
{
namespace
{
// Iterators a loop nests in before the pool has to grow; loops likewise.
const int kPreparedIters = 16;
const size_t kPreparedLoops = 32;

// Hands the element's ownership to the caller, who decides when it is destroyed; null when it is
// not in the vector. The others keep their order, which the managers' ranking by version relies
// on.
template <class T> std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>> &from, const T *which)
{
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == which)
        {
            std::unique_ptr<T> taken = std::move(*it);
            from.erase(it);
            return taken;
        }
    return nullptr;
}
} // namespace

HookCore::HookCore()
{
    // Room taken here lets loops start later without allocating, up to the prepared numbers.
    // iterPool_ owns the iterators; freeIters_ and usedIters_ hold plain pointers to them.
    loops_.reserve(kPreparedLoops);
    usedIters_.reserve(2 * kPreparedIters);
    freeIters_.reserve(2 * kPreparedIters);
    for (int i = 0; i < kPreparedIters; ++i)
    {
        iterPool_.push_back(std::unique_ptr<Iter>(new Iter()));
        freeIters_.push_back(iterPool_.back().get());
    }
}

HookCore::~HookCore()
{
    for (auto &container : containers_)
        for (auto &manager : container->managers)
            for (auto &entry : manager->entries)
            {
                // The original goes back into the table before the entry's handlers are destroyed,
                // as a call arriving through the slot would otherwise look for them.
                WriteTableEntry(entry->slot, entry->original);
                for (auto &iface : entry->ifaces)
                    for (HookList *list : {&iface->pre, &iface->post})
                        for (HookEntry &hook : list->hooks)
                            hook.handler->DeleteThis();
            }
}

int HookCore::GetIfaceVersion()
{
    return SH_IFACE_VERSION;
}

int HookCore::GetImplVersion()
{
    return SH_IMPL_VERSION;
}

// A container stands for one method signature at one place: prototype, table offset and table
// index must all agree. The prototype is compared through Matches, not by its address.
HookCore::Container *HookCore::FindContainer(const char *proto, int tableOffset, int tableIndex)
{
    for (auto &container : containers_)
        if (container->tableOffset == tableOffset && container->tableIndex == tableIndex &&
            container->proto.Matches(proto))
            return container.get();
    return nullptr;
}

HookCore::Container &HookCore::AddContainer(const char *proto, int tableOffset, int tableIndex)
{
    containers_.push_back(std::unique_ptr<Container>(new Container(proto, tableOffset, tableIndex)));
    return *containers_.back();
}

// A module's manager joins the last of its version group; one that comes first takes over
// the entries the previous first one served.
HookCore::Manager *HookCore::AddManager(Container &container, const Manager &info)
{
    auto &managers = container.managers;
    // AddHook comes here for every hook, so a manager already known by plug-in and function is
    // reused.
    for (auto &manager : managers)
        if (manager->plugin == info.plugin && manager->func == info.func)
            return manager.get();
    // Managers stand from the highest version down, and the front one serves all entries. With
    // versions 5 and 3 present, another 5 lands between them and serves nothing; a 6 lands in
    // front and takes over.
    auto place = managers.begin();
    while (place != managers.end() && (*place)->version >= info.version)
        ++place;
    const bool first = place == managers.begin();
    std::unique_ptr<Manager> added(new Manager());
    added->CopyInfo(info);
    Manager *manager = added.get();
    managers.insert(place, std::move(added));
    // After the insertion the former front manager is at index 1, the one place where entries can
    // be.
    if (first && managers.size() > 1 && !managers[1]->entries.empty())
        MoveEntries(*managers[1], *manager);
    return manager;
}

void HookCore::MoveEntries(Manager &from, Manager &to)
{
    // Just the pointers move: each entry keeps its address, its original and its hooked objects,
    // so references to it held elsewhere stay good.
    for (auto &entry : from.entries)
        to.entries.push_back(std::move(entry));
    from.entries.clear();
    from.func(HA_Unregister, nullptr);
    // The new module gets its manager before the slots are pointed at its hook function, which
    // needs it to find the hooks.
    to.func(HA_Register, &to);
    for (auto &entry : to.entries)
        Patch(*entry, to);
}

// The cell is read at every patch: a module may point it elsewhere between two.
bool HookCore::Patch(VfnPtr &entry, const Manager &manager)
{
    if (!manager.cell)
        return false;
    if (WriteTableEntry(entry.slot, *static_cast<void *const *>(manager.cell)))
        return true;
    // Remembered until the next UnloadPlugin, which clears it at its start and answers false if it
    // was set meanwhile.
    writeFailed_ = true;
    return false;
}

// Finds or makes, in turn, the container, the module's manager, the table entry and the object's
// record, then appends the hook. A refusal leaves the handler with the caller.
bool HookCore::AddHook(Plugin plugin, void *iface, int thisOffset, HookManagerPubFunc managerFunc,
                       ISHDelegate *handler, bool post)
{
    if (!iface || !managerFunc || !handler)
        return false;
    Manager info;
    if (managerFunc(HA_GetInfo, &info) != 0 || !info.proto || info.tableIndex < 0 || !info.cell)
        return false;
    info.func = managerFunc;
    info.plugin = plugin;
    char *object = static_cast<char *>(iface) + thisOffset;
    // With iface at 0x1000, a thisOffset of 8 and a tableOffset of 4, the table's address is read
    // at 0x100C; a tableIndex of 3 then picks its fourth entry. Objects sharing a table share the
    // slot, so one entry can hold several objects.
    void **slot = &(*reinterpret_cast<void ***>(object + info.tableOffset))[info.tableIndex];

    // A slot that a manager of another prototype serves cannot take this one's hook function.
    Container *container = FindContainer(info.proto, info.tableOffset, info.tableIndex);
    for (const auto &other : containers_)
        if (other.get() != container)
            for (const auto &manager : other->managers)
                if (manager->Find(slot))
                    return false;
    if (!container)
        container = &AddContainer(info.proto, info.tableOffset, info.tableIndex);
    AddManager(*container, info);

    // Looked up after AddManager, which may just have put a newer manager in front. The hook is
    // served by this one, whichever module asked for it.
    Manager &serving = *container->managers.front();
    // A manager is registered while it has entries: here before its first, and unregistered when
    // Retire removes its last or MoveEntries takes them away.
    if (serving.entries.empty())
        serving.func(HA_Register, &serving);
    VfnPtr *entry = serving.Find(slot);
    if (!entry)
    {
        std::unique_ptr<VfnPtr> added(new VfnPtr(slot));
        if (!Patch(*added, serving))
        {
            // Takes back the registration made above for an entry that never came to be. The
            // manager itself stays in the container.
            if (serving.entries.empty())
                serving.func(HA_Unregister, nullptr);
            return false;
        }
        entry = added.get();
        serving.entries.push_back(std::move(added));
    }
    Iface *hooked = entry->Find(object);
    // The call classes learn of the method once per object and entry, when the object's record is
    // made.
    if (!hooked)
    {
        entry->ifaces.push_back(std::unique_ptr<Iface>(new Iface(*this, object)));
        hooked = entry->ifaces.back().get();
        ApplyCallClassPatches(object, info.tableOffset, info.tableIndex, entry->original);
    }
    (post ? hooked->post : hooked->pre).hooks.push_back(HookEntry{handler, false, plugin, thisOffset, nextSerial_++});
    // From here the core owns the handler and ends it with DeleteThis, on removal or in the
    // destructor.
    return true;
}

// The handler passed in is a probe: placed hooks are compared with it through IsEqual, and it need
// not be the very object that was placed. managerFunc serves just to find the container, since
// another module's manager may be serving the hook.
bool HookCore::RemoveHook(Plugin plugin, void *iface, int thisOffset, HookManagerPubFunc managerFunc,
                          ISHDelegate *handler, bool post)
{
    if (!managerFunc || !handler)
        return false;
    Manager info;
    if (managerFunc(HA_GetInfo, &info) != 0 || !info.proto)
        return false;
    Container *container = FindContainer(info.proto, info.tableOffset, info.tableIndex);
    if (!container || container->managers.empty())
        return false;
    // Found by the object's address alone, not through its table: the object may be gone.
    const void *object = static_cast<char *>(iface) + thisOffset;
    Manager &serving = *container->managers.front();
    for (auto &entry : serving.entries)
        if (Iface *hooked = entry->Find(object))
            return RemoveMatching(plugin, serving, *entry, *hooked, handler, thisOffset, post);
    return false;
}

// Which hooks go is settled before any handler is destroyed: the probe may be one of them.
bool HookCore::RemoveMatching(Plugin plugin, Manager &manager, VfnPtr &entry, Iface &iface, ISHDelegate *probe,
                              int thisOffset, bool post)
{
    HookList &list = post ? iface.post : iface.pre;
    std::vector<int> matching;
    for (int i = 0; i < static_cast<int>(list.hooks.size()); ++i)
    {
        const HookEntry &hook = list.hooks[i];
        if (hook.plugin == plugin && hook.thisOffset == thisOffset && hook.handler->IsEqual(probe))
            matching.push_back(i);
    }
    // From the back, so that the indexes still to come stay right: with 1 and 3 matching, erasing
    // 3 leaves 1 where it was.
    for (auto it = matching.rbegin(); it != matching.rend(); ++it)
    {
        ISHDelegate *handler = list.hooks[*it].handler;
        // The hook leaves the list and the iterators are corrected before DeleteThis, so nothing
        // in the list leads to a destroyed handler.
        list.hooks.erase(list.hooks.begin() + *it);
        FixIterators(list, *it);
        handler->DeleteThis();
    }
    // Retire can destroy both the object's record and the entry, so neither may be touched after
    // it.
    if (iface.Empty())
        Retire(manager, entry, iface);
    return !matching.empty();
}

// A running loop on the object stops at its next question; its records stay until it ends.
void HookCore::Retire(Manager &manager, VfnPtr &entry, Iface &iface)
{
    for (Loop &loop : loops_)
        if (loop.iface == &iface)
            loop.shouldContinue = false;
    // Done while the record still exists, as its address is needed to find the call class records.
    RemoveCallClassPatches(iface.ptr, manager.tableOffset, manager.tableIndex);
    std::unique_ptr<Iface> gone = TakeOut(entry.ifaces, &iface);
    // Any running loop keeps the record alive, not just one on this object. Without loops it is
    // destroyed when this function returns.
    if (!loops_.empty())
        retiredIfaces_.push_back(std::move(gone));
    // Other objects are still hooked through the same slot, so the table must keep leading to the
    // hook function.
    if (!entry.ifaces.empty())
        return;
    // Left in place when the table cannot be written: calls then still reach the method
    // through the hook function, which finds no object to run handlers for.
    if (!WriteTableEntry(entry.slot, entry.original))
    {
        // The entry stays among the manager's entries without objects, so a later AddHook on this
        // slot finds it and does not patch again.
        writeFailed_ = true;
        return;
    }
    std::unique_ptr<VfnPtr> unhooked = TakeOut(manager.entries, &entry);
    if (!loops_.empty())
        retiredEntries_.push_back(std::move(unhooked));
    if (manager.entries.empty())
        manager.func(HA_Unregister, nullptr);
}

void HookCore::FixIterators(const HookList &list, int erased)
{
    for (Iter *iter : usedIters_)
    {
        // Iterators are matched by list, as positions in another object's list, or in the other of
        // pre and post, are not shifted.
        if (iter->list != &list)
            continue;
        // One that stood on the removed hook goes on, at its Next, with the hook after it.
        if (iter->position >= erased)
            --iter->position;
    }
}

void HookCore::RemoveHookManager(Plugin plugin, HookManagerPubFunc managerFunc)
{
    if (!managerFunc)
        return;
    Manager info;
    if (managerFunc(HA_GetInfo, &info) != 0 || !info.proto)
        return;
    Container *container = FindContainer(info.proto, info.tableOffset, info.tableIndex);
    if (!container)
        return;
    Manager *manager = nullptr;
    for (auto &each : container->managers)
        if (each->plugin == plugin && each->func == managerFunc)
            manager = each.get();
    if (!manager)
        return;

    // The plug-in's own hooks on the entries it serves go first; those of others stay.
    std::vector<PlacedHook> own;
    // Gathered first and removed afterwards, because removal erases from the very vectors walked
    // here.
    for (auto &entry : manager->entries)
        for (auto &iface : entry->ifaces)
            for (bool post : {false, true})
                for (const HookEntry &hook : (post ? iface->post : iface->pre).hooks)
                    if (hook.plugin == plugin)
                        own.push_back(PlacedHook{iface->ptr, hook.thisOffset, hook.handler, post});
    for (const PlacedHook &placed : own)
        RemoveIfStillPlaced(plugin, *manager, placed);

    auto &managers = container->managers;
    // What remains is held by other plug-ins' hooks, or could not be written back to its table.
    if (!manager->entries.empty())
    {
        Manager *successor = nullptr;
        for (auto &each : managers)
            if (each.get() != manager && !successor)
                successor = each.get();
        // No other module can take the entries over: the manager, and its module, stay.
        if (!successor)
            return;
        // The manager is out of the list but kept alive by this pointer, since MoveEntries still
        // reads its entries and calls its function. The successor is the next in version order.
        std::unique_ptr<Manager> gone = TakeOut(managers, manager);
        MoveEntries(*gone, *successor);
        return;
    }
    // The pointer returned is dropped, which destroys the manager. The container stays even when
    // this was its last, so its users check for an empty list.
    TakeOut(managers, manager);
}

// A gathered handler may already be destroyed, because RemoveMatching takes all equal hooks at
// once. It is therefore looked up by address and used as a probe only once found.
void HookCore::RemoveIfStillPlaced(Plugin plugin, Manager &manager, const PlacedHook &placed)
{
    for (auto &entry : manager.entries)
    {
        Iface *iface = entry->Find(placed.object);
        if (!iface)
            continue;
        bool still = false;
        for (const HookEntry &hook : (placed.post ? iface->post : iface->pre).hooks)
            still = still || hook.handler == placed.handler;
        if (still)
            RemoveMatching(plugin, manager, *entry, *iface, placed.handler, placed.thisOffset, placed.post);
        // RemoveMatching may have erased the entry from the vector being walked, so the loop
        // cannot go on.
        return;
    }
}

bool HookCore::UnloadPlugin(Plugin plugin)
{
    writeFailed_ = false;
    // Its hooks, through whichever module's manager serves each, then its managers.
    struct Placed
    {
        // The container is noted rather than the manager; its front manager is looked up at the
        // moment of removal.
        Container *container;
        PlacedHook hook;
    };
    std::vector<Placed> hooks;
    // Functions are copied out because RemoveHookManager erases the managers they come from.
    std::vector<HookManagerPubFunc> managers;
    for (auto &container : containers_)
        for (auto &manager : container->managers)
        {
            if (manager->plugin == plugin)
                managers.push_back(manager->func);
            for (auto &entry : manager->entries)
                for (auto &iface : entry->ifaces)
                    for (bool post : {false, true})
                        for (const HookEntry &hook : (post ? iface->post : iface->pre).hooks)
                            if (hook.plugin == plugin)
                                hooks.push_back(Placed{container.get(),
                                                       PlacedHook{iface->ptr, hook.thisOffset, hook.handler, post}});
        }
    // These include hooks served by other modules' managers, which RemoveHookManager would not
    // reach, as it looks just at the entries of the manager it removes.
    for (const Placed &placed : hooks)
        if (!placed.container->managers.empty())
            RemoveIfStillPlaced(plugin, *placed.container->managers.front(), placed.hook);
    for (HookManagerPubFunc func : managers)
        RemoveHookManager(plugin, func);

    // A table entry written neither back nor over to another module still runs its code.
    bool gone = !writeFailed_;
    // A manager can have stayed behind: when the plug-in's manager is the container's only one and
    // another plug-in still has a hook there, nobody can take over and the answer is false.
    for (auto &container : containers_)
        for (auto &manager : container->managers)
            gone = gone && manager->plugin != plugin;
    return gone;
}

// Tells whether hooks of other plug-ins run through entries this one serves. True does not mean
// that UnloadPlugin must fail, as another module's manager may take those entries over.
bool HookCore::IsPluginInUse(Plugin plugin)
{
    for (auto &container : containers_)
        for (auto &manager : container->managers)
        {
            if (manager->plugin != plugin)
                continue;
            for (auto &entry : manager->entries)
                for (auto &iface : entry->ifaces)
                    for (HookList *list : {&iface->pre, &iface->post})
                        for (const HookEntry &hook : list->hooks)
                            if (hook.plugin != plugin)
                                return true;
        }
    return false;
}

// Marks the hooks present now, whoever's manager serves them. They stay in their lists and the
// tables stay patched, so unpausing restores them in their old order.
void HookCore::SetPaused(Plugin plugin, bool paused)
{
    for (auto &container : containers_)
        for (auto &manager : container->managers)
            for (auto &entry : manager->entries)
                for (auto &iface : entry->ifaces)
                    for (HookList *list : {&iface->pre, &iface->post})
                        for (HookEntry &hook : list->hooks)
                            if (hook.plugin == plugin)
                                hook.paused = paused;
}

void HookCore::PausePlugin(Plugin plugin)
{
    SetPaused(plugin, true);
}

void HookCore::UnpausePlugin(Plugin plugin)
{
    SetPaused(plugin, false);
}

// Paused hooks count too, and so do those served by another plug-in's manager.
int HookCore::CountHooks(Plugin plugin) const
{
    int count = 0;
    for (const auto &container : containers_)
        for (const auto &manager : container->managers)
            for (const auto &entry : manager->entries)
                for (const auto &iface : entry->ifaces)
                    for (const HookList *list : {&iface->pre, &iface->post})
                        for (const HookEntry &hook : list->hooks)
                            count += hook.plugin == plugin ? 1 : 0;
    return count;
}

int HookCore::ListHooks(HookInfo *out, int max) const
{
    if (!out || max <= 0)
        return 0;
    // Written in placement order: each pass takes the earliest hook not yet written.
    int written = 0;
    unsigned after = 0;
    // Lets the first pass accept a serial of 0, which the comparison with after would skip. With
    // serials 7, 3 and 5 and a max of 2, the passes write 3, then 5.
    bool first = true;
    while (written < max)
    {
        const HookEntry *earliest = nullptr;
        HookInfo info{};
        for (const auto &container : containers_)
            for (const auto &manager : container->managers)
                for (const auto &entry : manager->entries)
                    for (const auto &iface : entry->ifaces)
                        for (bool post : {false, true})
                            for (const HookEntry &hook : (post ? iface->post : iface->pre).hooks)
                                if ((first || hook.serial > after) && (!earliest || hook.serial < earliest->serial))
                                {
                                    earliest = &hook;
                                    // Copied along with the candidate, as the object and the table
                                    // index are known just inside these loops.
                                    info = HookInfo{hook.plugin, iface->ptr, manager->tableIndex, post};
                                }
        if (!earliest)
            break;
        out[written++] = info;
        after = earliest->serial;
        first = false;
    }
    // The number written, at most max; it does not tell whether further hooks were left out.
    return written;
}
} // namespace SourceHook
