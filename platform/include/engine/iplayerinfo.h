// Per-player information offered by the game library.
// Threading: everything runs on the server's main thread.
#pragma once

#include "mathlib/vector.h"
#include "table_destructor.h"

struct edict_t;
class CGlobalVars;

#define PLAYER_INFO_MANAGER_INTERFACE_VERSION "PlayerInfoManager002"
// The manager's first version, which the game still answers: a host asked for any version from
// the first gets this one.
#define PLAYER_INFO_MANAGER_FIRST_INTERFACE_VERSION "PlayerInfoManager001"

// One user command, as a bot is driven by it.
class CBotCmd
{
public:
    TABLE_DESTRUCTOR(CBotCmd) {}

    int command_number;
    int tick_count; // the tick the command was made at
    QAngle viewangles;
    float forwardmove;
    float sidemove;
    float upmove;
    int buttons;
    unsigned char impulse;
    int weaponselect;
    int weaponsubtype;
    int random_seed;
    short mousedx;
    short mousedy;
    bool hasbeenpredicted; // the client's, never the server's
};

class IPlayerInfo
{
public:
    virtual const char *GetName() = 0;
    virtual int GetUserID() = 0;
    virtual const char *GetNetworkIDString() = 0; // "BOT" for a bot
    virtual int GetTeamIndex() = 0;
    virtual void ChangeTeam(int teamIndex) = 0;
    virtual int GetFragCount() = 0;
    virtual int GetDeathCount() = 0;
    virtual bool IsConnected() = 0;
    virtual int GetArmorValue() = 0;
    virtual bool IsHLTV() = 0;
    virtual bool IsPlayer() = 0;
    virtual bool IsFakeClient() = 0;
    virtual bool IsDead() = 0;
    virtual bool IsInAVehicle() = 0;
    virtual bool IsObserver() = 0;
#if defined(_WIN32)
    // Microsoft's compiler returns a class through an address passed after `this`.
    virtual Vector *GetAbsOrigin(Vector *result) = 0;
    virtual QAngle *GetAbsAngles(QAngle *result) = 0;
    virtual Vector *GetPlayerMins(Vector *result) = 0;
    virtual Vector *GetPlayerMaxs(Vector *result) = 0;
#else
    virtual const Vector GetAbsOrigin() = 0;
    virtual const QAngle GetAbsAngles() = 0;
    virtual const Vector GetPlayerMins() = 0;
    virtual const Vector GetPlayerMaxs() = 0;
#endif
    virtual const char *GetWeaponName() = 0;
    virtual const char *GetModelName() = 0;
    virtual int GetHealth() = 0;
    virtual int GetMaxHealth() = 0;
#if defined(_WIN32)
    virtual CBotCmd *GetLastUserCommand(CBotCmd *result) = 0;
#else
    virtual CBotCmd GetLastUserCommand() = 0;
#endif

protected:
    ~IPlayerInfo() {}
};

class IPlayerInfoManager
{
public:
    virtual IPlayerInfo *GetPlayerInfo(edict_t *edict) = 0; // null when the edict is no player
    virtual CGlobalVars *GetGlobalVars() = 0;

protected:
    ~IPlayerInfoManager() {}
};
