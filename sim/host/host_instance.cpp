/*
 * Holds the library's single host and hands it out in two ways: directly, and through controls
 * whose methods pass their calls on to it. The controls keep no state of their own, so an answer
 * is the host's state at that moment. Lists of the host are offered as a count and a look-up by
 * index, which a caller walks from 0.
 */
#include "host/host_instance.h"

#include <string.h>

#include "common/console_printer.h"
#include "hook_core.h"
#include "host/host.h"
#include "tier0/dbg.h"

namespace sim
{
namespace
{
class MessagePrinter final : public ConsolePrinter
{
public:
    void Print(const char *text) override
    {
        const size_t length = strlen(text);
        // The text goes in as an argument, not as the format, so a percent sign in it prints as it
        // stands. Empty text gives a blank line.
        Msg(length > 0 && text[length - 1] == '\n' ? "%s" : "%s\n", text);
    }
};

MessagePrinter g_printer;

class Controls final : public ISimHost
{
public:
    void Withhold(const char *name) override { HostInstance().Withhold(name); }
    void LoadLinkedPluginAtStart(CreateInterfaceFn fn) override { HostInstance().LoadLinkedPluginAtStart(fn); }
    void LoadNoPluginsAtStart() override { HostInstance().LoadNoPluginsAtStart(); }
    bool StartupPluginsLoaded() override { return HostInstance().StartupPluginsLoaded(); }
    int LoadPlugin(const char *path, char *error, size_t maxlen) override
    {
        return HostInstance().LoadPlugin(path ? path : "", error, maxlen);
    }
    int LoadPluginFactory(CreateInterfaceFn fn, const char *label, char *error, size_t maxlen) override
    {
        return HostInstance().LoadPluginFactory(fn, label, error, maxlen);
    }
    bool UnloadPlugin(int id) override { return HostInstance().UnloadPlugin(id); }
    bool IsPaused(int id) override { return HostInstance().IsPaused(id); }
    int PluginCount() override { return static_cast<int>(HostInstance().PluginIds().size()); }
    int PluginIdAt(int index) override
    {
        // The index is a position in the list, not an id: with ids 2 and 5, index 1 gives 5 and
        // index 2 gives -1.
        const std::vector<int> ids = HostInstance().PluginIds();
        return index >= 0 && index < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(index)] : -1;
    }
    ISmmPlugin *Plugin(int id) override { return HostInstance().Plugin(id); }
    int RegisteredCount(int id) override { return HostInstance().RegisteredCount(id); }
    ConCommandBase *Registered(int id, int i) override { return HostInstance().Registered(id, i); }
    ISmmAPI &Api() override { return HostInstance().Api(); }
    SourceHook::HookCore &Hooks() override { return HostInstance().Hooks(); }
    int ConsoleTextCount() override { return static_cast<int>(HostInstance().ConsoleTexts().size()); }
    const char *ConsoleText(int i) override
    {
        const auto &texts = HostInstance().ConsoleTexts();
        return i >= 0 && i < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(i)].c_str() : "";
    }
};

Controls g_controls;
} // namespace

Host &HostInstance()
{
    // Built at the first call and shared by all later ones.
    static Host host(g_printer);
    return host;
}

ISimHost &HostControls()
{
    return g_controls;
}
} // namespace sim
