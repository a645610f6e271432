#include "entities/player_info.h"

#include "engine_interfaces.h"
#include "entities/player.h"

const char *CPlayerInfo::GetName()
{
    return m_pOuter->m_szNetname;
}

int CPlayerInfo::GetUserID()
{
    return g_engine->GetPlayerUserId(m_pOuter->m_Network.m_pPev);
}

const char *CPlayerInfo::GetNetworkIDString()
{
    return g_engine->GetPlayerNetworkIDString(m_pOuter->m_Network.m_pPev);
}

int CPlayerInfo::GetTeamIndex()
{
    return m_pOuter->m_iTeamNum;
}

bool CPlayerInfo::IsConnected()
{
    return m_pOuter->m_bConnected;
}
