#include "map_loader.h"

#include <string>

#include "entities/entity_factory.h"
#include "entities/world.h"
#include "map_parser.h"
#include "tier1/strtools.h"

namespace
{
const char *const kWorldClass = "worldspawn";

std::string g_loadedEntityString;

void ApplyKeys(CBaseEntity *entity, MapEntityReader &reader)
{
    const char *key = nullptr;
    const char *value = nullptr;
    while (reader.NextPair(&key, &value))
        if (V_stricmp(key, "classname") != 0)
            entity->KeyValue(key, value);
}
} // namespace

int SpawnMapEntities(const char *entityString)
{
    g_loadedEntityString = entityString ? entityString : "";

    CBaseEntity *world = CreateEntityByName(kWorldClass, 0);
    if (world)
        world->Spawn();

    int created = 0;
    MapEntityReader reader(entityString);
    while (reader.NextEntity())
    {
        // The map's own world block describes the world that already stands.
        if (V_stricmp(reader.ClassName(), kWorldClass) == 0)
        {
            if (world)
                ApplyKeys(world, reader);
            continue;
        }
        CBaseEntity *entity = CreateEntityByName(reader.ClassName(), -1);
        if (!entity)
            continue;
        ApplyKeys(entity, reader);
        entity->Spawn();
        ++created;
    }
    return created;
}

const char *LoadedEntityString()
{
    return g_loadedEntityString.c_str();
}
