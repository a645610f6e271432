// Sending one user message: its recipients, the hint payload as the game's clients decode
// it, and the send itself.
#pragma once

class bf_write;
class MRecipientFilter;
struct edict_t;

typedef void (*PayloadWriter)(bf_write &message, const char *text);

void WriteHintPayload(bf_write &message, const char *text);

// Offers the player's client index to the filter.
void AddRecipient(MRecipientFilter &filter, edict_t *player);

// Begun and ended even for an empty filter. Not sent at all under an id the game did not
// give: the engine would take it for another message, or for none.
void SendUserMessage(MRecipientFilter &filter, int messageId, PayloadWriter write, const char *text);
