// The spawn commands. Every handler opens with its access test; a refused or invalid issuer
// ends it there.
#include "spawn/spawn_commands.h"

#include "config/access_letters.h"
#include "core/command_guard.h"

void Cmd_GrabSpawn()
{
    edict_t *player = IssuerWithLetters(ACCESS_ALL | ACCESS_SPAWN);
    if (!player)
        return;
}

void Cmd_GrabSpawnList()
{
    edict_t *player = IssuerWithLetters(ACCESS_ALL | ACCESS_SPAWN);
    if (!player)
        return;
}

// Any class, with no entity limit: only for letter a.
void Cmd_GrabTestSpawn()
{
    edict_t *player = IssuerWithLetters(ACCESS_ALL);
    if (!player)
        return;
}
