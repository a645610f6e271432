// A connected client's entity, created on the client's own edict when the client is put in
// the server and removed when it leaves or the level ends.
#pragma once

#include "entities/combat_character.h"
#include "entities/player_info.h"

#define MAX_PLAYER_NAME_LENGTH 32

class CBasePlayer : public CBaseCombatCharacter
{
public:
    TABLE_DESTRUCTOR_OVERRIDE(CBasePlayer) {}
    static constexpr float kEyeHeight = 64.0f;

    CBasePlayer();

    datamap_t *GetDataDescMap() override;
    // Health, the team's model, the eye height, a spawn point and the starting weapons.
    void Spawn() override;
    // New angles also turn the view.
    void Teleport(const Vector *origin, const QAngle *angles, const Vector *velocity) override;
    const QAngle &EyeAngles() override;

    GAME_FILLERS(PlayerA, 2, 0)                               // 240-259 (239-258)

    void SetPlayerName(const char *name);

    static datamap_t s_DataMap;

    QAngle m_eyeAngles;
    int m_kills;
    int m_deaths;
    char m_playerName[MAX_PLAYER_NAME_LENGTH];
    bool m_connected;
    PlayerInfo m_info;
};

// Null for an entity that is no player.
CBasePlayer *ToBasePlayer(CBaseEntity *entity);
