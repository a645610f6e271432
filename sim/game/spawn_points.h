// Where players enter the level: the map's "info_player_deathmatch" points.
#pragma once

#include "mathlib/vector.h"

// The spawn point of client `clientIndex`: the points taken in turn by client index, so
// each client index always starts at the same place. False when the map has none.
bool FindSpawnPoint(int clientIndex, Vector *origin, QAngle *angles);
