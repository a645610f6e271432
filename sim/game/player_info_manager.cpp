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
};

CPlayerInfoManager g_playerInfoManager;
} // namespace

IPlayerInfoManager *PlayerInfoManager()
{
    return &g_playerInfoManager;
}
