// What the game tells about one player (IPlayerInfo); a member of the player entity.
#pragma once

#include "engine/iplayerinfo.h"

class CBasePlayer;

// Only the name, the ids, the team and the connection are told; the other entries stop the
// server by name.
class PlayerInfo : public IPlayerInfo
{
public:
    explicit PlayerInfo(CBasePlayer *outer) : m_player(outer) {}

    const char *GetName() override;
    // The engine's, for the player's edict.
    int GetUserID() override;
    const char *GetNetworkIDString() override;
    int GetTeamIndex() override;
    void ChangeTeam(int teamIndex) override;
    int GetFragCount() override;
    int GetDeathCount() override;
    bool IsConnected() override;
    int GetArmorValue() override;
    bool IsHLTV() override;
    bool IsPlayer() override;
    bool IsFakeClient() override;
    bool IsDead() override;
    bool IsInAVehicle() override;
    bool IsObserver() override;
#if defined(_WIN32)
    Vector *GetAbsOrigin(Vector *result) override;
    QAngle *GetAbsAngles(QAngle *result) override;
    Vector *GetPlayerMins(Vector *result) override;
    Vector *GetPlayerMaxs(Vector *result) override;
#else
    const Vector GetAbsOrigin() override;
    const QAngle GetAbsAngles() override;
    const Vector GetPlayerMins() override;
    const Vector GetPlayerMaxs() override;
#endif
    const char *GetWeaponName() override;
    const char *GetModelName() override;
    int GetHealth() override;
    int GetMaxHealth() override;
#if defined(_WIN32)
    CBotCmd *GetLastUserCommand(CBotCmd *result) override;
#else
    CBotCmd GetLastUserCommand() override;
#endif

private:
    CBasePlayer *m_player;
};
