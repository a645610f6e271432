/*
 * Answers questions about a player by reading the player entity at the time of each call, so no
 * answer is kept here and none can go stale. The user and network ids come from the engine through
 * the player's edict.
 */
#include "entities/player_info.h"

#include "common/not_offered.h"
#include "engine_interfaces.h"
#include "entities/player.h"

const char *PlayerInfo::GetName()
{
    // Points into the player's own buffer: the text changes with SetPlayerName and must not be
    // used after the player is gone.
    return m_player->m_playerName;
}

int PlayerInfo::GetUserID()
{
    // The edict is handed on as it stands, and is null for a player that has none.
    return g_engine->GetPlayerUserId(m_player->m_network.m_edict);
}

const char *PlayerInfo::GetNetworkIDString()
{
    return g_engine->GetPlayerNetworkIDString(m_player->m_network.m_edict);
}

int PlayerInfo::GetTeamIndex()
{
    return m_player->m_team;
}

bool PlayerInfo::IsConnected()
{
    return m_player->m_connected;
}

// These entries don't touch the player or its call record.
void PlayerInfo::ChangeTeam(int) { SIM_NOT_OFFERED(); }
int PlayerInfo::GetFragCount() { SIM_NOT_OFFERED(); }
int PlayerInfo::GetDeathCount() { SIM_NOT_OFFERED(); }
int PlayerInfo::GetArmorValue() { SIM_NOT_OFFERED(); }
bool PlayerInfo::IsHLTV() { SIM_NOT_OFFERED(); }
bool PlayerInfo::IsPlayer() { SIM_NOT_OFFERED(); }
bool PlayerInfo::IsFakeClient() { SIM_NOT_OFFERED(); }
bool PlayerInfo::IsDead() { SIM_NOT_OFFERED(); }
bool PlayerInfo::IsInAVehicle() { SIM_NOT_OFFERED(); }
bool PlayerInfo::IsObserver() { SIM_NOT_OFFERED(); }
#if defined(_WIN32)
Vector *PlayerInfo::GetAbsOrigin(Vector *) { SIM_NOT_OFFERED(); }
QAngle *PlayerInfo::GetAbsAngles(QAngle *) { SIM_NOT_OFFERED(); }
Vector *PlayerInfo::GetPlayerMins(Vector *) { SIM_NOT_OFFERED(); }
Vector *PlayerInfo::GetPlayerMaxs(Vector *) { SIM_NOT_OFFERED(); }
#else
const Vector PlayerInfo::GetAbsOrigin() { SIM_NOT_OFFERED(); }
const QAngle PlayerInfo::GetAbsAngles() { SIM_NOT_OFFERED(); }
const Vector PlayerInfo::GetPlayerMins() { SIM_NOT_OFFERED(); }
const Vector PlayerInfo::GetPlayerMaxs() { SIM_NOT_OFFERED(); }
#endif
const char *PlayerInfo::GetWeaponName() { SIM_NOT_OFFERED(); }
const char *PlayerInfo::GetModelName() { SIM_NOT_OFFERED(); }
int PlayerInfo::GetHealth() { SIM_NOT_OFFERED(); }
int PlayerInfo::GetMaxHealth() { SIM_NOT_OFFERED(); }
#if defined(_WIN32)
// The same split by platform as for the vectors above: a result pointer on Windows, a value
// elsewhere.
CBotCmd *PlayerInfo::GetLastUserCommand(CBotCmd *) { SIM_NOT_OFFERED(); }
#else
CBotCmd PlayerInfo::GetLastUserCommand() { SIM_NOT_OFFERED(); }
#endif
