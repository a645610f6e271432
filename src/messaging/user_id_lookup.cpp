/*
 * Walks the client indices upwards and returns the first one whose edict is in use and carries the
 * user id, so each call costs up to maxClients engine queries.
 */
#include "messaging/user_id_lookup.h"

#include "engine/eiface.h"
#include "services/plugin_services.h"

#if !defined(_WIN32)
int ClientIndexOfUserId(int userId)
{
    for (int clientIndex = 1; clientIndex <= g_Services.globals->maxClients; ++clientIndex)
    {
        edict_t *edict = g_Services.engine->PEntityOfEntIndex(clientIndex);
        if (!edict || edict->IsFree())
            continue;
        if (g_Services.engine->GetPlayerUserId(edict) == userId)
            return clientIndex;
    }
    return 0;
}
#endif
