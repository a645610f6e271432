#include "entities/collision_property.h"

#include "common/not_offered.h"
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

datamap_t CollisionProperty::s_DataMap = DATA_MAP(s_fields, "CollisionProperty", nullptr);

CollisionProperty::CollisionProperty(CBaseEntity *outer)
    : m_entity(outer), m_usSolidFlags(0), m_nSolidType(SOLID_NONE), m_boundsKind(0), m_radius(0.0f)
{
}

IHandleEntity *CollisionProperty::GetEntityHandle()
{
    SIM_NOT_OFFERED();
}

const Vector &CollisionProperty::OBBMins() const
{
    return m_mins;
}

const Vector &CollisionProperty::OBBMaxs() const
{
    return m_maxs;
}

void CollisionProperty::WorldSpaceTriggerBounds(Vector *, Vector *) const
{
    SIM_NOT_OFFERED();
}

bool CollisionProperty::TestCollision(const Ray_t &, unsigned int, trace_t &)
{
    SIM_NOT_OFFERED();
}

bool CollisionProperty::TestHitboxes(const Ray_t &, unsigned int, trace_t &)
{
    SIM_NOT_OFFERED();
}

int CollisionProperty::GetCollisionModelIndex()
{
    SIM_NOT_OFFERED();
}

const model_t *CollisionProperty::GetCollisionModel()
{
    SIM_NOT_OFFERED();
}

const Vector &CollisionProperty::GetCollisionOrigin() const
{
    return m_entity->m_origin;
}

const QAngle &CollisionProperty::GetCollisionAngles() const
{
    SIM_NOT_OFFERED();
}

const matrix3x4_t &CollisionProperty::CollisionToWorldTransform() const
{
    SIM_NOT_OFFERED();
}

SolidType_t CollisionProperty::GetSolid() const
{
    return static_cast<SolidType_t>(m_nSolidType);
}

int CollisionProperty::GetSolidFlags() const
{
    return m_usSolidFlags;
}

IClientUnknown *CollisionProperty::GetIClientUnknown()
{
    SIM_NOT_OFFERED();
}

int CollisionProperty::GetCollisionGroup() const
{
    return m_entity->m_CollisionGroup;
}

void CollisionProperty::WorldSpaceSurroundingBounds(Vector *, Vector *)
{
    SIM_NOT_OFFERED();
}

bool CollisionProperty::ShouldTouchTriggers() const
{
    SIM_NOT_OFFERED();
}

const matrix3x4_t *CollisionProperty::GetRootParentToWorldTransform() const
{
    SIM_NOT_OFFERED();
}
