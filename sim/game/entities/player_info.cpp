#include "entities/player_info.h"

#include "engine_interfaces.h"
#include "entities/player.h"

const char *CPlayerInfo::GetName()
{
    return m_player->m_playerName;
}

int CPlayerInfo::GetUserID()
{
    return g_engine->GetPlayerUserId(m_player->m_network.m_edict);
}

const char *CPlayerInfo::GetNetworkIDString()
{
    return g_engine->GetPlayerNetworkIDString(m_player->m_network.m_edict);
}

int CPlayerInfo::GetTeamIndex()
{
    return m_player->m_team;
}

bool CPlayerInfo::IsConnected()
{
    return m_player->m_connected;
}
