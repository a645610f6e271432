// Console handlers that put entities into the running map from the configured model list,
// run by the command table (core/command_table.cpp) once the issuer has passed the
// command's access test.
#pragma once

struct edict_t;
class CommandArguments;

void Cmd_GrabSpawn(edict_t *issuer, const CommandArguments &args);
void Cmd_GrabSpawnList(edict_t *issuer, const CommandArguments &args);
void Cmd_GrabTestSpawn(edict_t *issuer, const CommandArguments &args);
