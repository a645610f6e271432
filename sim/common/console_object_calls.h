// The engine's calls of a module's console objects, by their table slots in the platform's
// own convention (common/table_call.h): a real engine knows the objects only as the tables
// its compiler lays out. The chain link and a variable's value are fields the engine reads
// directly; the rest goes through these slots.
#pragma once

#include "common/table_call.h"
#include "tier1/convar.h"

namespace sim
{
// After the destructor: the base's eight entries, then each kind's own. Microsoft's compiler
// puts a variable's three SetValue overloads in the reverse order, the text one last.
enum ConsoleObjectSlot : int
{
    kIsCommand = kDestructorEntries,
    kIsBitSet = kDestructorEntries + 1,
    kGetName = kDestructorEntries + 3,
    kCommandDispatch = kDestructorEntries + 10,
#if defined(_WIN32)
    kVariableSetText = kDestructorEntries + 10,
#else
    kVariableSetText = kDestructorEntries + 8,
#endif
};

inline bool IsCommand(const ConCommandBase *object)
{
    return TableCall<bool()>::Call(object, kIsCommand);
}

inline bool IsBitSet(const ConCommandBase *object, int flag)
{
    return TableCall<bool(int)>::Call(object, kIsBitSet, flag);
}

inline const char *NameOf(const ConCommandBase *object)
{
    return TableCall<const char *()>::Call(object, kGetName);
}

inline void Dispatch(ConCommand *command)
{
    TableCall<void()>::Call(command, kCommandDispatch);
}

inline void SetValue(ConVar *variable, const char *value)
{
    TableCall<void(const char *)>::Call(variable, kVariableSetText, value);
}
} // namespace sim
