// The plug-in object's messaging members, over the senders and look-ups of src/messaging.
#include "core/quorvel_plugin.h"
#include "messaging/message_ids.h"
#include "messaging/player_messages.h"
#include "messaging/user_id_lookup.h"

int QuorvelPlugin::UserMessageIndex(const char *messageName)
{
    return FindUserMessageId(messageName);
}

void QuorvelPlugin::ClientSendHintMessage(edict_t *player, const char *text)
{
    SendHintMessage(player, text);
}

#if !defined(_WIN32)
void QuorvelPlugin::ClientSendChatMessage(edict_t *player, const char *text)
{
    SendChatMessage(player, text);
}

void QuorvelPlugin::ClientSendAllChatMessage(const char *text)
{
    SendAllChatMessage(text);
}

void QuorvelPlugin::ClientSendAllHintMessage(const char *text)
{
    SendAllHintMessage(text);
}

int QuorvelPlugin::GetIndexFromID(int userId)
{
    return ClientIndexOfUserId(userId);
}
#endif
