#include "engine_interfaces.h"
#include "entities/entity_factory.h"
#include "entities/entity_list.h"
#include "entities/player.h"
#include "game_interfaces.h"
#include "teams.h"
#include "tier1/strtools.h"

namespace
{
// The 0-based slot of the client whose console command the engine runs next, -1 for the
// server console; told by the engine before each command.
int g_commandClient = -1;

class CServerGameClients final : public IServerGameClients
{
public:
    bool ClientConnect(edict_t *entity, const char *name, const char *address, char *reject,
                       int maxRejectLength) override
    {
        if (entity)
            return true;
        if (reject && maxRejectLength > 0)
            V_strncpy(reject, "No client slot", maxRejectLength);
        return false;
    }

    void ClientPutInServer(edict_t *entity, const char *playerName) override
    {
        if (EntityOfEdict(entity))
            return; // already in
        CBasePlayer *player = ToBasePlayer(CreateEntityOnEdict("player", entity));
        if (!player)
            return;
        player->SetPlayerName(playerName);
        player->m_team = ChooseTeamForNewPlayer();
        player->m_connected = true;
        player->Spawn();
    }

    void ClientDisconnect(edict_t *entity) override
    {
        if (CBasePlayer *player = ToBasePlayer(EntityOfEdict(entity)))
        {
            player->m_connected = false;
            UTIL_Remove(player);
        }
    }

    void SetCommandClient(int index) override
    {
        g_commandClient = index;
    }
};

CServerGameClients g_serverGameClients;
} // namespace

IServerGameClients *ServerGameClients()
{
    return &g_serverGameClients;
}
