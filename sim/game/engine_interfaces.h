// The engine interfaces the game library works through, taken from the engine's factory at
// DLLInit. Null until then.
#pragma once

#include "engine/IEngineTrace.h"
#include "engine/edict.h"
#include "engine/eiface.h"
#include "engine/ispatialpartition.h"
#include "engine/igameevents.h"
#include "interface.h"

extern IVEngineServer *g_engine;
extern IGameEventManager2 *g_gameEvents; // may stay null: events are then not fired
extern IEngineTrace *g_engineTrace; // what moving bodies collide with
extern ISpatialPartition *g_partition; // where the engine's traces look for entities
extern CGlobalVars *g_globals;

// False when the engine lacks what the game cannot run without.
bool ConnectEngineInterfaces(CreateInterfaceFn engineFactory, CGlobalVars *globals);
void DisconnectEngineInterfaces();
