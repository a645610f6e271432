/*
 * Finds a player's entry by two passes over the filled records, an exact ID first.
 */
#include "config/user_table.h"

#include <string.h>

#include "config/network_id.h"

UserEntry users[MAX_USERS + 1];
int usercount;

const UserEntry *FindUserEntry(const char *networkId)
{
    const int count = usercount < 0 ? 0 : (usercount > MAX_USERS ? MAX_USERS : usercount);
    for (int i = 0; i < count; ++i)
    {
        if (KeyListsNetworkId(users[i].networkId, networkId))
            return &users[i];
    }
    // "BOT" names no account, so only this pass can match it; the first asterisk wins.
    for (int i = 0; i < count; ++i)
    {
        if (strchr(users[i].networkId, '*'))
            return &users[i];
    }
    return nullptr;
}
