// The messaging operations only the Linux deliverable offers (nothing in the plug-in calls
// them): chat lines, texts to every player, and the client index of a user id. Included by
// Linux-only files alone.
#pragma once

struct edict_t;

void SendChatMessage(edict_t *player, const char *text);
void SendAllChatMessage(const char *text);
void SendAllHintMessage(const char *text);

// The client index of the player in use with that user id (bots too), or 0.
int ClientIndexOfUserId(int userId);
