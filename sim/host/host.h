// The plug-in host: loads plug-in binaries by path (or takes a plug-in linked into the
// program), hands each the host API (ISmmAPI) and the hook facility, keeps its console
// objects in the engine's console, and takes everything back when it unloads. Reaches the
// engine only through the factories and interfaces given to Attach, and prints through the
// ConsolePrinter it is built with.
// Threading: everything runs on the server's main thread.
#pragma once

#include <stddef.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/library.h"
#include "metamod/ISmmPlugin.h"

class ICvar;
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
    CGlobalVars *globals = nullptr;
    ICvar *console = nullptr;
    std::string gameDir;
};

class Host final : public ISmmAPI
{
public:
    explicit Host(ConsolePrinter &console);
    ~Host(); // unloads every plug-in
    Host(const Host &) = delete;
    Host &operator=(const Host &) = delete;

    // Connects the host to its server; from then on its factories are the ones plug-ins get.
    void Attach(const HostEnvironment &environment);

    // Loads the binary, asks its CreateInterface for "ISmmPlugin" and calls Load with the new
    // id, this host and `error`/`maxlen` as given (null/0 allowed), then AllPluginsLoaded.
    // Returns the plug-in id (from 1), or -1 with the reason in `error`.
    int LoadPlugin(const std::string &path, char *error, size_t maxlen);
    // The same for a plug-in linked into the program, found through `fn`.
    int LoadPluginFactory(CreateInterfaceFn fn, const char *label, char *error, size_t maxlen);
    // Unload, then its console objects out of the engine's console, then any hooks it left
    // (with a warning), then its library, unless a table still holds its code (a warning). False when there is no such plug-in or it refused.
    bool UnloadPlugin(int id);
    void UnloadAll(); // last loaded first; a refusal does not keep a plug-in at shutdown

    // The server's start: the linked plug-in `fn` if given, else the binary `path` if given,
    // else every plug-in the game directory's lists name; then AllPluginsLoaded for all.
    // Failures are printed; the server runs on without the plug-in. False when any failed or
    // had console objects refused.
    bool LoadStartupPlugins(CreateInterfaceFn fn, const std::string &path);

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

    // The "meta" console line: list, load PATH, unload ID. False when it failed.
    bool MetaCommand(const CommandArgs &args);

    // ISmmAPI
    void *MetaFactory(const char *name, int *ret, PluginId *id) override;
    CreateInterfaceFn engineFactory(bool syn) override;
    CreateInterfaceFn serverFactory(bool syn) override;
    void *VInterfaceMatch(CreateInterfaceFn fn, const char *iface, int min) override;
    CGlobalVars *pGlobals() override;
    bool RegisterConCmdBase(ISmmPlugin *plugin, ConCommandBase *pCommand) override;
    void ConPrint(const char *str) override;
    void ConPrintf(const char *fmt, ...) override;

private:
    struct ConsoleObject
    {
        ConCommandBase *object;
        bool command; // as its IsCommand said when it came
    };

    struct LoadedPlugin
    {
        int id = 0;
        std::string label;
        std::unique_ptr<Library> library; // null for a plug-in linked into the program
        ISmmPlugin *plugin = nullptr;
        std::vector<ConsoleObject> registered;
        int refused = 0; // console objects the console did not take
    };

    void Print(const char *text);
    int LoadBinary(const std::string &path, char *error, size_t maxlen, bool late);
    bool LoadListedPlugins();
    int Load(std::unique_ptr<Library> library, CreateInterfaceFn fn, const std::string &label, char *error,
             size_t maxlen, bool late);
    bool Unload(int id, bool force);
    // Takes back what a plug-in left: console objects, hooks, then its library.
    void Release(std::vector<std::unique_ptr<LoadedPlugin>>::iterator plugin);
    LoadedPlugin *Find(int id);
    // Takes `object` out of the engine's chain by rewriting the chain around it.
    void Unlink(ConCommandBase *object);

    bool MetaList(const CommandArgs &args);
    bool MetaLoad(const CommandArgs &args);
    bool MetaUnload(const CommandArgs &args);

    static Host *ActiveHost();
    // What the host's own factories answer: `factory` of the environment, less what is withheld.
    static void *AskFactory(CreateInterfaceFn HostEnvironment::*factory, const char *name, int *returnCode);
    static void *EngineFactoryWrapper(const char *name, int *returnCode);
    static void *ServerFactoryWrapper(const char *name, int *returnCode);

    ConsolePrinter &console_;
    HostEnvironment environment_;
    // Libraries whose code a virtual table still holds; they go after the hook core.
    std::vector<std::unique_ptr<Library>> retained_;
    std::unique_ptr<SourceHook::HookCore> hooks_;
    std::vector<std::string> withheld_;
    std::vector<std::unique_ptr<LoadedPlugin>> plugins_;
    int nextId_ = 1;
    std::deque<std::string> consoleTexts_;
};
} // namespace sim
