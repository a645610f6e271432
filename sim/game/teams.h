// The game runs its deathmatch in teams: a new player joins the team with fewer players.
#pragma once

enum
{
    TEAM_UNASSIGNED = 0,
    TEAM_SPECTATOR = 1,
    TEAM_COMBINE = 2,
    TEAM_REBELS = 3,
};

// Combine on a tie, so the first player is Combine, the second Rebels, and so on.
int ChooseTeamForNewPlayer();
