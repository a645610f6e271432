// The recipients of one user message: client indices of connected human players, in the
// order added. Lives on the stack of one send; the engine reads it between UserMessageBegin
// and MessageEnd.
#pragma once

#include "engine/irecipientfilter.h"
#include "tier1/utlvector.h"

class IPlayerInfoManager;
class IVEngineServer;

class MRecipientFilter : public IRecipientFilter
{
public:
    MRecipientFilter() : recipients(storage_, kMaxRecipients) {}
    TABLE_DESTRUCTOR_OVERRIDE(MRecipientFilter);

    // Sent unreliably and not as an init message, always.
    bool IsReliable() const override;
    bool IsInitMessage() const override;
    int GetRecipientCount() const override;
    // The client index at `position` in the list, or -1 outside 0 .. GetRecipientCount() - 1.
    int GetRecipientIndex(int position) const override;

    // Appends the client when it is a connected player with a network ID other than "BOT";
    // whether it was appended. Neither the range nor duplicates are checked; past
    // kMaxRecipients entries nothing more is appended.
    bool AddPlayerByIndex(IVEngineServer *engine, IPlayerInfoManager *playerInfoManager, int clientIndex);
#if QUORVEL_LINUX_ONLY
    // Linux deliverable only. Empties the filter, then offers client indices 1 .. maxClients in
    // ascending order.
    void AddAllPlayers(IVEngineServer *engine, IPlayerInfoManager *playerInfoManager, int maxClients);
#endif

private:
    // Room for every client a server can have, so that no send takes storage from the heap:
    // the frame update sends a hint whenever it lets go of a grab.
    static const int kMaxRecipients = 64;
    int storage_[kMaxRecipients];

public:
    CUtlVector<int> recipients;
};
