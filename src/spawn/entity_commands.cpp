// The delete and teleport commands. What each does once its issuer is let through is not
// built yet.
#include "spawn/entity_commands.h"

void Cmd_GrabDelete(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_GrabDeleteAll(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_GrabTeleport(edict_t *issuer, const CommandArguments &args)
{
}
