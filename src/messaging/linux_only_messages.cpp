/*
 * Fills a recipient filter on the stack, with one player or with the whole client range, and hands
 * it to SendUserMessage together with a message id and a payload writer. The id and the writer
 * must match, and only the sender that names them both ensures it. The user id lookup walks the
 * same range, 1 to maxClients, but asks the engine directly, so it also finds the bots that the
 * filter refuses.
 */
#include "messaging/linux_only_messages.h"

#include "engine/eiface.h"
#include "messaging/message_ids.h"
#include "messaging/message_send.h"
#include "messaging/recipient_filter.h"
#include "services/plugin_services.h"
#include "tier1/bitbuf.h"

namespace
{
// The chat payload, as the game's clients decode it.
void WriteChatPayload(bf_write &message, const char *text)
{
    message.WriteByte(0);
    message.WriteString(text);
    message.WriteByte(1);
}

void SendToAll(int messageId, PayloadWriter write, const char *text)
{
    MRecipientFilter filter;
    filter.AddAllPlayers(g_Services.engine, g_Services.playerInfoManager, g_Services.globals->maxClients);
    SendUserMessage(filter, messageId, write, text);
}
} // namespace

void MRecipientFilter::AddAllPlayers(IVEngineServer *engine, IPlayerInfoManager *playerInfoManager, int maxClients)
{
    // Needed when the filter already holds clients: AddPlayerByIndex would list them a second
    // time.
    recipients.RemoveAll();
    for (int clientIndex = 1; clientIndex <= maxClients; ++clientIndex)
        AddPlayerByIndex(engine, playerInfoManager, clientIndex);
}

void SendChatMessage(edict_t *player, const char *text)
{
    MRecipientFilter filter;
    AddRecipient(filter, player);
    SendUserMessage(filter, g_TextMsg, WriteChatPayload, text);
}

void SendAllChatMessage(const char *text)
{
    SendToAll(g_TextMsg, WriteChatPayload, text);
}

void SendAllHintMessage(const char *text)
{
    SendToAll(g_HintMsg, WriteHintPayload, text);
}

int ClientIndexOfUserId(int userId)
{
    for (int clientIndex = 1; clientIndex <= g_Services.globals->maxClients; ++clientIndex)
    {
        edict_t *edict = g_Services.engine->PEntityOfEntIndex(clientIndex);
        if (!edict || edict->IsFree())
            continue;
        if (g_Services.engine->GetPlayerUserId(edict) == userId)
            return clientIndex;
    }
    // Index 0 is the world's edict and never a client, so it can stand for "not found".
    return 0;
}
