// Which clients receive a user message.
#include "messaging/recipient_filter.h"

#include <string.h>

#include "engine/eiface.h"
#include "engine/iplayerinfo.h"

MRecipientFilter::~MRecipientFilter()
{
    recipients.Purge();
}

bool MRecipientFilter::IsReliable() const
{
    return false;
}

bool MRecipientFilter::IsInitMessage() const
{
    return false;
}

int MRecipientFilter::GetRecipientCount() const
{
    return recipients.Count();
}

// Positions count from 0, while the values returned are client indices, so -1 cannot be mistaken
// for one.
int MRecipientFilter::GetRecipientIndex(int position) const
{
    if (position < 0 || position >= recipients.Count())
        return -1;
    return recipients[position];
}

// Each test guards the next: the edict must be in use before its player info is requested, and the
// info must exist before it is questioned.
bool MRecipientFilter::AddPlayerByIndex(IVEngineServer *engine, IPlayerInfoManager *playerInfoManager, int clientIndex)
{
    edict_t *edict = engine->PEntityOfEntIndex(clientIndex);
    if (!edict || edict->IsFree())
        return false;
    IPlayerInfo *info = playerInfoManager->GetPlayerInfo(edict);
    if (!info || !info->IsConnected())
        return false;
    // Bots report exactly "BOT"; the terminator is compared too, so "BOT2" or "bot" pass.
    const char *networkId = info->GetNetworkIDString();
    // A missing or empty ID is refused like a bot's, since it does not show a human player.
    if (!networkId || networkId[0] == '\0' || strncmp(networkId, "BOT", 4) == 0)
        return false;
    // AddToTail returns the new entry's position, which is 0 for the first client, so 0 counts as
    // success and only a negative result as failure.
    return recipients.AddToTail(clientIndex) >= 0;
}
