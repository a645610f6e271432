// Finding the plug-in among those the simulated host has loaded.
#pragma once

#include "simulator.h"

#include <string.h>

// The host's id of the loaded Quorvel plug-in, or -1.
inline int QuorvelPluginId(sim::ISimHost &host)
{
    for (int id : host.PluginIds())
    {
        if (strcmp(host.Plugin(id)->GetName(), "Quorvel Plugin") == 0)
            return id;
    }
    return -1;
}
