// Hint-box and chat texts sent to one player or to every player.
#include "messaging/player_messages.h"

#include "engine/eiface.h"
#include "messaging/message_ids.h"
#include "messaging/recipient_filter.h"
#include "services/plugin_services.h"
#include "tier1/bitbuf.h"

namespace
{
// The payloads, as the game's clients decode them.
void WriteHint(bf_write &message, const char *text)
{
    message.WriteByte(-1);
    message.WriteString(text);
}

#if !defined(_WIN32)
void WriteChat(bf_write &message, const char *text)
{
    message.WriteByte(0);
    message.WriteString(text);
    message.WriteByte(1);
}
#endif

typedef void (*PayloadWriter)(bf_write &message, const char *text);

// Begun and ended even for an empty filter. Not sent at all under an id the game did not
// give: the engine would take it for another message, or for none.
void Send(MRecipientFilter &filter, int messageId, PayloadWriter write, const char *text)
{
    if (messageId <= 0)
        return;
    bf_write *message = g_Services.engine->UserMessageBegin(&filter, messageId);
    if (!message)
        return;
    write(*message, text);
    g_Services.engine->MessageEnd();
}
} // namespace

void SendHintMessage(edict_t *player, const char *text)
{
    MRecipientFilter filter;
    filter.AddPlayerByIndex(g_Services.engine, g_Services.playerInfoManager, g_Services.engine->IndexOfEdict(player));
    Send(filter, g_HintMsg, WriteHint, text);
}

#if !defined(_WIN32)
void SendChatMessage(edict_t *player, const char *text)
{
    MRecipientFilter filter;
    filter.AddPlayerByIndex(g_Services.engine, g_Services.playerInfoManager, g_Services.engine->IndexOfEdict(player));
    Send(filter, g_TextMsg, WriteChat, text);
}

void SendAllChatMessage(const char *text)
{
    MRecipientFilter filter;
    filter.AddAllPlayers(g_Services.engine, g_Services.playerInfoManager, g_Services.globals->maxClients);
    Send(filter, g_TextMsg, WriteChat, text);
}

void SendAllHintMessage(const char *text)
{
    MRecipientFilter filter;
    filter.AddAllPlayers(g_Services.engine, g_Services.playerInfoManager, g_Services.globals->maxClients);
    Send(filter, g_HintMsg, WriteHint, text);
}
#endif
