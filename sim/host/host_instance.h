// The host library's one host, which prints through tier0's Msg (the engine puts that on its
// console, in order with everything else), and the controls it offers the simulated server.
#pragma once

#include "common/sim_host.h"

namespace sim
{
class Host;

Host &HostInstance();
ISimHost &HostControls();
} // namespace sim
