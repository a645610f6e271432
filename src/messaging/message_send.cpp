/*
 * Adds a player to a filter and runs a payload writer between the engine's UserMessageBegin and
 * MessageEnd. The writer is passed in, so the same begin and end steps serve the chat and the hint
 * layouts.
 */
#include "messaging/message_send.h"

#include "engine/eiface.h"
#include "messaging/recipient_filter.h"
#include "services/plugin_services.h"
#include "tier1/bitbuf.h"

void WriteHintPayload(bf_write &message, const char *text)
{
    message.WriteByte(-1);
    message.WriteString(text);
}

void AddRecipient(MRecipientFilter &filter, edict_t *player)
{
    IVEngineServer *engine = g_Services.engine;
    // The result is dropped: a refused player, such as a bot, leaves the filter as it was and the
    // caller sends regardless.
    filter.AddPlayerByIndex(engine, g_Services.playerInfoManager, engine->IndexOfEdict(player));
}

void SendUserMessage(MRecipientFilter &filter, int messageId, PayloadWriter write, const char *text)
{
    // Stops both 0, the value before the lookup, and -1, the lookup's failure.
    if (messageId <= 0)
        return;
    bf_write *message = g_Services.engine->UserMessageBegin(&filter, messageId);
    if (!message)
        return;
    write(*message, text);
    g_Services.engine->MessageEnd();
}
