#include "entities/world.h"

#include <stddef.h>

#include "entities/data_desc.h"

namespace
{
typedescription_t s_fields[] = {
    DATA_FIELD(FIELD_STRING, CWorld, m_iszSkyName),
    DATA_FIELD(FIELD_STRING, CWorld, m_iszMessage),
};

const KeyField s_keys[] = {
    {"skyname", KEY_STRING, offsetof(CWorld, m_iszSkyName)},
    {"message", KEY_STRING, offsetof(CWorld, m_iszMessage)},
};
} // namespace

datamap_t CWorld::s_DataMap = {s_fields, DATA_FIELD_COUNT(s_fields), "CWorld", &CBaseEntity::s_DataMap};
const KeyTable CWorld::s_KeyTable = {s_keys, DATA_FIELD_COUNT(s_keys), &CBaseEntity::s_KeyTable};

CWorld::CWorld() : m_iszSkyName(nullptr), m_iszMessage(nullptr)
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
    m_Collision.m_nSolidType = SOLID_BSP;
}
