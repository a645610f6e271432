// The grab commands. Every handler opens with its access test; a refused or invalid issuer
// ends it there.
#include "grab/grab_commands.h"

#include "config/access_letters.h"
#include "core/command_guard.h"

void Cmd_PGrab()
{
    edict_t *player = IssuerIfUser();
    if (!player)
        return;
}

void Cmd_MGrab()
{
    edict_t *player = IssuerIfUser();
    if (!player)
        return;
}

void Cmd_GrabToggle()
{
    edict_t *player = IssuerIfUser();
    if (!player)
        return;
}

void Cmd_GrabForward()
{
    edict_t *player = IssuerIfUser();
    if (!player)
        return;
}

void Cmd_GrabReverse()
{
    edict_t *player = IssuerIfUser();
    if (!player)
        return;
}

void Cmd_GrabShoot()
{
    edict_t *player = IssuerWithLetters(ACCESS_ALL | ACCESS_THROW);
    if (!player)
        return;
}

// Open to every configured user, also one without any letters.
void Cmd_GrabHelp()
{
    edict_t *player = IssuerIfUser();
    if (!player)
        return;
}

void Cmd_GrabFreeze()
{
    edict_t *player = IssuerWithLetters(ACCESS_ALL | ACCESS_FREEZE);
    if (!player)
        return;
}

void Cmd_GrabUnFreeze()
{
    edict_t *player = IssuerWithLetters(ACCESS_ALL | ACCESS_FREEZE);
    if (!player)
        return;
}

void Cmd_PPhysCannon()
{
    edict_t *player = IssuerWithLetters(ACCESS_ALL | ACCESS_THROW);
    if (!player)
        return;
}

void Cmd_MPhysCannon()
{
    edict_t *player = IssuerWithLetters(ACCESS_ALL | ACCESS_THROW);
    if (!player)
        return;
}
