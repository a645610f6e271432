#include "config/network_id.h"

#include <string.h>

bool IsNetworkIdChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':';
}

// A plain substring test would hand STEAM_0:1:123 the letters of STEAM_0:1:1234567.
bool KeyListsNetworkId(const char *key, const char *networkId)
{
    if (!key || !networkId || !networkId[0])
        return false;
    const size_t length = strlen(networkId);
    for (const char *at = strstr(key, networkId); at; at = strstr(at + 1, networkId))
    {
        bool startsId = at == key || !IsNetworkIdChar(at[-1]);
        bool endsId = !IsNetworkIdChar(at[length]);
        if (startsId && endsId)
            return true;
    }
    return false;
}
