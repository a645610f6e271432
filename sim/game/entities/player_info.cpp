#include "entities/player_info.h"

#include "engine_interfaces.h"
#include "entities/player.h"

const char *PlayerInfo::GetName()
{
    return m_player->m_playerName;
}

int PlayerInfo::GetUserID()
{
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
