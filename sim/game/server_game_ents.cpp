#include "common/unoffered_game_interfaces.h"
#include "entities/entity_list.h"
#include "game_interfaces.h"

namespace
{
// The game's own table; what it does not offer stops the server (UnofferedServerGameEnts).
class CServerGameEnts final : public sim::UnofferedServerGameEnts
{
public:
    TABLE_DESTRUCTOR_OVERRIDE(CServerGameEnts) {}

    CBaseEntity *EdictToBaseEntity(edict_t *edict) override
    {
        return EntityOfEdict(edict);
    }
};

CServerGameEnts g_serverGameEnts;
} // namespace

IServerGameEnts *ServerGameEnts()
{
    return &g_serverGameEnts;
}
