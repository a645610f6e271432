/*
 * Picks a team from a fresh count of the connected players on both sides.
 */
#include "teams.h"

#include "engine_interfaces.h"
#include "entities/entity_list.h"
#include "entities/player.h"

int ChooseTeamForNewPlayer()
{
    int combine = 0;
    int rebels = 0;
    const int maxClients = g_globals ? g_globals->maxClients : 0;
    // Client slots start at 1; slot 0 is the world.
    for (int i = 1; i <= maxClients; ++i)
    {
        const CBasePlayer *player = ToBasePlayer(EntityAt(i));
        if (!player || !player->m_connected)
            continue;
        combine += player->m_team == TEAM_COMBINE ? 1 : 0;
        rebels += player->m_team == TEAM_REBELS ? 1 : 0;
    }
    // Strictly fewer: 2 against 1 gives Rebels, 2 against 2 Combine.
    return rebels < combine ? TEAM_REBELS : TEAM_COMBINE;
}
