// From the engine's user id of a player to the player's client index.
#pragma once

#if !defined(_WIN32)
// The client index of the player in use with that user id (bots too), or 0.
int ClientIndexOfUserId(int userId);
#endif
