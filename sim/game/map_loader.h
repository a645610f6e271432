// A level's entities from its entity string: the world on edict 0, then one entity per block,
// given its keys and spawned. Blocks of classes the game does not know are skipped; a fault
// in the string keeps what was read before it (map_parser.h).
#pragma once

// The number of map entities created, the world not counted.
int SpawnMapEntities(const char *entityString);
// The entity string of the last SpawnMapEntities, as it was given ("" before the first).
const char *LoadedEntityString();
