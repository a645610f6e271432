/*
 * Holds the storage for the option globals, zeroed by static initialisation before any reader
 * runs.
 */
#include "config/options.h"

bool optSameTeamAccessOnly;
bool optReplacePhysics;
int optMaxEntityCount;
int optMaxSpawnsPerPlayer;
bool optRemoveSpawnsOnLeave;
