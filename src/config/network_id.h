// Finding a player's account in a user entry's key. Operators copy IDs from many places, so
// an account is recognised in each of its common forms: "STEAM_0:1:1234", "STEAM_1:1:1234"
// (the same account as other games report it) and "[U:1:2469]" (the newer form, whose number
// is 2 * 1234 + 1). A key may list several IDs, and label them, in any way: an ID counts
// wherever it starts, and ends where its digits end (a "[U:" form at its "]"), so that
// STEAM_0:1:12 never reads as STEAM_0:1:1. No form can start inside another, so what comes
// before an ID never changes which account it names.
#pragma once

#include <stddef.h>

// One account: its universe (the public one is 1, which "STEAM_0" also means) and its
// 32-bit account number.
struct AccountId
{
    unsigned universe;
    unsigned number;
};

// Reads one whole account ID in any of its forms at the start of `text`: a STEAM form with
// all the digits that follow it. Returns its length, or 0 when `text` does not start with one.
size_t ReadAccountId(const char *text, AccountId &account);

// The next account ID in `key` at or after `from`. Returns its start (its length in
// `length`) or null when there is none.
const char *FindAccountId(const char *key, const char *from, AccountId &account, size_t &length);

// `kept` holds the first characters of `key`, cut to fit a field. When the cut falls inside
// the digits of an ID, what is left of that ID names another account: it is removed from
// `kept`, so that only the IDs the cut left whole serve anyone.
void DropIdCutShort(char *kept, const char *key);

// True when `key` lists, as a whole ID in any form, the account that `networkId` names in
// any form. An ID that names no account ("BOT", "STEAM_ID_LAN", the empty ID) is in no key.
bool KeyListsNetworkId(const char *key, const char *networkId);
