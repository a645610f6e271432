// The engine's console registry (ICvar): the console commands and variables that lines typed
// at the server console or a client's console can reach. Names match without regard to case,
// as the engine's console does. The objects belong to the modules that registered them.
#pragma once

#include <vector>

#include "engine/icvar.h"

namespace sim
{
class ConsoleRegistry final : public ICvar
{
public:
    bool RegisterConCommandBase(ConCommandBase *variable) override;
    void UnregisterConCommandBase(ConCommandBase *variable) override;
    ConCommandBase *FindCommandBase(const char *name) override;

private:
    std::vector<ConCommandBase *> entries_;
};
} // namespace sim
