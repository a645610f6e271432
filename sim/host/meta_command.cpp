// The host's "meta" console line, for the server operator.
#include <string.h>

#include "common/command_args.h"
#include "common/console_printer.h"
#include "common/text.h"
#include "engine/eiface.h"
#include "sourcehook/interfaces.h"
#include "host/host.h"
#include "host/plugin_calls.h"
#include "host/plugin_list.h"

namespace sim
{
namespace
{
const char *const kMetaUsage = "Usage: meta list | meta load PATH | meta unload ID | meta pause ID | meta unpause ID";
// A client may look, not change.
const char *const kClientMetaUsage = "Usage: meta list | meta version";

// A plug-in's text may be null, which must not reach a %s.
const char *OrEmpty(const char *text)
{
    return text ? text : "";
}
} // namespace

bool Host::MetaCommand(const CommandArgs &args)
{
    // The count includes "meta" itself, so "meta load PATH" has 3.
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
    // Word and count must both match: "meta load" without a path, or with two, runs nothing and
    // falls through to the usage line.
    for (const auto &sub : subcommands)
        if (EqualsNoCase(args.Argv(1), sub.name) && args.Argc() == sub.argc)
            return (this->*sub.run)(args);
    console_.Print(kMetaUsage);
    return false;
}

// Fills `args` from the command the engine is handling now. False when there is no engine or the
// rebuilt line does not parse; the parser's reason is not passed on.
bool Host::ReadCommand(CommandArgs &args)
{
    IVEngineServer *engine = environment_.engine;
    if (!engine)
        return false;
    // The console split the line at blanks and quotes: each argument, quoted, is itself again.
    std::string line;
    // For a load of the path "my plugin" this builds "meta" "load" "my plugin", which parses back
    // to three arguments, not four.
    for (int i = 0; i < engine->Cmd_Argc(); ++i)
        line += std::string(i > 0 ? " \"" : "\"") + engine->Cmd_Argv(i) + "\"";
    std::string error;
    return args.Parse(line, error);
}

// True means the command was a "meta" and has been answered, even if only with the usage line;
// false means it was something else, or there is no engine to ask.
bool Host::ClientMeta(edict_t *client)
{
    IVEngineServer *engine = environment_.engine;
    if (!engine || strcmp(engine->Cmd_Argv(0), "meta") != 0)
        return false;
    std::vector<std::string> lines;
    if (engine->Cmd_Argc() == 2 && strcmp(engine->Cmd_Argv(1), "list") == 0)
        lines = ListLines();
    else if (engine->Cmd_Argc() == 2 && strcmp(engine->Cmd_Argv(1), "version") == 0)
        lines = {Format("A simulated Metamod:Source 1.3 host: plug-in API %d (loads %d to %d), hook interface %d",
                        METAMOD_PLAPI_VERSION, kMinPluginApi, METAMOD_PLAPI_VERSION, SH_IFACE_VERSION)};
    else
        lines = {kClientMetaUsage};
    // The lines are gathered without line ends, so each gets its own here.
    for (const std::string &line : lines)
        engine->ClientPrintf(client, (line + "\n").c_str());
    return true;
}

bool Host::MetaList(const CommandArgs &)
{
    for (const std::string &line : ListLines())
        console_.Print(line.c_str());
    return true;
}

// Shared by the operator's list and a client's, so both see the same text. An empty list gives one
// line saying so, never an empty result.
std::vector<std::string> Host::ListLines()
{
    if (plugins_.empty())
        return {"No plugins loaded."};
    std::vector<std::string> lines;
    lines.push_back(
        Format("Listing %d plugin%s:", static_cast<int>(plugins_.size()), plugins_.size() == 1 ? "" : "s"));
    for (const auto &loaded : plugins_)
    {
        // Name, version, author and date are asked of the plug-in at each listing, paused or not;
        // the entry itself supplies only the id and the state.
        const PluginCalls plugin(loaded->plugin);
        std::string line = Format("  [%d] %s (%s) by %s, %s", loaded->id, OrEmpty(plugin.GetName()),
                                  OrEmpty(plugin.GetVersion()), OrEmpty(plugin.GetAuthor()),
                                  OrEmpty(plugin.GetDate()));
        if (loaded->paused)
            line += ", paused";
        // Such a plug-in is still loaded and listed. With 2 refused the line ends in "not fully
        // loaded (2 console objects refused)".
        if (loaded->refused > 0)
            line += Format(", not fully loaded (%d console object%s refused)", loaded->refused,
                           loaded->refused == 1 ? "" : "s");
        lines.push_back(line);
    }
    return lines;
}

bool Host::MetaLoad(const CommandArgs &args)
{
    const std::string binary = PluginBinaryPath(environment_.gameDir, args.Argv(2));
    // One byte longer than the size handed to the load. That last byte is set to zero before
    // printing, so the text ends even if a plug-in filled the whole size without ending it.
    char error[kLoadErrorSize + 1] = "";
    const int id = LoadBinary(binary, error, kLoadErrorSize, true);
    if (id < 0)
    {
        error[kLoadErrorSize] = '\0';
        console_.Print(Format("Failed to load plugin %s: %s", args.Argv(2), error).c_str());
        return false;
    }
    // The name comes from the plug-in just loaded, found again by its new id, not from the path
    // typed.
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
    // Looked up first, so that an unknown id gets a message of its own, apart from an unload that
    // fails.
    if (!Find(id))
    {
        console_.Print(Format("No plugin with id %d.", id).c_str());
        return false;
    }
    if (!UnloadPlugin(id))
        return false;
    // The plug-in may be gone by now, so the line gives its id and does not ask for its name.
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

// Both directions share this. A bad number and a refusal by SetPaused each leave through the one
// failure line at the end, with the reason in `why`.
bool Host::MetaSetPaused(const CommandArgs &args, bool pause)
{
    const char *verb = pause ? "pause" : "unpause";
    int id = 0;
    std::string why;
    if (!ParseInt(args.Argv(2), id))
        why = "no plugin id";
    else if (SetPaused(id, pause, why))
    {
        // The verb takes a "d": "paused" or "unpaused".
        console_.Print(Format("Plugin %d %sd.", id, verb).c_str());
        return true;
    }
    console_.Print(Format("Could not %s: %s", verb, why.c_str()).c_str());
    return false;
}
} // namespace sim
