// Console handlers that act on entities already in the map (deleting props, teleporting),
// run by the command table (core/command_table.cpp) once the issuer has passed the
// command's access test.
#pragma once

struct edict_t;
class CommandArguments;

void Cmd_GrabDelete(edict_t *issuer, const CommandArguments &args);
void Cmd_GrabDeleteAll(edict_t *issuer, const CommandArguments &args);
void Cmd_GrabTeleport(edict_t *issuer, const CommandArguments &args);
