/*
 * Ties the engine's console to the host: registration passes the static command through the
 * accessor into the console, and running it hands the current arguments to the host's MetaCommand,
 * or does nothing while no host is set.
 */
#include "host/host_console.h"

#include "common/command_args.h"
#include "engine/icvar.h"
#include "host/host.h"
#include "tier1/convar.h"

namespace sim
{
namespace
{
Host *g_host = nullptr;

void RunMeta()
{
    CommandArgs args;
    if (g_host && g_host->ReadCommand(args))
        g_host->MetaCommand(args);
}

ConCommand g_meta("meta", RunMeta, "The plug-in host: meta list | load PATH | unload ID | pause ID | unpause ID");

class HostAccessor final : public IConCommandBaseAccessor
{
public:
    bool RegisterConCommandBase(ConCommandBase *object) override
    {
        // The engine links the object at the head of its chain through this very field.
        object->SetNext(nullptr);
        console->RegisterConCommandBase(object);
        return true;
    }

    ICvar *console = nullptr;
};

HostAccessor g_accessor;
} // namespace

void RegisterHostCommands(Host &host, ICvar &console)
{
    g_host = &host;
    // Set before OneTimeInit, which calls back into the accessor, where this pointer is
    // dereferenced.
    g_accessor.console = &console;
    ConCommandBaseMgr::OneTimeInit(&g_accessor);
}

ConCommandBase *HostMetaCommand()
{
    return &g_meta;
}
} // namespace sim
