// Finding a player's account in a user entry's key. Operators copy IDs from many places, so
// an account is recognised in each of its common forms: "STEAM_0:1:1234", "STEAM_1:1:1234"
// (the same account as other games report it) and "[U:1:2469]" (the newer form, whose number
// is 2 * 1234 + 1). A key may list several IDs separated by spaces, commas or other
// punctuation.
#pragma once

#include <stddef.h>

// One account: its universe (the public one is 1, which "STEAM_0" also means) and its
// 32-bit account number.
struct AccountId
{
    unsigned universe;
    unsigned number;
};

// Whether `c` can be part of a network ID.
bool IsNetworkIdChar(char c);

// Reads one account ID in any of its forms at the start of `text`. Returns its length, or 0
// when `text` does not start with one (the ID may continue past the returned length; a
// caller that wants a whole ID checks the next character).
size_t ReadAccountId(const char *text, AccountId &account);

// The next whole account ID in `key` at or after `from`: neither directly after nor
// directly before another network-ID character. Returns its start (its length in `length`)
// or null when there is none.
const char *FindAccountId(const char *key, const char *from, AccountId &account, size_t &length);

// True when `key` lists, as a whole ID in any form, the account that `networkId` names in
// any form. An ID that names no account ("BOT", "STEAM_ID_LAN", the empty ID) is in no key.
bool KeyListsNetworkId(const char *key, const char *networkId);
