// The engine's calls of a module's console objects, by their table slots in the platform's
// own convention (common/table_call.h): a real engine knows the objects only as the tables
// its compiler lays out. Fields are read directly; only these methods are virtual.
#pragma once

#include "common/table_call.h"
#include "tier1/convar.h"

namespace sim
{
// The destructor comes first; then IsCommand, then each kind's own methods.
enum ConsoleObjectSlot : int
{
    kIsCommand = kDestructorEntries,
    kCommandDispatch = kIsCommand + 1,
    kVariableGetString = kIsCommand + 1,
    kVariableSetValue = kIsCommand + 3, // after GetDefault
};

inline bool IsCommand(const ConCommandBase *object)
{
    return TableCall<bool()>::Call(object, kIsCommand);
}

inline void Dispatch(ConCommand *command)
{
    TableCall<void()>::Call(command, kCommandDispatch);
}

inline const char *GetString(const ConVar *variable)
{
    return TableCall<const char *()>::Call(variable, kVariableGetString);
}

inline void SetValue(ConVar *variable, const char *value)
{
    TableCall<void(const char *)>::Call(variable, kVariableSetValue, value);
}
} // namespace sim
