// The plug-in's console commands, one row each: what the console objects are built from,
// what each command asks of its issuer, and the usage text's lines.
#pragma once

struct edict_t;
class CommandArguments;

// Runs a command whose issuer has passed the row's access test.
typedef void (*CommandHandler)(edict_t *issuer, const CommandArguments &args);

// `access` of a command open to every configured user, whatever the entry's letters. No
// letter mask is 0, so the value cannot stand for one.
const int ANY_ENTRY = 0;

// `access` of a command that only the server console may run; its handler gets no issuer.
// Negative, so that no letter mask matches it.
const int SERVER_CONSOLE = -1;

struct CommandRow
{
    const char *name;
    CommandHandler handler;
    int access;       // ANY_ENTRY, SERVER_CONSOLE, or AccessLetter bits of which the issuer needs one
    const char *help; // its line in grab_help's usage text, or null when it has none
};

// In construction order.
extern const CommandRow kCommands[];
extern const int kCommandCount;
