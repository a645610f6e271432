// The game's player-information manager. As the SDK's game does, it is offered under its first
// version too: the same object, whose first entry, GetPlayerInfo, is all that version had.
#include "common/not_offered.h"
#include "entities/entity_list.h"
#include "entities/player.h"
#include "game_interfaces.h"

namespace
{
class CPlayerInfoManager final : public IPlayerInfoManager
{
public:
    IPlayerInfo *GetPlayerInfo(edict_t *edict) override
    {
        CBasePlayer *player = ToBasePlayer(EntityOfEdict(edict));
        return player ? &player->m_info : nullptr;
    }
    CGlobalVars *GetGlobalVars() override { SIM_NOT_OFFERED(); }
};

CPlayerInfoManager g_playerInfoManager;
} // namespace

IPlayerInfoManager *PlayerInfoManager()
{
    return &g_playerInfoManager;
}
