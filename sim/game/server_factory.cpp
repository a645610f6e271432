// The game library's one export: its interfaces by version string.
#include <string.h>

#include "common/sim_game.h"
#include "engine/eiface.h"
#include "engine/iplayerinfo.h"
#include "game_interfaces.h"
#include "interface.h"

// Matches the whole version string, case included. A null or unknown name gives null and
// IFACE_FAILED; `returnCode` may be null.
PLATFORM_EXPORT void *CreateInterface(const char *name, int *returnCode)
{
    // Built anew on each call from the accessor functions, which hand over the objects themselves.
    const struct
    {
        const char *version;
        void *object;
    } offered[] = {
        {SERVER_GAME_DLL_INTERFACE_VERSION, ServerGameDll()},
        {SERVER_GAME_CLIENTS_INTERFACE_VERSION, ServerGameClients()},
        {PLAYER_INFO_MANAGER_INTERFACE_VERSION, PlayerInfoManager()},
        {PLAYER_INFO_MANAGER_FIRST_INTERFACE_VERSION, PlayerInfoManager()},
        {SERVER_GAME_ENTS_INTERFACE_VERSION, ServerGameEnts()},
        {SIM_GAME_INTERFACE_VERSION, SimGameControls()},
    };
    void *found = nullptr;
    // The loop does not stop at a match, so of two entries with equal strings the later would win.
    for (const auto &entry : offered)
        if (name && strcmp(name, entry.version) == 0)
            found = entry.object;
    if (returnCode)
        *returnCode = found ? IFACE_OK : IFACE_FAILED;
    return found;
}
