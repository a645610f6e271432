// Console handlers of the grab commands. Each reads its arguments from the engine
// (IVEngineServer::Cmd_Argv) and acts on the issuer's grab record.
#pragma once

void Cmd_PGrab();
void Cmd_MGrab();
void Cmd_GrabToggle();
void Cmd_GrabForward();
void Cmd_GrabReverse();
void Cmd_GrabShoot();
void Cmd_GrabHelp();
void Cmd_GrabFreeze();
void Cmd_GrabUnFreeze();
void Cmd_PPhysCannon();
void Cmd_MPhysCannon();
