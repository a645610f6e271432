#include "entities/collision_property.h"

#include "entities/base_entity.h"
#include "entities/data_desc.h"

namespace
{
typedescription_t s_fields[] = {
    DATA_FIELD(FIELD_VECTOR, CCollisionProperty, m_mins),
    DATA_FIELD(FIELD_VECTOR, CCollisionProperty, m_maxs),
    DATA_FIELD(FIELD_SHORT, CCollisionProperty, m_usSolidFlags),
    DATA_FIELD(FIELD_CHARACTER, CCollisionProperty, m_nSolidType),
    DATA_FIELD(FIELD_CHARACTER, CCollisionProperty, m_boundsKind),
    DATA_FIELD(FIELD_FLOAT, CCollisionProperty, m_radius),
};
} // namespace

datamap_t CCollisionProperty::s_DataMap = {s_fields, DATA_FIELD_COUNT(s_fields), "CCollisionProperty", nullptr};

CCollisionProperty::CCollisionProperty(CBaseEntity *outer)
    : m_entity(outer), m_usSolidFlags(0), m_nSolidType(SOLID_NONE), m_boundsKind(0), m_radius(0.0f)
{
}

const Vector &CCollisionProperty::GetCollisionOrigin() const
{
    return m_entity->m_origin;
}

const QAngle &CCollisionProperty::GetCollisionAngles() const
{
    return m_entity->m_angles;
}
