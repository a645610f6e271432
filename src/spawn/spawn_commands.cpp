// The spawn commands. What each does once its issuer is let through is not built yet.
#include "spawn/spawn_commands.h"

void Cmd_GrabSpawn(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_GrabSpawnList(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_GrabTestSpawn(edict_t *issuer, const CommandArguments &args)
{
}
