/*
 * Ties the map keys "skyname" and "message" to the world's two string members by offset, and
 * chains its key table and data map to those of CBaseEntity.
 */
#include "entities/world.h"

#include <stddef.h>

#include "entities/data_desc.h"

namespace
{
typedescription_t s_fields[] = {
    DATA_FIELD(FIELD_STRING, WorldEntity, m_sky),
    DATA_FIELD(FIELD_STRING, WorldEntity, m_title),
};

const KeyField s_keys[] = {
    {"skyname", KEY_STRING, offsetof(WorldEntity, m_sky)},
    {"message", KEY_STRING, offsetof(WorldEntity, m_title)},
};
} // namespace

datamap_t WorldEntity::s_DataMap = DATA_MAP(s_fields, "WorldEntity", &CBaseEntity::s_DataMap);
const KeyTable WorldEntity::s_KeyTable = {s_keys, DATA_FIELD_COUNT(s_keys), &CBaseEntity::s_KeyTable};

// Both tables are set after the base constructor has run, so the world's own remain in place.
WorldEntity::WorldEntity() : m_sky(nullptr), m_title(nullptr)
{
    m_pKeyTable = &s_KeyTable;
    m_pDataMap = &s_DataMap;
}

datamap_t *WorldEntity::GetDataDescMap()
{
    const OwnWork work = NoteCall("GetDataDescMap");
    return &s_DataMap;
}

void WorldEntity::Spawn()
{
    const OwnWork work = NoteCall("Spawn");
    m_Collision.m_nSolidType = SOLID_BSP;
}
