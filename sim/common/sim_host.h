// What the simulated server and its tests ask of the simulated host beyond what a real host
// offers: its controls before the game starts (for tests that withhold interfaces or load a
// plug-in linked into the test program) and a look at the plug-ins it holds. Offered by the
// host library's CreateInterface under SIM_HOST_INTERFACE_VERSION, as the game offers
// ISimGame; a plug-in never asks for it. Plain types only: the host is a library of its own,
// with its own C++ runtime on Windows.
// Threading: everything runs on the server's main thread.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

#include "interface.h"
#include "metamod/ISmmPlugin.h"

class ConCommandBase;
namespace SourceHook
{
class HookCore;
}

#define SIM_HOST_INTERFACE_VERSION "QuorvelSimHost001"

namespace sim
{
class ISimHost
{
public:
    // The error buffers the host hands a plug-in, as the real host sizes them: Load's, and
    // Unload's, Pause's and Unpause's from the console; Unload's at shutdown.
    static constexpr size_t kLoadErrorSize = 254;
    static constexpr size_t kUnloadErrorSize = 254;
    static constexpr size_t kShutdownErrorSize = 127;
    // The id the host's own hooks are placed under, as the real host keeps it for itself.
    static constexpr int kHostPluginId = 0;

    // Before the game's DLLInit, in whose pre hook the host loads its plug-ins:
    // the host's factories refuse `name` from now on (a full version string, or a base name
    // without digits for every version);
    virtual void Withhold(const char *name) = 0;
    // at the start, the plug-in linked into the program that `fn` finds instead of the list;
    virtual void LoadLinkedPluginAtStart(CreateInterfaceFn fn) = 0;
    // at the start, no plug-in at all.
    virtual void LoadNoPluginsAtStart() = 0;
    // False when a plug-in the start was to load failed, or had console objects refused.
    virtual bool StartupPluginsLoaded() = 0;

    // Loads the binary at `path` late, as `meta load` does: the plug-in id (from 1), or -1
    // with the reason in `error` (null/0 allowed).
    virtual int LoadPlugin(const char *path, char *error, size_t maxlen) = 0;
    // The same for a plug-in linked into the program, found through `fn`.
    virtual int LoadPluginFactory(CreateInterfaceFn fn, const char *label, char *error, size_t maxlen) = 0;
    // As `meta unload`: false when there is no such plug-in or it refused.
    virtual bool UnloadPlugin(int id) = 0;
    virtual bool IsPaused(int id) = 0;
    virtual int PluginCount() = 0;
    virtual int PluginIdAt(int index) = 0;
    virtual ISmmPlugin *Plugin(int id) = 0;
    // The console objects of plug-in `id` that the console took, in the order received.
    virtual int RegisteredCount(int id) = 0;
    virtual ConCommandBase *Registered(int id, int i) = 0;
    virtual ISmmAPI &Api() = 0;
    virtual SourceHook::HookCore &Hooks() = 0;
    // The latest texts plug-ins printed with ConPrint and ConPrintf, exactly as printed,
    // oldest first.
    virtual int ConsoleTextCount() = 0;
    virtual const char *ConsoleText(int i) = 0;

    int LoadPlugin(const std::string &path, char *error, size_t maxlen) { return LoadPlugin(path.c_str(), error, maxlen); }
    std::vector<int> PluginIds()
    {
        std::vector<int> ids;
        for (int i = 0; i < PluginCount(); ++i)
            ids.push_back(PluginIdAt(i));
        return ids;
    }
    std::vector<std::string> ConsoleTexts()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < ConsoleTextCount(); ++i)
            texts.push_back(ConsoleText(i));
        return texts;
    }

protected:
    ~ISimHost() {}
};
} // namespace sim
