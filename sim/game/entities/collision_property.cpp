/*
 * Holds an entity's box and solidity, answers the engine's collision queries from them, and keeps
 * the entity's entry in the spatial partition current. AttachEntity files the entity and
 * DetachEntity takes it out; in between, a changed box or origin has to reach UpdatePartition. The
 * partition handle doubles as the "filed" state, so calls that come outside that span do nothing.
 * Origin and collision group are read from the owning entity, not copied here.
 */
#include "entities/collision_property.h"

#include "common/not_offered.h"
#include "entities/base_entity.h"
#include "entities/data_desc.h"
#include "engine_interfaces.h"

namespace
{
// The owner pointer and the partition handle are left out, so readers of the map, such as the
// field watch, see only box, solidity and radius.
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
    : m_entity(outer), m_usSolidFlags(0), m_nSolidType(SOLID_NONE), m_boundsKind(0), m_radius(0.0f),
      m_partition(PARTITION_INVALID_HANDLE)
{
}

// In the list of every entity that is not a static prop, solid or not: the engine's traces
// decide solidity as they meet the entity, so a change of solid type files nothing anew.
void CollisionProperty::EnterPartition()
{
    // A second CreateHandle would overwrite the only copy of the first handle, which could then
    // never be destroyed.
    if (m_partition != PARTITION_INVALID_HANDLE || !g_partition)
        return;
    const Vector &origin = m_entity->m_origin;
    // The partition takes world corners: origin (100 0 0) with mins (-16 -16 0) and maxs (16 16
    // 72) files (84 -16 0) to (116 16 72).
    m_partition =
        g_partition->CreateHandle(m_entity, PARTITION_ENGINE_NON_STATIC_EDICTS, origin + m_mins, origin + m_maxs);
}

void CollisionProperty::LeavePartition()
{
    if (m_partition == PARTITION_INVALID_HANDLE)
        return;
    g_partition->DestroyHandle(m_partition);
    // Marks the entity as unfiled, so that a repeated leave does nothing and a later edict can
    // file it again.
    m_partition = PARTITION_INVALID_HANDLE;
}

void CollisionProperty::UpdatePartition()
{
    // A box set before the entity has an edict is only stored; EnterPartition reads it from the
    // fields later.
    if (m_partition == PARTITION_INVALID_HANDLE)
        return;
    const Vector &origin = m_entity->m_origin;
    g_partition->ElementMoved(m_partition, origin + m_mins, origin + m_maxs);
}

void CollisionProperty::SetBounds(const Vector &mins, const Vector &maxs)
{
    m_mins = mins;
    m_maxs = maxs;
    // Refiled once, after both corners are stored, so the partition never gets a new corner paired
    // with an old one.
    UpdatePartition();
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

// Reads the field at each query, so the direct writes in Weapon_Equip and Weapon_Drop take effect
// without refiling.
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
