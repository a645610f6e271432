// The plug-in object's messaging members, over the senders and look-ups of src/messaging.
#include "core/quorvel_plugin.h"
#include "messaging/message_ids.h"
#include "messaging/player_messages.h"

int QuorvelPlugin::UserMessageIndex(const char *messageName)
{
    return FindUserMessageId(messageName);
}

void QuorvelPlugin::ClientSendHintMessage(edict_t *player, const char *text)
{
    SendHintMessage(player, text);
}
