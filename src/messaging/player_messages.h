// Texts sent to players' hint boxes. Nothing is sent before the message ids are looked up
// (message_ids.h). The chat and all-player senders are Linux-only (linux_only_messages.h).
#pragma once

struct edict_t;

void SendHintMessage(edict_t *player, const char *text);
