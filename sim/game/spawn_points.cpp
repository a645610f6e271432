/*
 * Picks a client's spawn point by going over the edict slots twice, first to count the points and
 * then to reach the wanted one. Nothing is kept between calls, so a change in the level's points
 * shows at the next call.
 */
#include "spawn_points.h"

#include "engine/edict.h"
#include "entities/base_entity.h"
#include "entities/entity_list.h"
#include "tier1/strtools.h"

namespace
{
const char *const kSpawnPointClass = "info_player_deathmatch";

bool IsSpawnPoint(const CBaseEntity *entity)
{
    return entity && entity->m_entityClass && V_stricmp(entity->m_entityClass, kSpawnPointClass) == 0;
}
} // namespace

bool FindSpawnPoint(int clientIndex, Vector *origin, QAngle *angles)
{
    int count = 0;
    for (int i = 0; i < MAX_EDICTS; ++i)
        count += IsSpawnPoint(EntityAt(i)) ? 1 : 0;
    // Also keeps the modulo below from dividing by zero.
    if (count == 0 || clientIndex < 1)
        return false;
    // With 3 points, client 5 gets (5 - 1) % 3 = 1, the second point in slot order.
    int wanted = (clientIndex - 1) % count;
    for (int i = 0; i < MAX_EDICTS; ++i)
    {
        const CBaseEntity *point = EntityAt(i);
        // The countdown moves only at spawn points, as && skips it for other entities.
        if (IsSpawnPoint(point) && wanted-- == 0)
        {
            *origin = point->m_origin;
            *angles = point->m_angles;
            return true;
        }
    }
    return false;
}
