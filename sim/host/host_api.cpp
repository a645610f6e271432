// The host API as plug-ins see it (ISmmAPI).
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "common/console_object_calls.h"
#include "common/console_printer.h"
#include "common/text.h"
#include "engine/icvar.h"
#include "hook_core.h"
#include "host/host.h"
#include "host/interface_match.h"
#include "tier1/convar.h"

namespace sim
{
void *Host::MetaFactory(const char *name, int *ret, PluginId *id)
{
    void *found = nullptr;
    if (name && strcmp(name, "ISourceHook") == 0)
        found = static_cast<SourceHook::ISourceHook *>(hooks_.get());
    if (ret)
        *ret = found ? IFACE_OK : IFACE_FAILED;
    if (id)
        *id = 0; // offered by the host itself, not by a plug-in
    return found;
}

void *Host::AskFactory(CreateInterfaceFn HostEnvironment::*factory, const char *name, int *returnCode)
{
    Host *host = ActiveHost();
    void *found = nullptr;
    if (host && host->environment_.*factory && !IsWithheld(host->withheld_, name))
        found = (host->environment_.*factory)(name, nullptr);
    if (returnCode)
        *returnCode = found ? IFACE_OK : IFACE_FAILED;
    return found;
}

void *Host::EngineFactoryWrapper(const char *name, int *returnCode)
{
    return AskFactory(&HostEnvironment::engineFactory, name, returnCode);
}

void *Host::ServerFactoryWrapper(const char *name, int *returnCode)
{
    return AskFactory(&HostEnvironment::serverFactory, name, returnCode);
}

CreateInterfaceFn Host::engineFactory(bool syn)
{
    return &Host::EngineFactoryWrapper;
}

CreateInterfaceFn Host::serverFactory(bool syn)
{
    return &Host::ServerFactoryWrapper;
}

void *Host::VInterfaceMatch(CreateInterfaceFn fn, const char *iface, int min)
{
    return MatchInterface(fn, iface, min);
}

CGlobalVars *Host::pGlobals()
{
    return environment_.globals;
}

bool Host::RegisterConCmdBase(ISmmPlugin *plugin, ConCommandBase *pCommand)
{
    LoadedPlugin *owner = nullptr;
    for (const auto &loaded : plugins_)
        if (plugin && loaded->plugin == plugin)
            owner = loaded.get();
    // Console objects belong to a plug-in, so that they go when it goes.
    if (!owner)
    {
        console_.Print("[META] Refused a console object from a plug-in that is not loaded");
        return false;
    }
    if (!pCommand)
        return false;
    const bool command = IsCommand(pCommand);
    // The engine links the object at the head of its chain through this very field.
    pCommand->SetNext(nullptr);
    if (environment_.console)
        environment_.console->RegisterConCommandBase(pCommand);
    // The engine answers nothing: an object it took heads its chain now.
    if (environment_.console && environment_.console->GetCommands() == pCommand)
    {
        owner->registered.push_back({pCommand, command});
        return true;
    }
    // A second copy of a plug-in would otherwise load without a single working command.
    ++owner->refused;
    const char *name = NameOf(pCommand) ? NameOf(pCommand) : "";
    std::string why = "the server has no console";
    if (environment_.console)
    {
        why = "the console already holds one of that name";
        for (const auto &loaded : plugins_)
            for (const ConsoleObject &held : loaded->registered)
                if (EqualsNoCase(NameOf(held.object), name))
                    why = Format("plug-in %d already registered one of that name", loaded->id);
    }
    console_.Print(Format("[META] Plug-in %d: console object \"%s\" refused: %s", owner->id, name, why.c_str()).c_str());
    return false;
}

void Host::Print(const char *text)
{
    if (!text)
        return;
    if (consoleTexts_.size() == kKeptConsoleTexts)
        consoleTexts_.pop_front();
    consoleTexts_.push_back(text);
    console_.Print(text);
}

void Host::ConPrint(const char *str)
{
    Print(str);
}

void Host::ConPrintf(const char *fmt, ...)
{
    if (!fmt)
        return;
    char text[4096];
    va_list args;
    va_start(args, fmt);
    vsnprintf(text, sizeof(text), fmt, args);
    va_end(args);
    Print(text);
}
} // namespace sim
