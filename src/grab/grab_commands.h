// Console handlers of the grab commands, run by the command table (core/command_table.cpp)
// once the issuer has passed the command's access test. Each acts on the issuer's grab
// record.
#pragma once

struct edict_t;
class CommandArguments;

void Cmd_PGrab(edict_t *issuer, const CommandArguments &args);
void Cmd_MGrab(edict_t *issuer, const CommandArguments &args);
void Cmd_GrabToggle(edict_t *issuer, const CommandArguments &args);
void Cmd_GrabForward(edict_t *issuer, const CommandArguments &args);
void Cmd_GrabReverse(edict_t *issuer, const CommandArguments &args);
void Cmd_GrabShoot(edict_t *issuer, const CommandArguments &args);
void Cmd_GrabHelp(edict_t *issuer, const CommandArguments &args);
void Cmd_GrabFreeze(edict_t *issuer, const CommandArguments &args);
void Cmd_GrabUnFreeze(edict_t *issuer, const CommandArguments &args);
void Cmd_PPhysCannon(edict_t *issuer, const CommandArguments &args);
void Cmd_MPhysCannon(edict_t *issuer, const CommandArguments &args);
