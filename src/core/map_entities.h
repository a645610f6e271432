// The map's entity string as the plug-in hands it to the game: refilled at every level start,
// rewritten on the way when the configuration asks for it, and served to whoever asks the
// engine for it afterwards.
#pragma once

// Characters of entity string kept, its terminator included.
#define MAX_MAP_ENTITIES 512000

// The current map's entity string. One character beyond the capacity, which stays zero.
extern char ents[MAX_MAP_ENTITIES + 1];

// Fills ents from `mapEntities`: a plain copy, or with every substitution of the rewrite
// applied (letter case ignored) when `rewrite` is set. Either is cut to fit. Allocates nothing.
void CopyMapEntities(const char *mapEntities, bool rewrite);
