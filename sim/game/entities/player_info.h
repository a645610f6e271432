// What the game tells about one player (IPlayerInfo); a member of the player entity.
#pragma once

#include "engine/iplayerinfo.h"

class CBasePlayer;

class PlayerInfo : public IPlayerInfo
{
public:
    explicit PlayerInfo(CBasePlayer *outer) : m_player(outer) {}

    const char *GetName() override;
    // The engine's, for the player's edict.
    int GetUserID() override;
    const char *GetNetworkIDString() override;
    int GetTeamIndex() override;
    bool IsConnected() override;

private:
    CBasePlayer *m_player;
};
