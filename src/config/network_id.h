// Finding a player's network ID ("STEAM_0:1:1234", "BOT") in a user entry's key, which may
// list several IDs separated by spaces, commas or other punctuation.
#pragma once

// Whether `c` can be part of a network ID.
bool IsNetworkIdChar(char c);

// True when `networkId` occurs in `key` as a whole ID: neither directly after nor directly
// before another network-ID character. An empty ID occurs nowhere.
bool KeyListsNetworkId(const char *key, const char *networkId);
