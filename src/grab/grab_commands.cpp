// The grab commands. What each does once its issuer is let through is not built yet.
#include "grab/grab_commands.h"

void Cmd_PGrab(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_MGrab(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_GrabToggle(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_GrabForward(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_GrabReverse(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_GrabShoot(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_GrabHelp(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_GrabFreeze(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_GrabUnFreeze(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_PPhysCannon(edict_t *issuer, const CommandArguments &args)
{
}

void Cmd_MPhysCannon(edict_t *issuer, const CommandArguments &args)
{
}
