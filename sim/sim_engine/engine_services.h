// Engine interfaces that the load sequence obtains and nothing else calls yet: offered as
// objects under their version strings.
#pragma once

#include "engine/IEngineSound.h"

namespace sim
{
class EngineSound final : public IEngineSound
{
};
} // namespace sim
