#include "config/network_id.h"

#include <string.h>

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number without a leading zero (an engine never prints one, so "01234" is a
// near miss, not the same account), at most `limit`, and all the digits there are: the
// leading digits of a longer number are not that number. Returns the digits read, or 0.
size_t ReadNumber(const char *text, unsigned limit, unsigned &value)
{
    if (!IsDigit(text[0]) || (text[0] == '0' && IsDigit(text[1])))
        return 0;
    unsigned long long n = 0;
    size_t length = 0;
    for (; IsDigit(text[length]); ++length)
    {
        n = n * 10 + (text[length] - '0');
        if (n > limit)
            return 0;
    }
    value = static_cast<unsigned>(n);
    return length;
}

// "STEAM_X:Y:Z": universe X (0 stands for the public universe 1, as older games print it),
// Y the low bit of the account number, Z the rest of it.
size_t ReadSteamForm(const char *text, AccountId &account)
{
    static const char kPrefix[] = "STEAM_";
    const size_t prefix = sizeof(kPrefix) - 1;
    if (strncmp(text, kPrefix, prefix) != 0 || !IsDigit(text[prefix]) || text[prefix + 1] != ':')
        return 0;
    const char *at = text + prefix + 2;
    if ((at[0] != '0' && at[0] != '1') || at[1] != ':')
        return 0;
    unsigned high;
    const size_t digits = ReadNumber(at + 2, 0x7FFFFFFFu, high);
    if (digits == 0)
        return 0;
    const unsigned universe = text[prefix] - '0';
    account.universe = universe == 0 ? 1 : universe;
    account.number = high * 2 + (at[0] - '0');
    return static_cast<size_t>(at + 2 + digits - text);
}

// "[U:X:N]": universe X (1 to 9), account number N.
size_t ReadBracketForm(const char *text, AccountId &account)
{
    if (strncmp(text, "[U:", 3) != 0 || text[3] < '1' || text[3] > '9' || text[4] != ':')
        return 0;
    unsigned number;
    const size_t digits = ReadNumber(text + 5, 0xFFFFFFFFu, number);
    if (digits == 0 || text[5 + digits] != ']')
        return 0;
    account.universe = text[3] - '0';
    account.number = number;
    return 5 + digits + 1;
}
} // namespace

size_t ReadAccountId(const char *text, AccountId &account)
{
    if (!text)
        return 0;
    const size_t steam = ReadSteamForm(text, account);
    return steam ? steam : ReadBracketForm(text, account);
}

const char *FindAccountId(const char *key, const char *from, AccountId &account, size_t &length)
{
    if (!key)
        return nullptr;
    for (const char *at = from; *at; ++at)
    {
        length = ReadAccountId(at, account);
        if (length)
            return at;
    }
    return nullptr;
}

void DropIdCutShort(char *kept, const char *key)
{
    const size_t keptLength = strlen(kept);
    if (!IsDigit(key[keptLength]))
        return;
    AccountId account;
    size_t length;
    for (const char *at = FindAccountId(kept, kept, account, length); at;
         at = FindAccountId(kept, at + length, account, length))
    {
        if (at + length == kept + keptLength)
        {
            kept[at - kept] = '\0';
            return;
        }
    }
}

// A plain substring test would hand STEAM_0:1:123 the letters of STEAM_0:1:1234567.
bool KeyListsNetworkId(const char *key, const char *networkId)
{
    AccountId player;
    const size_t whole = ReadAccountId(networkId, player);
    if (whole == 0 || networkId[whole] != '\0')
        return false;
    AccountId listed;
    size_t length;
    for (const char *at = FindAccountId(key, key, listed, length); at;
         at = FindAccountId(key, at + length, listed, length))
    {
        if (listed.universe == player.universe && listed.number == player.number)
            return true;
    }
    return false;
}
