// The host API as plug-ins see it (ISmmAPI), in its order.
#include <ctype.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/console_object_calls.h"
#include "common/console_printer.h"
#include "common/not_offered.h"
#include "common/paths.h"
#include "common/text.h"
#include "engine/eiface.h"
#include "engine/icvar.h"
#include "hook_core.h"
#include "host/host.h"
#include "host/interface_match.h"
#include "tier1/convar.h"

namespace sim
{
namespace
{
// The host's own version numbers: its API 1.4 (major, minor), and the hook core's interface
// and implementation.
const int kHostApiMajor = 1;
const int kHostApiMinor = 4;
const int kHookInterfaceVersion = 4;
const int kHookImplementationVersion = 3;
} // namespace

void Host::LogMsg(ISmmPlugin *pl, const char *msg, ...)
{
    // The server's log is the engine's LogPrint, which the simulated engine does not offer.
    SIM_NOT_OFFERED();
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

void *Host::PhysicsFactoryWrapper(const char *name, int *returnCode)
{
    return AskFactory(&HostEnvironment::physicsFactory, name, returnCode);
}

void *Host::FileSystemFactoryWrapper(const char *name, int *returnCode)
{
    return AskFactory(&HostEnvironment::fileSystemFactory, name, returnCode);
}

// `syn` true: the host's own factory, which withholds what a test tells it to; false: the
// engine's or the game's as the host was given it.
CreateInterfaceFn Host::engineFactory(bool syn)
{
    return syn ? &Host::EngineFactoryWrapper : environment_.engineFactory;
}

CreateInterfaceFn Host::physicsFactory(bool syn)
{
    return syn ? &Host::PhysicsFactoryWrapper : environment_.physicsFactory;
}

CreateInterfaceFn Host::fileSystemFactory(bool syn)
{
    return syn ? &Host::FileSystemFactoryWrapper : environment_.fileSystemFactory;
}

CreateInterfaceFn Host::serverFactory(bool syn)
{
    return syn ? &Host::ServerFactoryWrapper : environment_.serverFactory;
}

CGlobalVars *Host::pGlobals()
{
    return environment_.globals;
}

void Host::SetLastMetaReturn(META_RES res)
{
    lastMetaReturn_ = res;
}

META_RES Host::GetLastMetaReturn()
{
    return lastMetaReturn_;
}

IConCommandBaseAccessor *Host::GetCvarBaseAccessor()
{
    // What the host's own accessor registers belongs to no plug-in, so nothing would take it
    // out of the engine's console when the library that holds it goes.
    SIM_NOT_OFFERED();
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

void Host::UnregisterConCmdBase(ISmmPlugin *plugin, ConCommandBase *pCommand)
{
    for (const auto &loaded : plugins_)
    {
        if (!plugin || loaded->plugin != plugin)
            continue;
        for (auto held = loaded->registered.begin(); held != loaded->registered.end(); ++held)
        {
            if (held->object == pCommand)
            {
                Unlink(pCommand);
                loaded->registered.erase(held);
                return;
            }
        }
    }
    // Unlinking an object the host does not hold for that plug-in could take another's.
    console_.Print("[META] Refused to unregister a console object the plug-in did not register");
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

// What ConPrint prints reaches the server's own console, which a remote console reads.
bool Host::RemotePrintingAvailable()
{
    return true;
}

void Host::GetApiVersions(int &major, int &minor, int &plvers, int &plmin)
{
    major = kHostApiMajor;
    minor = kHostApiMinor;
    plvers = METAMOD_PLAPI_VERSION;
    plmin = kMinPluginApi;
}

void Host::GetShVersions(int &shvers, int &shimpl)
{
    shvers = kHookInterfaceVersion;
    shimpl = kHookImplementationVersion;
}

void Host::AddListener(ISmmPlugin *plugin, IMetamodListener *pListener)
{
    // Listeners are told of plug-in and level events the simulated host does not send.
    SIM_NOT_OFFERED();
}

void *Host::MetaFactory(const char *iface, int *ret, PluginId *id)
{
    void *found = nullptr;
    if (iface && strcmp(iface, MMIFACE_SOURCEHOOK) == 0)
        found = static_cast<SourceHook::ISourceHook *>(hooks_.get());
    if (ret)
        *ret = found ? IFACE_OK : IFACE_FAILED;
    if (id)
        *id = 0; // offered by the host itself, not by a plug-in
    return found;
}

int Host::FormatIface(char iface[], unsigned int maxlength)
{
    if (!iface)
        return -1;
    const size_t length = strlen(iface);
    size_t digitsStart = length;
    while (digitsStart > 0 && isdigit(static_cast<unsigned char>(iface[digitsStart - 1])))
        --digitsStart;
    const bool hasVersion = digitsStart < length;
    // Room for three digits in place of the version, or after a name without one, and the
    // terminator.
    const size_t needed = (hasVersion ? length : length + 3) + 1;
    if (needed > maxlength || (hasVersion && length - digitsStart > 3))
        return -1;
    // At most three digits were read, so the next version is never negative.
    const unsigned next = static_cast<unsigned>(hasVersion ? atoi(iface + digitsStart) : 0) + 1;
    if (next > IFACE_MAXNUM)
        return -1;
    snprintf(iface + digitsStart, 4, "%03u", next);
    return static_cast<int>(next);
}

void *Host::InterfaceSearch(CreateInterfaceFn fn, const char *iface, int max, int *ret)
{
    if (ret)
        *ret = IFACE_FAILED;
    char name[256];
    if (!fn || !iface || strlen(iface) + 4 > sizeof(name))
        return nullptr;
    strcpy(name, iface);
    const int last = max > IFACE_MAXNUM ? IFACE_MAXNUM : max;
    for (int version = 0;;)
    {
        if (void *found = fn(name, ret))
            return found;
        version = FormatIface(name, sizeof(name));
        if (version < 0 || version > last)
            return nullptr;
    }
}

const char *Host::GetBaseDir()
{
    return environment_.gameDir.c_str();
}

void Host::PathFormat(char *buffer, size_t len, const char *fmt, ...)
{
    if (!buffer || len == 0)
        return;
    buffer[0] = '\0';
    if (!fmt)
        return;
    va_list args;
    va_start(args, fmt);
    const int written = vsnprintf(buffer, len, fmt, args);
    va_end(args);
    const size_t kept = written < 0 ? 0 : (static_cast<size_t>(written) >= len ? len - 1 : written);
    UseSystemSeparators(buffer, kept);
}

void Host::ClientConPrintf(edict_t *client, const char *fmt, ...)
{
    if (!fmt)
        return;
    auto *engine = static_cast<IVEngineServer *>(
        environment_.engineFactory ? environment_.engineFactory(ENGINE_SERVER_INTERFACE_VERSION, nullptr) : nullptr);
    if (!engine)
        return;
    char text[4096];
    va_list args;
    va_start(args, fmt);
    vsnprintf(text, sizeof(text), fmt, args);
    va_end(args);
    engine->ClientPrintf(client, text);
}

void *Host::VInterfaceMatch(CreateInterfaceFn fn, const char *iface, int min)
{
    return MatchInterface(fn, iface, min);
}
} // namespace sim
