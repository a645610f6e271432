/*
 * Keeps console objects in a singly linked chain that starts at head_. Registration puts an object
 * in front, Find walks the chain, and FindVar narrows the result to variables. The command line is
 * stored apart and either searched on request or applied to the variables registered by then, so
 * SetVariablesFromCommandLine has to come after their registration.
 */
#include "sim_engine/console_registry.h"

#include "common/console_printer.h"
#include "common/not_offered.h"
#include "common/text.h"
#include "common/console_object_calls.h"

namespace sim
{
bool ConsoleRegistry::Connect(CreateInterfaceFn factory)
{
    SIM_NOT_OFFERED();
}

void ConsoleRegistry::Disconnect()
{
    SIM_NOT_OFFERED();
}

void *ConsoleRegistry::QueryInterface(const char *interfaceName)
{
    SIM_NOT_OFFERED();
}

InitReturnVal_t ConsoleRegistry::Init()
{
    SIM_NOT_OFFERED();
}

void ConsoleRegistry::Shutdown()
{
    SIM_NOT_OFFERED();
}

void ConsoleRegistry::RegisterConCommandBase(ConCommandBase *variable)
{
    if (!variable)
    {
        output_.Print("RegisterConCommandBase: no object given; nothing registered");
        return;
    }
    for (const ConCommandBase *object = head_; object; object = object->GetNext())
    {
        // Linking it again would close the chain into a loop.
        if (object == variable)
        {
            const char *name = NameOf(variable);
            output_.Print(Format("RegisterConCommandBase: \"%s\" is in the console already", name ? name : "").c_str());
            return;
        }
    }
    const char *name = NameOf(variable);
    // The first holder of a name keeps it; as Find ignores case, "Speed" is left out once "speed"
    // is in.
    if (name && *name && Find(name))
        return;
    // This must come before head_ changes, or the object would be linked to itself.
    variable->SetNext(head_);
    head_ = variable;
}

const char *ConsoleRegistry::GetCommandLineValue(const char *pVariableName)
{
    if (!pVariableName)
        return nullptr;
    // Stopping one word short leaves out a final "+NAME" that has no value. The first match wins,
    // and the pointer returned is good only until the stored command line changes.
    for (size_t i = 0; i + 1 < commandLine_.size(); ++i)
        if (commandLine_[i][0] == '+' && EqualsNoCase(commandLine_[i].c_str() + 1, pVariableName))
            return commandLine_[i + 1].c_str();
    return nullptr;
}

void ConsoleRegistry::SetVariablesFromCommandLine()
{
    for (size_t i = 0; i + 1 < commandLine_.size(); ++i)
    {
        if (commandLine_[i][0] != '+')
            continue;
        // Applied in order, so a name given twice ends up with its later value.
        if (ConVar *variable = FindVar(commandLine_[i].c_str() + 1))
            SetValue(variable, commandLine_[i + 1].c_str());
    }
}

ConVar *ConsoleRegistry::FindVar(const char *var_name)
{
    ConCommandBase *object = Find(var_name);
    // Commands share the chain with variables, so the kind must be checked before the cast.
    return object && !IsCommand(object) ? static_cast<ConVar *>(object) : nullptr;
}

const ConVar *ConsoleRegistry::FindVar(const char *var_name) const
{
    return const_cast<ConsoleRegistry *>(this)->FindVar(var_name);
}

ConCommandBase *ConsoleRegistry::GetCommands(void)
{
    return head_;
}

void ConsoleRegistry::UnlinkVariables(int flag)
{
    SIM_NOT_OFFERED();
}

void ConsoleRegistry::InstallGlobalChangeCallback(FnChangeCallback callback)
{
    globalChange_ = callback;
}

void ConsoleRegistry::CallGlobalChangeCallback(ConVar *var, const char *pOldString)
{
    if (globalChange_)
        globalChange_(var, pOldString);
}

ConCommandBase *ConsoleRegistry::Find(const char *name) const
{
    // The chain may hold objects with an empty name; refusing an empty search keeps them from
    // matching.
    if (!name || !*name)
        return nullptr;
    for (ConCommandBase *object = head_; object; object = const_cast<ConCommandBase *>(object->GetNext()))
    {
        const char *held = NameOf(object);
        if (held && EqualsNoCase(held, name))
            return object;
    }
    return nullptr;
}
} // namespace sim
