// Where the plug-in finds each part of its configuration in the file's tree, and how it fills
// its tables from them. The simulated server's configuration checker reads a file by these
// same rules, so that what it reports is what the plug-in will do.
#pragma once

class KeyValues;

extern const char kModelListName[]; // inside the block that the game's description names
extern const char kSameTeamAccessOnly[];
extern const char kReplacePhysics[];
extern const char kMaxEntityCount[];
extern const char kMaxSpawnsPerPlayer[];
extern const char kRemoveSpawnsOnLeave[];

// The blocks of `file`, the file's first top-level block; null when the file has none. The
// model list stands under the block named as the game describes itself (under `file` itself
// when the description is empty).
KeyValues *FindModelList(KeyValues *file, const char *gameDescription);
KeyValues *FindConfiguration(KeyValues *file);
KeyValues *FindUserList(KeyValues *file);
KeyValues *FindOptionList(KeyValues *file);

// Replaces the model list and the user table with those of `file` and sets the options it
// names (an option it leaves out keeps its value). `entityCount`: the engine's count of
// entities at this moment, the base of MaxEntityCount.
void FillConfiguration(KeyValues *file, const char *gameDescription, int entityCount);
