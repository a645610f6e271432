// An entity's collision representation: the box and solidity the engine's traces meet.
#pragma once

#include "engine/const.h"

class CGameTrace;
class IClientUnknown;
class IHandleEntity;
class QAngle;
class Vector;
struct Ray_t;
struct matrix3x4_t;
struct model_t;
typedef CGameTrace trace_t;

// Callers reach a virtual entry by its position in the table, so the order, number and signatures
// here must match the engine's; GetEntityHandle takes place 0 because no virtual destructor comes
// first.
class ICollideable
{
public:
    virtual IHandleEntity *GetEntityHandle() = 0;
    // The box's corners relative to the collision origin, in the entity's own axes.
    virtual const Vector &OBBMins() const = 0;
    virtual const Vector &OBBMaxs() const = 0;
    virtual void WorldSpaceTriggerBounds(Vector *worldMins, Vector *worldMaxs) const = 0;
    virtual bool TestCollision(const Ray_t &ray, unsigned int contentsMask, trace_t &trace) = 0;
    virtual bool TestHitboxes(const Ray_t &ray, unsigned int contentsMask, trace_t &trace) = 0;
    virtual int GetCollisionModelIndex() = 0;
    virtual const model_t *GetCollisionModel() = 0;
    virtual const Vector &GetCollisionOrigin() const = 0;
    virtual const QAngle &GetCollisionAngles() const = 0;
    virtual const matrix3x4_t &CollisionToWorldTransform() const = 0;
    virtual SolidType_t GetSolid() const = 0;
    // A mask of SolidFlags_t bits, hence int rather than the enum; FSOLID_NOT_SOLID lets traces
    // through even when GetSolid names a shape.
    virtual int GetSolidFlags() const = 0;
    virtual IClientUnknown *GetIClientUnknown() = 0;
    virtual int GetCollisionGroup() const = 0;
    virtual void WorldSpaceSurroundingBounds(Vector *worldMins, Vector *worldMaxs) = 0;
    virtual bool ShouldTouchTriggers() const = 0;
    // A pointer where CollisionToWorldTransform returns a reference, so this one can express that
    // there is no matrix.
    virtual const matrix3x4_t *GetRootParentToWorldTransform() const = 0;
};
