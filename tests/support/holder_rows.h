// Sixty-four players, each standing in front of a drum of its own: the map, where each player
// stands, and a configuration that lets everybody grab and throw props. Once every player has
// typed +grab, each holds its drum at the hold distance 364, the grabbed point 16 units in
// front of the drum's origin and 24 above it. The frame update's benchmark and its allocation test
// stand on it.
#pragma once

#include <string>

namespace holder_rows
{
const int kPlayers = 64;
extern const char kMapName[]; // the map file is maps/<kMapName>.ent
extern const char kConfig[];  // addons/quorvel/quorvel_config.txt

std::string Map();
std::string PlayerName(int player);       // "p0" to "p63"
std::string ConnectLine(int player);      // connects the player with a network ID of its own
std::string PlaceLine(int player);        // puts the player in front of its drum, facing it
} // namespace holder_rows
