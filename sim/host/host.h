// The plug-in host, as the 1.3 host stands between the engine and the game: it opens the game
// library itself and hooks the game, loads plug-in binaries by path (or takes a plug-in
// linked into the program), hands each the host API (ISmmAPI) and the hook facility, keeps
// their console objects in the engine's console, and takes everything back when they unload.
// Reaches the engine only through the factories the game's DLLInit is given, and prints
// through the ConsolePrinter it is built with.
// Threading: everything runs on the server's main thread.
#pragma once

#include <stddef.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/library.h"
#include "common/sim_host.h"
#include "metamod/ISmmPlugin.h"

class ICvar;
class IServerGameClients;
class IServerGameDLL;
class IVEngineServer;
namespace SourceHook
{
class HookCore;
}

namespace sim
{
class CommandArgs;
class ConsolePrinter;

// What the host needs of the server it sits in.
struct HostEnvironment
{
    CreateInterfaceFn engineFactory = nullptr;
    CreateInterfaceFn serverFactory = nullptr;
    CreateInterfaceFn physicsFactory = nullptr;
    CreateInterfaceFn fileSystemFactory = nullptr;
    CGlobalVars *globals = nullptr;
    ICvar *console = nullptr;
    IVEngineServer *engine = nullptr;
    std::string gameDir;
};

class Host final : public ISmmAPI
{
public:
    explicit Host(ConsolePrinter &console);
    ~Host(); // unloads every plug-in
    Host(const Host &) = delete;
    Host &operator=(const Host &) = delete;

    static const int kHostPluginId = ISimHost::kHostPluginId;

    // The game folder, as the host found it, and the host's own file.
    void SetGameFolder(const std::string &gameFolder, const std::string &ownFile);
    // The game library answered the engine's first request: the host keeps it, with its
    // factory, and hooks the game.
    void TakeGame(std::unique_ptr<Library> library, CreateInterfaceFn factory, IServerGameDLL *game);
    bool GameKnown() const { return gameFactory_ != nullptr; }
    CreateInterfaceFn GameFactory() const { return gameFactory_; }

    // The host's hooks on the game: in DLLInit's pre hook, the engine's factories and console
    // taken, the host's console objects registered and the start's plug-ins loaded; in its
    // post hook AllPluginsLoaded; in DLLShutdown's pre hook every plug-in unloaded and the
    // host's console objects taken back; a client's "meta" (true: it was one).
    void StartWithGame(CreateInterfaceFn engineFactory, CreateInterfaceFn physicsFactory,
                       CreateInterfaceFn fileSystemFactory, CGlobalVars *globals);
    void AllPluginsLoaded();
    void StopWithGame();
    bool ClientMeta(edict_t *client);

    // What the start loads: by default the list; or the linked plug-in `fn`; or nothing.
    void LoadLinkedPluginAtStart(CreateInterfaceFn fn) { linkedPlugin_ = fn; }
    void LoadNoPluginsAtStart() { loadsPlugins_ = false; }
    bool StartupPluginsLoaded() const { return startupPluginsLoaded_; }

    // Loads the binary, asks its CreateInterface for "ISmmPlugin" and calls Load with the new
    // id, this host and `error`/`maxlen` as given (null/0 allowed), then AllPluginsLoaded.
    // Returns the plug-in id (from 1), or -1 with the reason in `error`.
    int LoadPlugin(const std::string &path, char *error, size_t maxlen);
    // The same for a plug-in linked into the program, found through `fn`.
    int LoadPluginFactory(CreateInterfaceFn fn, const char *label, char *error, size_t maxlen);
    // Unload (with a buffer of kUnloadErrorSize), then any hooks it left (with a warning),
    // then its console objects out of the engine's console, then its library, unless a table
    // still holds its code (a warning). False when there is no such plug-in or it refused.
    bool UnloadPlugin(int id);
    // Last loaded first, each Unload with a buffer of kShutdownErrorSize; a refusal does not
    // keep a plug-in at shutdown.
    void UnloadAll();
    // Pause (Unpause) with a buffer of kUnloadErrorSize and, when the plug-in agrees, every
    // hook of it passed over (run again); its console objects stay. False with the reason in
    // `why` when there is no such plug-in, it is paused already (not paused) or it refused.
    bool PausePlugin(int id, std::string &why);
    bool UnpausePlugin(int id, std::string &why);
    bool IsPaused(int id);

    static const size_t kLoadErrorSize = ISimHost::kLoadErrorSize;
    static const size_t kUnloadErrorSize = ISimHost::kUnloadErrorSize;
    static const size_t kShutdownErrorSize = ISimHost::kShutdownErrorSize;
    // The plug-in API versions the host loads.
    static const int kMinPluginApi = 7;

    // At every level's end after the first: the list read again, and what it newly names
    // loaded late (a listed binary already loaded is passed over). Not when the start loaded
    // a linked plug-in or none.
    void ReloadPluginList();
    // The plug-in list the 1.3 host reads unless the command line names another.
    static const char *const kDefaultPluginList;

    ISmmPlugin *Plugin(int id);
    std::vector<int> PluginIds() const;
    ISmmAPI &Api() { return *this; }
    SourceHook::HookCore &Hooks() { return *hooks_; }
    // The console objects of plug-in `id` that the console took, in the order received; a
    // refused one is reported, and `meta list` shows its plug-in as not fully loaded.
    int RegisteredCount(int id);
    ConCommandBase *Registered(int id, int i);
    // The host's factories refuse `name` from now on: a full version string, or a base name
    // without digits for every version.
    void Withhold(const std::string &name);

