#include "entities/world.h"

#include <stddef.h>

#include "entities/data_desc.h"

namespace
{
typedescription_t s_fields[] = {
    DATA_FIELD(FIELD_STRING, CWorld, m_sky),
    DATA_FIELD(FIELD_STRING, CWorld, m_title),
};

const KeyField s_keys[] = {
    {"skyname", KEY_STRING, offsetof(CWorld, m_sky)},
    {"message", KEY_STRING, offsetof(CWorld, m_title)},
};
} // namespace

datamap_t CWorld::s_DataMap = {s_fields, DATA_FIELD_COUNT(s_fields), "CWorld", &CBaseEntity::s_DataMap};
const KeyTable CWorld::s_KeyTable = {s_keys, DATA_FIELD_COUNT(s_keys), &CBaseEntity::s_KeyTable};

CWorld::CWorld() : m_sky(nullptr), m_title(nullptr)
{
    m_pKeyTable = &s_KeyTable;
}

datamap_t *CWorld::GetDataDescMap()
{
    NoteCall("GetDataDescMap");
    return &s_DataMap;
}

void CWorld::Spawn()
{
    NoteCall("Spawn");
    m_collision.m_nSolidType = SOLID_BSP;
}
