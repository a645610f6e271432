// Who may run what: the user table, the letters of an entry, and the two tests every command
// applies. A refusal is printed to the player's console exactly once per test.
#include "core/access_letters.h"
#include "core/network_id.h"
#include "core/quorvel_plugin.h"
#include "core/user_table.h"
#include "engine/eiface.h"

#include <string.h>

UserEntry users[MAX_USERS + 1];
int usercount;

namespace
{
const char kRefusal[] = "You do not have access to that command.\n";

// The entry that applies to `networkId`, or null. Every entry naming the ID is tried before
// any asterisk entry, wherever the asterisk entry stands.
const UserEntry *FindEntry(const char *networkId)
{
    const int count = usercount < 0 ? 0 : (usercount > MAX_USERS ? MAX_USERS : usercount);
    for (int i = 0; i < count; ++i)
    {
        if (KeyListsNetworkId(users[i].networkId, networkId))
            return &users[i];
    }
    for (int i = 0; i < count; ++i)
    {
        if (strchr(users[i].networkId, '*'))
            return &users[i];
    }
    return nullptr;
}
} // namespace

int QuorvelPlugin::ParseAccessFlags(const char *letters)
{
    int flags = 0;
    for (const char *c = letters ? letters : ""; *c; ++c)
    {
        char lower = (*c >= 'A' && *c <= 'Z') ? static_cast<char>(*c - 'A' + 'a') : *c;
        if (lower >= 'a' && lower <= 'z')
            flags |= 1 << (lower - 'a');
    }
    return flags;
}

bool QuorvelPlugin::IsQuorvelUser(edict_t *player, int &accessFlags)
{
    const UserEntry *entry = FindEntry(engine->GetPlayerNetworkIDString(player));
    if (!entry)
    {
        engine->ClientPrintf(player, kRefusal);
        return false;
    }
    accessFlags = entry->accessFlags;
    return true;
}

bool QuorvelPlugin::IsQuorvelUser(edict_t *player)
{
    int ignored;
    return IsQuorvelUser(player, ignored);
}

bool QuorvelPlugin::CheckAccess(edict_t *player, int requiredFlags)
{
    int flags;
    if (!IsQuorvelUser(player, flags))
        return false;
    if (flags & requiredFlags)
        return true;
    engine->ClientPrintf(player, kRefusal);
    return false;
}
