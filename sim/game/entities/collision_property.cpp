#include "entities/collision_property.h"

#include "entities/base_entity.h"
#include "entities/data_desc.h"

namespace
{
typedescription_t s_fields[] = {
    DATA_FIELD(FIELD_VECTOR, CCollisionProperty, m_vecMins),
    DATA_FIELD(FIELD_VECTOR, CCollisionProperty, m_vecMaxs),
    DATA_FIELD(FIELD_SHORT, CCollisionProperty, m_usSolidFlags),
    DATA_FIELD(FIELD_CHARACTER, CCollisionProperty, m_nSolidType),
    DATA_FIELD(FIELD_CHARACTER, CCollisionProperty, m_nSurroundType),
    DATA_FIELD(FIELD_FLOAT, CCollisionProperty, m_flRadius),
};
} // namespace

datamap_t CCollisionProperty::s_DataMap = {s_fields, DATA_FIELD_COUNT(s_fields), "CCollisionProperty", nullptr};

CCollisionProperty::CCollisionProperty(CBaseEntity *outer)
    : m_pOuter(outer), m_usSolidFlags(0), m_nSolidType(SOLID_NONE), m_nSurroundType(0), m_flRadius(0.0f)
{
}

const Vector &CCollisionProperty::GetCollisionOrigin() const
{
    return m_pOuter->m_vecOrigin;
}

const QAngle &CCollisionProperty::GetCollisionAngles() const
{
    return m_pOuter->m_angRotation;
}
