// The user table: who may use the plug-in, and with which access letters. Filled from the
// configuration file at each map start; read by every command and by the grab engine.
#pragma once

#define MAX_USERS 32

struct UserEntry
{
    // The entry's key: a network ID, a text listing several, or a text with an asterisk; its
    // first 31 characters, less an ID that the cut shortened (network_id.h).
    char networkId[32];
    // Bit n set for letter 'a' + n (see access_letters.h).
    int accessFlags;
};

// Entries in the order of the file; the record after the last usable one stays empty.
extern UserEntry users[MAX_USERS + 1];
// Filled entries, 0 to MAX_USERS.
extern int usercount;

// The entry that applies to `networkId`, or null. Every entry naming the ID is tried before
// any asterisk entry, wherever the asterisk entry stands.
const UserEntry *FindUserEntry(const char *networkId);
