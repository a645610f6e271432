/*
 * Turns a level's entity string into entities. The world is made and spawned before any text is
 * read, then MapEntityReader yields one block at a time and ApplyKeys feeds its pairs to the
 * entity. Faults from the reader and values refused by entities share one FaultReport, and so one
 * limit on console lines.
 */
#include "map_loader.h"

#include <string>

#include "entities/entity_factory.h"
#include "entities/world.h"
#include "map_parser.h"
#include "tier0/dbg.h"
#include "tier1/strtools.h"

namespace
{
const char *const kWorldClass = "worldspawn";
// A hostile file could hold a fault on every line; the first ones tell the story.
const int kMaxReports = 20;

std::string g_loadedEntityString;

struct FaultReport
{
    const char *source; // null: quiet
    int reported;
};

// Faults 0 to 19 are printed, number 20 prints the closing notice instead, and later ones are only
// counted.
void ReportFault(void *context, int line, const char *fault)
{
    FaultReport &report = *static_cast<FaultReport *>(context);
    if (!report.source)
        return;
    if (report.reported < kMaxReports)
        Warning("%s line %d: %s\n", report.source, line, fault);
    else if (report.reported == kMaxReports)
        Warning("%s: further faults not shown\n", report.source);
    ++report.reported;
}

void ApplyKeys(CBaseEntity *entity, MapEntityReader &reader, FaultReport &report)
{
    const char *key = nullptr;
    const char *value = nullptr;
    while (reader.NextPair(&key, &value))
    {
        // The class name has already chosen the entity's class, so it is not passed on as a key.
        if (V_stricmp(key, "classname") == 0)
            continue;
        if (const char *fault = entity->KeyValueFault(key, value))
        {
            char text[MapEntityReader::kMaxValueLength + 160];
            V_snprintf(text, sizeof(text), "\"%s\" \"%s\" %s; the key is skipped", key, value, fault);
            ReportFault(&report, reader.PairLine(), text);
            continue;
        }
        entity->KeyValue(key, value);
    }
}
} // namespace

int SpawnMapEntities(const char *entityString, const char *source)
{
    g_loadedEntityString = entityString ? entityString : "";

    CBaseEntity *world = CreateEntityByName(kWorldClass, 0);
    if (world)
        world->Spawn();

    int created = 0;
    FaultReport report = {source, 0};
    MapEntityReader reader(entityString, &ReportFault, &report);
    while (reader.NextEntity())
    {
        // The map's own world block describes the world that already stands.
        if (V_stricmp(reader.ClassName(), kWorldClass) == 0)
        {
            // The world was spawned before its keys arrive, unlike the other entities. Without a
            // world the block is passed over.
            if (world)
                ApplyKeys(world, reader, report);
            continue;
        }
        CBaseEntity *entity = CreateEntityByName(reader.ClassName(), -1);
        if (!entity)
            continue;
        // Keys go in before Spawn, so that Spawn can work from them.
        ApplyKeys(entity, reader, report);
        entity->Spawn();
        ++created;
    }
    return created;
}

const char *LoadedEntityString()
{
    return g_loadedEntityString.c_str();
}
