// Which player issued the running console command, and the validity tests applied to any
// edict before a player or an entity behind it is touched.
#include "core/quorvel_plugin.h"
#include "engine/eiface.h"
#include "sourcehook/sourcehook.h"
#include "tier1/strtools.h"

#include <string.h>

namespace
{
// The edict's class name; empty for a free edict or one without an entity.
const char *ClassNameOf(const edict_t *edict)
{
    if (!edict || edict->IsFree())
        return "";
    const char *name = edict->GetClassName();
    return name ? name : "";
}
} // namespace

// Before it runs a client's command the engine announces that client, counted from 0.
void QuorvelPlugin::SetCommandClient(int index)
{
    commandClient = index;
    RETURN_META(MRES_IGNORED);
}

edict_t *ConCmdHelper()
{
    // Client n counted from 0 is the player on edict n + 1 (edict 0 is the world).
    edict_t *player = g_QuorvelPlugin.engine->PEntityOfEntIndex(g_QuorvelPlugin.commandClient + 1);
    return g_QuorvelPlugin.IsValidPlayer(player) ? player : nullptr;
}

bool QuorvelPlugin::IsValidEntity(edict_t *edict)
{
    return ClassNameOf(edict)[0] != '\0';
}

bool QuorvelPlugin::IsValidPlayer(edict_t *edict)
{
    // The game's own spelling first, the common case: every frame asks this of each holder.
    const char *className = ClassNameOf(edict);
    if (strcmp(className, "player") != 0 && V_stricmp(className, "player") != 0)
        return false;
    // A usable ID has at least two characters; "BOT" passes.
    const char *networkId = engine->GetPlayerNetworkIDString(edict);
    return networkId && networkId[0] != '\0' && networkId[1] != '\0';
}
