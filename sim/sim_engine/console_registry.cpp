#include "sim_engine/console_registry.h"

#include <algorithm>

#include "common/text.h"
#include "tier1/convar.h"

namespace sim
{
bool ConsoleRegistry::RegisterConCommandBase(ConCommandBase *variable)
{
    if (!variable || !variable->GetName() || !*variable->GetName())
        return false;
    if (FindCommandBase(variable->GetName()))
        return false;
    entries_.push_back(variable);
    return true;
}

void ConsoleRegistry::UnregisterConCommandBase(ConCommandBase *variable)
{
    entries_.erase(std::remove(entries_.begin(), entries_.end(), variable), entries_.end());
}

ConCommandBase *ConsoleRegistry::FindCommandBase(const char *name)
{
    if (!name)
        return nullptr;
    for (ConCommandBase *entry : entries_)
        if (EqualsNoCase(entry->GetName(), name))
            return entry;
    return nullptr;
}
} // namespace sim
