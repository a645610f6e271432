// The map built into the engine, so that a server runs without any map file.
#pragma once

namespace sim
{
extern const char *const kBuiltinMapName; // "dm_quorvel"
// Its entity string: a worldspawn, player spawn points and physics props of the three
// physics classes.
extern const char *const kBuiltinMapEntities;
} // namespace sim
