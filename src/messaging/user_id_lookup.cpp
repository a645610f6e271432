// From the engine's user id of a player to the player's client index.
#include "core/quorvel_plugin.h"
#include "engine/eiface.h"

#if !defined(_WIN32)
int QuorvelPlugin::GetIndexFromID(int userId)
{
    for (int clientIndex = 1; clientIndex <= globals->maxClients; ++clientIndex)
    {
        edict_t *edict = engine->PEntityOfEntIndex(clientIndex);
        if (!edict || edict->IsFree())
            continue;
        if (engine->GetPlayerUserId(edict) == userId)
            return clientIndex;
    }
    return 0;
}
#endif
