// The operator's quorvel_reload: the configuration file read again without a map change.
#pragma once

struct edict_t;
class CommandArguments;

// Runs only for the server console. Reads the file as a map start does and prints one line:
// what was read, or (from the reader) why nothing was; and a second one when the engine did
// not precache some of the models.
void Cmd_QuorvelReload(edict_t *issuer, const CommandArguments &args);
