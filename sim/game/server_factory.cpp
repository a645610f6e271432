// The game library's one export: its interfaces by version string.
#include <string.h>

#include "common/sim_game.h"
#include "engine/eiface.h"
#include "engine/iplayerinfo.h"
#include "game_interfaces.h"
#include "interface.h"

PLATFORM_EXPORT void *CreateInterface(const char *name, int *returnCode)
{
    const struct
    {
        const char *version;
        void *object;
    } offered[] = {
        {INTERFACEVERSION_SERVERGAMEDLL, ServerGameDll()},
        {INTERFACEVERSION_SERVERGAMECLIENTS, ServerGameClients()},
        {INTERFACEVERSION_PLAYERINFOMANAGER, PlayerInfoManager()},
        {INTERFACEVERSION_SERVERGAMEENTS, ServerGameEnts()},
        {SIM_GAME_INTERFACE_VERSION, SimGameControls()},
    };
    void *found = nullptr;
    for (const auto &entry : offered)
        if (name && strcmp(name, entry.version) == 0)
            found = entry.object;
    if (returnCode)
        *returnCode = found ? IFACE_OK : IFACE_FAILED;
    return found;
}
