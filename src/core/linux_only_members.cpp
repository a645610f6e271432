// The plug-in object's members that only the Linux deliverable offers, over
// src/messaging's Linux-only operations.
#include "core/quorvel_plugin.h"
#include "messaging/linux_only_messages.h"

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
