// An entity's collision representation, embedded in the entity and described by a map of its
// own: the offsets in that map count from the start of this member.
#pragma once

#include "engine/edict.h"
#include "engine/ispatialpartition.h"
#include "game/datamap.h"

class CBaseEntity;

class CollisionProperty : public ICollideable
{
public:
    explicit CollisionProperty(CBaseEntity *outer);

    IHandleEntity *GetEntityHandle() override;
    const Vector &OBBMins() const override;
    const Vector &OBBMaxs() const override;
    void WorldSpaceTriggerBounds(Vector *worldMins, Vector *worldMaxs) const override;
    bool TestCollision(const Ray_t &ray, unsigned int contentsMask, trace_t &trace) override;
    bool TestHitboxes(const Ray_t &ray, unsigned int contentsMask, trace_t &trace) override;
    int GetCollisionModelIndex() override;
    const model_t *GetCollisionModel() override;
    const Vector &GetCollisionOrigin() const override;
    const QAngle &GetCollisionAngles() const override;
    const matrix3x4_t &CollisionToWorldTransform() const override;
    SolidType_t GetSolid() const override;
    int GetSolidFlags() const override;
    IClientUnknown *GetIClientUnknown() override;
    int GetCollisionGroup() const override;
    void WorldSpaceSurroundingBounds(Vector *worldMins, Vector *worldMaxs) override;
    bool ShouldTouchTriggers() const override;
    const matrix3x4_t *GetRootParentToWorldTransform() const override;

    // The engine's traces find the entity only through its box in the engine's spatial
    // partition: filed while the entity is on an edict, and filed anew whenever its origin or
    // its box changes.
    void EnterPartition();
    void LeavePartition();
    void UpdatePartition();
    void SetBounds(const Vector &mins, const Vector &maxs);

    CBaseEntity *m_entity;
    Vector m_mins; // the box traces meet, around the origin, in world axes whatever the angles
    Vector m_maxs;
    unsigned short m_usSolidFlags; // SolidFlags_t bits
    unsigned char m_nSolidType;    // a SolidType_t
    unsigned char m_boundsKind;
    float m_radius;
    SpatialPartitionHandle_t m_partition;

    static datamap_t s_DataMap;
};
