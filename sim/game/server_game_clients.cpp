#include "common/unoffered_game_interfaces.h"
#include "engine_interfaces.h"
#include "entities/entity_factory.h"
#include "entities/entity_list.h"
#include "entities/field_watch.h"
#include "entities/player.h"
#include "game_interfaces.h"
#include "teams.h"
#include "tier1/strtools.h"

namespace
{
// The game's own table; what it does not offer stops the server (UnofferedServerGameClients).
class CServerGameClients final : public sim::UnofferedServerGameClients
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

    // The player was spawned whole when it was put in the server: nothing is left for this.
    void ClientActive(edict_t *entity, bool loadGame) override {}

    void ClientPutInServer(edict_t *entity, const char *playerName) override
    {
        if (EntityOfEdict(entity))
            return; // already in
        const GameWork work;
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
            // At once: the client may come back before the frame ends.
            RemoveEntityNow(player);
        }
    }

    // The game has no client commands of its own: every line that reaches it is unknown.
    void ClientCommand(edict_t *entity) override
    {
        if (!g_engine)
            return;
        char text[640]; // the longest console line the engine takes, and the words around it
        V_snprintf(text, sizeof(text), "Unknown command \"%s\"\n", g_engine->Cmd_Argv(0));
        g_engine->ClientPrintf(entity, text);
    }

    // None of the game's own commands asks who typed it.
    void SetCommandClient(int index) override {}
};

CServerGameClients g_serverGameClients;
} // namespace

IServerGameClients *ServerGameClients()
{
    return &g_serverGameClients;
}
