// Hint-box and chat texts sent to one player or to every player. Nothing is sent before the
// message ids are looked up (message_ids.h).
#pragma once

struct edict_t;

void SendHintMessage(edict_t *player, const char *text);
#if !defined(_WIN32)
void SendChatMessage(edict_t *player, const char *text);
void SendAllChatMessage(const char *text);
void SendAllHintMessage(const char *text);
#endif