    // The texts plug-ins printed with ConPrint and ConPrintf, exactly as printed (the server's
    // output shows each as a line of its own, whatever line breaks it ends with). The latest
    // kKeptConsoleTexts are kept, oldest first.
    static const size_t kKeptConsoleTexts = 256;
    const std::deque<std::string> &ConsoleTexts() const { return consoleTexts_; }

    // The "meta" console command: list, load PATH, unload ID, pause ID, unpause ID. False when
    // it failed.
    bool MetaCommand(const CommandArgs &args);
    // The running console command's arguments, as the engine hands them out.
    bool ReadCommand(CommandArgs &args);

    // ISmmAPI, in its order
    void LogMsg(ISmmPlugin *pl, const char *msg, ...) override;
    CreateInterfaceFn engineFactory(bool syn) override;
    CreateInterfaceFn physicsFactory(bool syn) override;
    CreateInterfaceFn fileSystemFactory(bool syn) override;
    CreateInterfaceFn serverFactory(bool syn) override;
    CGlobalVars *pGlobals() override;
    void SetLastMetaReturn(META_RES res) override;
    META_RES GetLastMetaReturn() override;
    IConCommandBaseAccessor *GetCvarBaseAccessor() override;
    bool RegisterConCmdBase(ISmmPlugin *plugin, ConCommandBase *pCommand) override;
    void UnregisterConCmdBase(ISmmPlugin *plugin, ConCommandBase *pCommand) override;
    void ConPrint(const char *str) override;
    void ConPrintf(const char *fmt, ...) override;
    bool RemotePrintingAvailable() override;
    void GetApiVersions(int &major, int &minor, int &plvers, int &plmin) override;
    void GetShVersions(int &shvers, int &shimpl) override;
    void AddListener(ISmmPlugin *plugin, IMetamodListener *pListener) override;
    void *MetaFactory(const char *iface, int *ret, PluginId *id) override;
    int FormatIface(char iface[], unsigned int maxlength) override;
    void *InterfaceSearch(CreateInterfaceFn fn, const char *iface, int max, int *ret) override;
    const char *GetBaseDir() override;
    void PathFormat(char *buffer, size_t len, const char *fmt, ...) override;
    void ClientConPrintf(edict_t *client, const char *fmt, ...) override;
    void *VInterfaceMatch(CreateInterfaceFn fn, const char *iface, int min) override;

private:
    struct ConsoleObject
    {
        ConCommandBase *object;
        bool command; // as its IsCommand said when it came
    };

    struct LoadedPlugin
    {
        int id = 0;
        std::string label; // the path it was loaded from
        std::unique_ptr<Library> library; // null for a plug-in linked into the program
        ISmmPlugin *plugin = nullptr;
        std::vector<ConsoleObject> registered;
        int refused = 0; // console objects the console did not take
        bool paused = false;
    };

    void Print(const char *text);
    // The linked plug-in if one was given, else every plug-in the list names (the file
    // +mm_pluginsfile names on the server's command line, else kDefaultPluginList, relative to
    // the game folder). Failures are printed; the server runs on without the plug-in.
    void LoadStartupPlugins();
    int LoadBinary(const std::string &path, char *error, size_t maxlen, bool late);
    // Loads what the list names that is not loaded yet; false when any failed.
    bool LoadListedPlugins(bool late);
    int Load(std::unique_ptr<Library> library, CreateInterfaceFn fn, const std::string &label, char *error,
             size_t maxlen, bool late);
    bool Unload(int id, bool force);
    // Takes back what a plug-in left: console objects, hooks, then its library.
    void Release(std::vector<std::unique_ptr<LoadedPlugin>>::iterator plugin);
    LoadedPlugin *Find(int id);
    // Takes `object` out of the engine's chain by rewriting the chain around it.
    void Unlink(ConCommandBase *object);

    bool MetaList(const CommandArgs &args);
    // `meta list`'s lines.
    std::vector<std::string> ListLines();
    bool MetaLoad(const CommandArgs &args);
    bool MetaUnload(const CommandArgs &args);
    bool MetaPause(const CommandArgs &args);
    bool MetaUnpause(const CommandArgs &args);
    bool MetaSetPaused(const CommandArgs &args, bool pause);
    bool SetPaused(int id, bool pause, std::string &why);

    static Host *ActiveHost();
    // What the host's own factories answer: `factory` of the environment, less what is withheld.
    static void *AskFactory(CreateInterfaceFn HostEnvironment::*factory, const char *name, int *returnCode);
    static void *EngineFactoryWrapper(const char *name, int *returnCode);
    static void *ServerFactoryWrapper(const char *name, int *returnCode);
    static void *PhysicsFactoryWrapper(const char *name, int *returnCode);
    static void *FileSystemFactoryWrapper(const char *name, int *returnCode);

    // The game library goes last, after every hook on its tables.
    std::unique_ptr<Library> gameLibrary_;
    CreateInterfaceFn gameFactory_ = nullptr;
    IServerGameDLL *gameDll_ = nullptr;
    std::string ownFile_;
    CreateInterfaceFn linkedPlugin_ = nullptr;
    bool loadsPlugins_ = true;
    bool startupPluginsLoaded_ = true;

    ConsolePrinter &console_;
    HostEnvironment environment_;
    // Libraries whose code a virtual table still holds; they go after the hook core.
    std::vector<std::unique_ptr<Library>> retained_;
    std::unique_ptr<SourceHook::HookCore> hooks_;
    std::vector<std::string> withheld_;
    std::vector<std::unique_ptr<LoadedPlugin>> plugins_;
    int nextId_ = 1;
    bool firstLevel_ = true; // no list read at the first level's end
    META_RES lastMetaReturn_ = MRES_IGNORED;
    std::deque<std::string> consoleTexts_;
};
} // namespace sim
