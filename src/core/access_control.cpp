// The two tests every command applies, over the user table. A refusal is printed to the
// player's console exactly once per test.
#include "config/access_letters.h"
#include "config/user_table.h"
#include "core/quorvel_plugin.h"
#include "engine/eiface.h"

namespace
{
const char kRefusal[] = "You do not have access to that command.\n";
} // namespace

int QuorvelPlugin::ParseAccessFlags(const char *letters)
{
    return ParseAccessLetters(letters);
}

bool QuorvelPlugin::IsQuorvelUser(edict_t *player, int &accessFlags)
{
    const UserEntry *entry = FindUserEntry(engine->GetPlayerNetworkIDString(player));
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
