// The host's "meta" console line, for the server operator.
#include <string.h>

#include "common/command_args.h"
#include "common/console_printer.h"
#include "common/text.h"
#include "host/host.h"
#include "host/plugin_calls.h"
#include "host/plugin_list.h"

namespace sim
{
namespace
{
const char *const kMetaUsage = "Usage: meta list | meta load PATH | meta unload ID | meta pause ID | meta unpause ID";

const char *OrEmpty(const char *text)
{
    return text ? text : "";
}
} // namespace

bool Host::MetaCommand(const CommandArgs &args)
{
    const struct
    {
        const char *name;
        int argc;
        bool (Host::*run)(const CommandArgs &);
    } subcommands[] = {
        {"list", 2, &Host::MetaList},
        {"load", 3, &Host::MetaLoad},
        {"unload", 3, &Host::MetaUnload},
        {"pause", 3, &Host::MetaPause},
        {"unpause", 3, &Host::MetaUnpause},
    };
    for (const auto &sub : subcommands)
        if (EqualsNoCase(args.Argv(1), sub.name) && args.Argc() == sub.argc)
            return (this->*sub.run)(args);
    console_.Print(kMetaUsage);
    return false;
}

bool Host::MetaList(const CommandArgs &)
{
    if (plugins_.empty())
    {
        console_.Print("No plugins loaded.");
        return true;
    }
    console_.Print(Format("Listing %d plugin%s:", static_cast<int>(plugins_.size()), plugins_.size() == 1 ? "" : "s")
                      .c_str());
    for (const auto &loaded : plugins_)
    {
        const PluginCalls plugin(loaded->plugin);
        std::string line = Format("  [%d] %s (%s) by %s, %s", loaded->id, OrEmpty(plugin.GetName()),
                                  OrEmpty(plugin.GetVersion()), OrEmpty(plugin.GetAuthor()),
                                  OrEmpty(plugin.GetDate()));
        if (loaded->paused)
            line += ", paused";
        if (loaded->refused > 0)
            line += Format(", not fully loaded (%d console object%s refused)", loaded->refused,
                           loaded->refused == 1 ? "" : "s");
        console_.Print(line.c_str());
    }
    return true;
}

bool Host::MetaLoad(const CommandArgs &args)
{
    const std::string binary = PluginBinaryPath(environment_.gameDir, args.Argv(2));
    char error[kLoadErrorSize + 1] = "";
    const int id = LoadBinary(binary, error, kLoadErrorSize, true);
    if (id < 0)
    {
        error[kLoadErrorSize] = '\0';
        console_.Print(Format("Failed to load plugin %s: %s", args.Argv(2), error).c_str());
        return false;
    }
    console_.Print(Format("Plugin \"%s\" loaded with id %d.", OrEmpty(PluginCalls(Plugin(id)).GetName()), id).c_str());
    return true;
}

bool Host::MetaUnload(const CommandArgs &args)
{
    int id = 0;
    if (!ParseInt(args.Argv(2), id))
    {
        console_.Print(kMetaUsage);
        return false;
    }
    if (!Find(id))
    {
        console_.Print(Format("No plugin with id %d.", id).c_str());
        return false;
    }
    if (!UnloadPlugin(id))
        return false;
    console_.Print(Format("Plugin %d unloaded.", id).c_str());
    return true;
}

// The plug-in's hooks are passed over while it is paused; its console commands stay, and a
// plug-in knows from its own Pause whether they should act.
bool Host::MetaPause(const CommandArgs &args)
{
    return MetaSetPaused(args, true);
}

bool Host::MetaUnpause(const CommandArgs &args)
{
    return MetaSetPaused(args, false);
}

bool Host::MetaSetPaused(const CommandArgs &args, bool pause)
{
    const char *verb = pause ? "pause" : "unpause";
    int id = 0;
    std::string why;
    if (!ParseInt(args.Argv(2), id))
        why = "no plugin id";
    else if (SetPaused(id, pause, why))
    {
        console_.Print(Format("Plugin %d %sd.", id, verb).c_str());
        return true;
    }
    console_.Print(Format("Could not %s: %s", verb, why.c_str()).c_str());
    return false;
}
} // namespace sim
