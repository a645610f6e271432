// A level's entities from its entity string: the world on edict 0, then one entity per block,
// given its keys and spawned. Blocks of classes the game does not know are skipped; a fault
// in the string loses only what it spoils (map_parser.h).
#pragma once

// The number of map entities created, the world not counted. Faults of the text, and values
// an entity refuses (they are skipped), go to the console as "SOURCE line N: ..." unless
// `source` is null.
int SpawnMapEntities(const char *entityString, const char *source);
// The entity string of the last SpawnMapEntities, as it was given ("" before the first).
const char *LoadedEntityString();
