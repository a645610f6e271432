// Engine interfaces that the load sequence obtains and nothing else calls yet: offered as
// objects under their version strings.
#pragma once

#include "engine/IEngineSound.h"
#include "engine/networkstringtabledefs.h"

namespace sim
{
class StringTables final : public INetworkStringTableContainer
{
};

class EngineSound final : public IEngineSound
{
};
} // namespace sim
