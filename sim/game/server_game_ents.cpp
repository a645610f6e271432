#include "entities/entity_list.h"
#include "game_interfaces.h"

namespace
{
class CServerGameEnts final : public IServerGameEnts
{
public:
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
