// Hint-box and chat texts sent to one player or to every player.
#include "core/quorvel_plugin.h"
#include "engine/eiface.h"
#include "messaging/recipient_filter.h"
#include "messaging/user_messages.h"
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
void Send(IVEngineServer *engine, MRecipientFilter &filter, int messageId, PayloadWriter write, const char *text)
{
    if (messageId <= 0)
        return;
    bf_write *message = engine->UserMessageBegin(&filter, messageId);
    if (!message)
        return;
    write(*message, text);
    engine->MessageEnd();
}
} // namespace

void QuorvelPlugin::ClientSendHintMessage(edict_t *player, const char *text)
{
    MRecipientFilter filter;
    filter.AddPlayerByIndex(engine, playerInfoManager, engine->IndexOfEdict(player));
    Send(engine, filter, g_HintMsg, WriteHint, text);
}

#if !defined(_WIN32)
void QuorvelPlugin::ClientSendChatMessage(edict_t *player, const char *text)
{
    MRecipientFilter filter;
    filter.AddPlayerByIndex(engine, playerInfoManager, engine->IndexOfEdict(player));
    Send(engine, filter, g_TextMsg, WriteChat, text);
}

void QuorvelPlugin::ClientSendAllChatMessage(const char *text)
{
    MRecipientFilter filter;
    filter.AddAllPlayers(engine, playerInfoManager, globals->maxClients);
    Send(engine, filter, g_TextMsg, WriteChat, text);
}

void QuorvelPlugin::ClientSendAllHintMessage(const char *text)
{
    MRecipientFilter filter;
    filter.AddAllPlayers(engine, playerInfoManager, globals->maxClients);
    Send(engine, filter, g_HintMsg, WriteHint, text);
}
#endif
