// Per-player information offered by the game library.
#pragma once

struct edict_t;

#define PLAYER_INFO_MANAGER_INTERFACE_VERSION "PlayerInfoManager002"

class IPlayerInfo
{
public:
    virtual const char *GetName() = 0;
    virtual int GetUserID() = 0;
    virtual const char *GetNetworkIDString() = 0; // "BOT" for a bot
    virtual int GetTeamIndex() = 0;
    virtual bool IsConnected() = 0;

protected:
    ~IPlayerInfo() {}
};

class IPlayerInfoManager
{
public:
    virtual IPlayerInfo *GetPlayerInfo(edict_t *edict) = 0; // null when the edict is no player

protected:
    ~IPlayerInfoManager() {}
};
