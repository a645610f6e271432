/*
 * Loads, pauses and unloads plug-ins inside a game server, with one record for each in plugins_.
 * StartWithGame fills the environment from the engine's factory before it loads the startup
 * plug-ins, and the game folder must be set by then, as the list's path is built from it. A file,
 * a linked factory and a line of the list all end in Load, and both a failed start and an unload
 * end in Release, which takes a plug-in's traces out before its library. Hooks are tracked per
 * plug-in id in hooks_, which pausing and unloading keep in step with the records.
 */
#include "host/host.h"

#include <string.h>

#include "common/console_printer.h"
#include "common/library.h"
#include "common/paths.h"
#include "common/text.h"
#include "engine/eiface.h"
#include "engine/icvar.h"
#include "hook_core.h"
#include "host/host_console.h"
#include "host/host_hooks.h"
#include "host/plugin_calls.h"
#include "host/plugin_list.h"

namespace sim
{
namespace
{
// Set by StartWithGame, and cleared by the destructor of the host it points to.
Host *g_activeHost = nullptr;

// A list names a few plug-ins, a line each.
const size_t kMaxPluginListBytes = 64 * 1024;

// Host-side reasons for a failed load, cut to the caller's buffer.
void SetError(char *error, size_t maxlen, const std::string &text)
{
    // Without this test, `maxlen - 1` would wrap round for a size of 0.
    if (!error || maxlen == 0)
        return;
    // One byte is kept for the terminator: with maxlen 8, a text of 20 characters is cut to 7 and
    // the zero goes to index 7.
    const size_t length = text.size() < maxlen - 1 ? text.size() : maxlen - 1;
    memcpy(error, text.data(), length);
    error[length] = '\0';
}
} // namespace

Host::Host(ConsolePrinter &console) : console_(console), hooks_(new SourceHook::HookCore()) {}

Host::~Host()
{
    // Plug-ins go first, while the hook core and the environment that their unloading uses still
    // exist.
    UnloadAll();
    // The game's tables back as they were before the game library goes.
    hooks_->UnloadPlugin(kHostPluginId);
    // Another host may have started since; its entry must stay.
    if (g_activeHost == this)
        g_activeHost = nullptr;
}

Host *Host::ActiveHost()
{
    return g_activeHost;
}

void Host::SetGameFolder(const std::string &gameFolder, const std::string &ownFile)
{
    environment_.gameDir = gameFolder;
    ownFile_ = ownFile;
}

// Keeps the library along with the factory and the game pointer, since both lead into its code.
// The same factory is also handed on as the environment's server factory.
void Host::TakeGame(std::unique_ptr<Library> library, CreateInterfaceFn factory, IServerGameDLL *game)
{
    gameLibrary_ = std::move(library);
    gameFactory_ = factory;
    gameDll_ = game;
    environment_.serverFactory = factory;
    auto *clients = static_cast<IServerGameClients *>(factory(SERVER_GAME_CLIENTS_INTERFACE_VERSION, nullptr));
    if (!clients)
    {
        console_.Print("[META] The game offers no " SERVER_GAME_CLIENTS_INTERFACE_VERSION ": a client's meta goes to the game");
    }
    // `clients` may be null here: its absence is reported above but does not keep the game's own
    // hooks from being tried.
    if (!PlaceHostHooks(*this, game, clients))
        console_.Print("[META] Could not hook the game: plug-ins load without the host's own hooks");
}

void Host::StartWithGame(CreateInterfaceFn engineFactory, CreateInterfaceFn physicsFactory,
                         CreateInterfaceFn fileSystemFactory, CGlobalVars *globals)
{
    // The factories handed to plug-ins are plain functions: they serve the host of the
    // running server, of which a process has one.
    g_activeHost = this;
    environment_.engineFactory = engineFactory;
    environment_.physicsFactory = physicsFactory;
    environment_.fileSystemFactory = fileSystemFactory;
    environment_.globals = globals;
    environment_.engine = static_cast<IVEngineServer *>(engineFactory(ENGINE_SERVER_INTERFACE_VERSION, nullptr));
    environment_.console = static_cast<ICvar *>(engineFactory(VENGINE_CVAR_INTERFACE_VERSION, nullptr));
    // Both are needed from here on: the commands are registered on the console by reference, so a
    // null one must not get past this point.
    if (!environment_.engine || !environment_.console)
    {
        console_.Print("[META] The engine offers no " ENGINE_SERVER_INTERFACE_VERSION " or " VENGINE_CVAR_INTERFACE_VERSION
                       ": the host loads no plug-in");
        return;
    }
    RegisterHostCommands(*this, *environment_.console);
    LoadStartupPlugins();
}

// Tells the plug-ins loaded at startup, which Load leaves untold, that the others are there too.
// One plug-in with a refusal on record turns the startup result false, and it stays false for the
// rest of the loop.
void Host::AllPluginsLoaded()
{
    for (const auto &plugin : plugins_)
    {
        PluginCalls(plugin->plugin).AllPluginsLoaded();
        startupPluginsLoaded_ = startupPluginsLoaded_ && plugin->refused == 0;
    }
}

void Host::StopWithGame()
{
    // Plug-ins go before the host's own command, while the console can still be reached to unlink
    // their objects.
    UnloadAll();
    if (environment_.console)
        Unlink(HostMetaCommand());
}

// Counts as a late load, so Load calls the plug-in's AllPluginsLoaded at once.
int Host::LoadPlugin(const std::string &path, char *error, size_t maxlen)
{
    return LoadBinary(path, error, maxlen, true);
}

int Host::LoadBinary(const std::string &path, char *error, size_t maxlen, bool late)
{
    // Owned here until it is moved into Load, so an early return drops the library again.
    std::unique_ptr<Library> library(new Library());
    if (!library->Open(path))
    {
        SetError(error, maxlen, library->Error());
        return -1;
    }
    CreateInterfaceFn fn = reinterpret_cast<CreateInterfaceFn>(library->Symbol("CreateInterface"));
    if (!fn)
    {
        SetError(error, maxlen, path + " exports no CreateInterface");
        return -1;
    }
    return Load(std::move(library), fn, path, error, maxlen, late);
}

// There is no library to own, so the record's library stays null and Release has none to retain.
int Host::LoadPluginFactory(CreateInterfaceFn fn, const char *label, char *error, size_t maxlen)
{
    if (!fn)
    {
        SetError(error, maxlen, "no plug-in factory");
        return -1;
    }
    return Load(nullptr, fn, label ? label : "(linked)", error, maxlen, true);
}

const char *const Host::kDefaultPluginList = "addons/metamod/metaplugins.ini";

void Host::LoadStartupPlugins()
{
    // Set even when no plug-ins are to be loaded; it makes the next ReloadPluginList that gets as
    // far as testing it do nothing.
    firstLevel_ = true;
    if (!loadsPlugins_)
        return;
    // A linked plug-in takes the place of the list, which is then not read at all.
    if (!linkedPlugin_)
    {
        startupPluginsLoaded_ = LoadListedPlugins(false);
        return;
    }
    // One byte longer than the size the plug-in is told, so the terminator set below fits even if
    // the plug-in fills the whole length without ending its text.
    char error[kLoadErrorSize + 1] = "";
    if (Load(nullptr, linkedPlugin_, "linked plug-in", error, kLoadErrorSize, false) < 0)
    {
        error[kLoadErrorSize] = '\0';
        console_.Print(Format("[META] Failed to load the linked plug-in: %s", error).c_str());
        startupPluginsLoaded_ = false;
    }
}

// The first call after startup only clears firstLevel_, since the list has just been read. Later
// calls load what the list has gained since, as late plug-ins; entries taken off the list are not
// unloaded.
void Host::ReloadPluginList()
{
    if (!loadsPlugins_ || linkedPlugin_)
        return;
    if (firstLevel_)
    {
        firstLevel_ = false;
        return;
    }
    LoadListedPlugins(true);
}

// True when no listed plug-in failed to load; one that is loaded already is skipped and does not
// count as a failure.
bool Host::LoadListedPlugins(bool late)
{
    // A name from the command line replaces the default but is still taken relative to the game
    // folder: with the folder "game" and no name given, the path is
    // "game/addons/metamod/metaplugins.ini".
    const char *named = environment_.console ? environment_.console->GetCommandLineValue("mm_pluginsfile") : nullptr;
    std::string file = environment_.gameDir + "/" + (named ? named : kDefaultPluginList);
    UseSystemSeparators(&file[0], file.size());
    std::string text;
    switch (ReadWholeFile(file, kMaxPluginListBytes, text))
    {
    case FILE_READ:
        break;
    case FILE_UNREADABLE:
        // No list: a server without plug-ins, which is no failure.
        console_.Print(Format("[META] Could not read the plug-in list %s", file.c_str()).c_str());
        return true;
    case FILE_TOO_LARGE:
        console_.Print(Format("[META] The plug-in list %s is larger than %u bytes; not read", file.c_str(),
                              static_cast<unsigned>(kMaxPluginListBytes))
                           .c_str());
        // Unlike a list that cannot be read, one that is too large counts as a failed startup.
        return false;
    }
    bool loaded = true;
    int count = 0, already = 0;
    for (const ListedPlugin &listed : ParsePluginList(text, environment_.gameDir))
    {
        bool known = false;
        // Compares the exact text, which LoadBinary stored as the label. A second spelling of the
        // path gets past this, but is refused in Load if it yields the same plug-in object.
        for (const auto &plugin : plugins_)
            known = known || plugin->label == listed.binary;
        if (known)
        {
            ++already;
            continue;
        }
        char error[kLoadErrorSize + 1] = "";
        if (LoadBinary(listed.binary, error, kLoadErrorSize, late) < 0)
        {
            error[kLoadErrorSize] = '\0';
            console_.Print(Format("[META] Failed to load %s: %s", listed.binary.c_str(), error).c_str());
            loaded = false;
            // One failure does not stop the rest of the list; it only turns the result false.
            continue;
        }
        ++count;
    }
    std::string summary = Format("[META] Loaded %d plug-in%s from %s", count, count == 1 ? "" : "s", file.c_str());
    if (already > 0)
        summary += Format(" (%d already loaded)", already);
    console_.Print(summary.c_str());
    return loaded;
}

// Takes a plug-in from its factory to running: get the object, check its API version, refuse a
// duplicate, make the record, then start it. Returns the new id, or -1 with the reason in `error`.
// Until the record takes the library over, each return drops it.
int Host::Load(std::unique_ptr<Library> library, CreateInterfaceFn fn, const std::string &label, char *error,
               size_t maxlen, bool late)
{
    int returnCode = 0;
    ISmmPlugin *plugin = static_cast<ISmmPlugin *>(fn(METAMOD_PLAPI_NAME, &returnCode));
    if (!plugin)
    {
        SetError(error, maxlen, label + " offers no " METAMOD_PLAPI_NAME);
        return -1;
    }
    // The versions from kMinPluginApi up to the host's own share the table the host calls;
    // nothing of another may be called.
    const int version = PluginCalls(plugin).GetApiVersion();
    if (version < kMinPluginApi)
    {
        SetError(error, maxlen, Format("its plug-in API %d is older than the oldest this host loads (%d)", version,
                                       kMinPluginApi));
        return -1;
    }
    if (version > METAMOD_PLAPI_VERSION)
    {
        SetError(error, maxlen, Format("its plug-in API %d is newer than this host's (%d)", version,
                                       METAMOD_PLAPI_VERSION));
        return -1;
    }
    for (const auto &loaded : plugins_)
    {
        // The same object twice would be started twice; the library reference just taken
        // is dropped again with `library`.
        if (loaded->plugin == plugin)
        {
            SetError(error, maxlen, Format("already loaded as plug-in %d", loaded->id));
            return -1;
        }
    }

    std::unique_ptr<LoadedPlugin> record(new LoadedPlugin());
    // The id is used up even if the plug-in then refuses to start: when that one had 3, the next
    // gets 4.
    record->id = nextId_++;
    record->label = label;
    record->library = std::move(library);
    record->plugin = plugin;
    // Recorded before the plug-in's own Load runs, so that Find already knows the id if the
    // plug-in calls back into the host.
    plugins_.push_back(std::move(record));
    const int id = plugins_.back()->id;

    if (!PluginCalls(plugin).Load(id, this, error, maxlen, late))
    {
        // A plug-in may have placed hooks or registered console objects before it refused, so it
        // is taken out in the same way as a running one.
        Release(plugins_.end() - 1);
        return -1;
    }
    // A late plug-in has missed the common round in Host::AllPluginsLoaded and is told here; a
    // startup one waits for that round.
    if (late)
        PluginCalls(plugin).AllPluginsLoaded();
    return id;
}

bool Host::UnloadPlugin(int id)
{
    return Unload(id, false);
}

void Host::UnloadAll()
{
    // Newest first. Forcing makes the loop end: each pass removes a record even when the plug-in
    // refuses.
    while (!plugins_.empty())
        Unload(plugins_.back()->id, true);
}

bool Host::Unload(int id, bool force)
{
    auto it = plugins_.begin();
    while (it != plugins_.end() && (*it)->id != id)
        ++it;
    if (it == plugins_.end())
        return false;
    // The buffer below is sized by kUnloadErrorSize, so kShutdownErrorSize must not be larger.
    const size_t size = force ? kShutdownErrorSize : kUnloadErrorSize;
    char error[kUnloadErrorSize + 1] = "";
    // The call stands before the test of `force`, so a plug-in is told of a forced unload as well;
    // only its refusal is ignored.
    if (!PluginCalls((*it)->plugin).Unload(error, size) && !force)
    {
        error[size] = '\0';
        console_.Print(Format("[META] Plug-in %d refused to unload: %s", id, error).c_str());
        return false;
    }
    Release(it);
    return true;
}

// `it` must point at a record in plugins_, and is no longer valid afterwards.
void Host::Release(std::vector<std::unique_ptr<LoadedPlugin>>::iterator it)
{
    LoadedPlugin &plugin = **it;
    // Hooks first, then console objects, then the library, as the real host goes: the
    // plug-in's hook core pointer and id stay valid until its hooks are gone, and its handlers'
    // bindings are destroyed by its own code, so the library goes last.
    // A plug-in that left hooks in place would leave the engine calling into a library that is
    // about to go.
    const int left = hooks_->CountHooks(plugin.id);
    if (left > 0)
        console_.Print(Format("[META] Plug-in %d left %d hook(s) in place; removed them", plugin.id, left).c_str());
    // Asked even with no hook left: a table entry its own removal could not restore still
    // runs its code, and then the library must stay.
    if (!hooks_->UnloadPlugin(plugin.id) && plugin.library)
    {
        console_.Print(
            Format("[META] Plug-in %d's code is still in a virtual table; its library stays loaded", plugin.id).c_str());
        // Moved out of the record, so that destroying the record below does not close the library.
        retained_.push_back(std::move(plugin.library));
    }
    // Variables first, then commands, as the real host takes them out.
    for (bool commands : {false, true})
        for (const ConsoleObject &held : plugin.registered)
            if (held.command == commands)
                Unlink(held.object);
    // Taken out of the list before it is destroyed, so plugins_ no longer holds the record while
    // the library goes.
    std::unique_ptr<LoadedPlugin> gone = std::move(*it);
    plugins_.erase(it);
    gone.reset(); // the library last
}

bool Host::PausePlugin(int id, std::string &why)
{
    return SetPaused(id, true, why);
}

bool Host::UnpausePlugin(int id, std::string &why)
{
    return SetPaused(id, false, why);
}

bool Host::SetPaused(int id, bool pause, std::string &why)
{
    LoadedPlugin *loaded = Find(id);
    if (!loaded)
    {
        why = Format("no plugin with id %d", id);
        return false;
    }
    // Asking for the state it already has is refused, so the plug-in does not get the same call
    // twice in a row.
    if (loaded->paused == pause)
    {
        why = Format(pause ? "plugin %d is paused already" : "plugin %d is not paused", id);
        return false;
    }
    char error[kUnloadErrorSize + 1] = "";
    const PluginCalls calls(loaded->plugin);
    // The plug-in is asked first; the flag and its hooks change only once it agrees, so a refusal
    // leaves both as they were.
    if (!(pause ? calls.Pause(error, kUnloadErrorSize) : calls.Unpause(error, kUnloadErrorSize)))
    {
        error[kUnloadErrorSize] = '\0';
        why = Format("plugin %d refused: %s", id, error);
        return false;
    }
    loaded->paused = pause;
    if (pause)
        hooks_->PausePlugin(id);
    else
        hooks_->UnpausePlugin(id);
    return true;
}

// An unknown id gives false, just like a plug-in that is running.
bool Host::IsPaused(int id)
{
    LoadedPlugin *loaded = Find(id);
    return loaded && loaded->paused;
}

// The pointer holds until that plug-in is released: records are allocated one by one, so a growing
// plugins_ does not move them.
Host::LoadedPlugin *Host::Find(int id)
{
    for (const auto &loaded : plugins_)
        if (loaded->id == id)
            return loaded.get();
    return nullptr;
}

ISmmPlugin *Host::Plugin(int id)
{
    LoadedPlugin *loaded = Find(id);
    return loaded ? loaded->plugin : nullptr;
}

// A copy, so a caller may unload plug-ins while going through it.
std::vector<int> Host::PluginIds() const
{
    std::vector<int> ids;
    for (const auto &loaded : plugins_)
        ids.push_back(loaded->id);
    return ids;
}

int Host::RegisteredCount(int id)
{
    LoadedPlugin *loaded = Find(id);
    return loaded ? static_cast<int>(loaded->registered.size()) : 0;
}

// `i` runs from 0 to RegisteredCount(id) - 1; outside that, or for an unknown id, the result is
// null. The negative case is tested before the cast to size_t, which would turn it into a huge
// index.
ConCommandBase *Host::Registered(int id, int i)
{
    LoadedPlugin *loaded = Find(id);
    if (!loaded || i < 0 || i >= static_cast<int>(loaded->registered.size()))
        return nullptr;
    return loaded->registered[static_cast<size_t>(i)].object;
}

void Host::Withhold(const std::string &name)
{
    withheld_.push_back(name);
}
} // namespace sim
