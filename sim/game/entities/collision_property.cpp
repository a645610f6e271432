#include "entities/collision_property.h"

#include "entities/base_entity.h"
#include "entities/data_desc.h"

namespace
{
typedescription_t s_fields[] = {
    DATA_FIELD(FIELD_VECTOR, CollisionProperty, m_mins),
    DATA_FIELD(FIELD_VECTOR, CollisionProperty, m_maxs),
    DATA_FIELD(FIELD_SHORT, CollisionProperty, m_usSolidFlags),
    DATA_FIELD(FIELD_CHARACTER, CollisionProperty, m_nSolidType),
    DATA_FIELD(FIELD_CHARACTER, CollisionProperty, m_boundsKind),
    DATA_FIELD(FIELD_FLOAT, CollisionProperty, m_radius),
};
} // namespace

datamap_t CollisionProperty::s_DataMap = {s_fields, DATA_FIELD_COUNT(s_fields), "CollisionProperty", nullptr};

CollisionProperty::CollisionProperty(CBaseEntity *outer)
    : m_entity(outer), m_usSolidFlags(0), m_nSolidType(SOLID_NONE), m_boundsKind(0), m_radius(0.0f),
      m_contents(CONTENTS_SOLID)
{
}

const Vector &CollisionProperty::GetCollisionOrigin() const
{
    return m_entity->m_origin;
}

const QAngle &CollisionProperty::GetCollisionAngles() const
{
    return m_entity->m_angles;
}

const Vector &CollisionProperty::BoxMins() const
{
    return m_mins;
}

const Vector &CollisionProperty::BoxMaxs() const
{
    return m_maxs;
}

int CollisionProperty::GetContents() const
{
    if (m_nSolidType == SOLID_NONE || m_nSolidType == SOLID_WORLD_GEOMETRY || (m_usSolidFlags & SOLID_FLAG_CARRIED))
        return CONTENTS_EMPTY;
    return m_contents;
}
