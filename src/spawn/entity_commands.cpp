// The delete and teleport commands. Every handler opens with its access test; a refused or
// invalid issuer ends it there.
#include "spawn/entity_commands.h"

#include "config/access_letters.h"
#include "core/command_guard.h"

void Cmd_GrabDelete()
{
    edict_t *player = IssuerWithLetters(ACCESS_ALL | ACCESS_DELETE);
    if (!player)
        return;
}

void Cmd_GrabDeleteAll()
{
    edict_t *player = IssuerWithLetters(ACCESS_ALL | ACCESS_DELETE);
    if (!player)
        return;
}

void Cmd_GrabTeleport()
{
    edict_t *player = IssuerWithLetters(ACCESS_ALL | ACCESS_TELEPORT);
    if (!player)
        return;
}
