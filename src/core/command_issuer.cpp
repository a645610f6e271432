// Which player issued the running console command, and the validity tests applied to any
// edict before a player or an entity behind it is touched.
#include "core/quorvel_plugin.h"
#include "engine/eiface.h"
#include "sourcehook/sourcehook.h"
#include "tier1/strtools.h"

#include <stddef.h>

namespace
{
// The edict's class name; null for a free edict, one without an entity, or an empty name.
const char *ClassNameOf(const edict_t *edict)
{
    if (!edict || edict->IsFree())
        return nullptr;
    const char *name = edict->GetClassName();
    return name && name[0] != '\0' ? name : nullptr;
}

// The game's own spelling of the player class, compared in place: every frame update asks
// this of each holder, and a library call would cost more than the comparison.
bool IsPlayerSpelledExactly(const char *name)
{
    static const char kPlayer[] = "player";
#pragma GCC unroll 8
    for (size_t i = 0; i < sizeof kPlayer; ++i)
        if (name[i] != kPlayer[i])
            return false;
    return true;
}

// Any other spelling of it ("Player" counts too). Kept out of line: the frame update's
// common path then never sets up the register that reaching a constant takes.
__attribute__((noinline)) bool IsPlayerSpelledOtherwise(const char *name)
{
    return V_stricmp(name, "player") == 0;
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
    return ClassNameOf(edict) != nullptr;
}

bool QuorvelPlugin::IsValidPlayer(edict_t *edict)
{
    const char *className = ClassNameOf(edict);
    if (!className || (!IsPlayerSpelledExactly(className) && !IsPlayerSpelledOtherwise(className)))
        return false;
    // A usable ID has at least two characters; "BOT" passes.
    const char *networkId = engine->GetPlayerNetworkIDString(edict);
    return networkId && networkId[0] != '\0' && networkId[1] != '\0';
}
