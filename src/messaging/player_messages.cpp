/*
 * Sends a hint through a filter made for one player; if the filter refuses him, the message still
 * runs but has no recipient.
 */
#include "messaging/player_messages.h"

#include "messaging/message_ids.h"
#include "messaging/message_send.h"
#include "messaging/recipient_filter.h"

void SendHintMessage(edict_t *player, const char *text)
{
    MRecipientFilter filter;
    AddRecipient(filter, player);
    SendUserMessage(filter, g_HintMsg, WriteHintPayload, text);
}
