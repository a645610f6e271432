// An entity's object in the physics simulation. The game's physics step moves the entity by
// it while motion is enabled (physics_step.h).
#pragma once

#include "engine/vphysics_interface.h"
#include "mathlib/vector.h"

class CPhysicsObject final : public IPhysicsObject
{
public:
    explicit CPhysicsObject(float mass);

    void EnableGravity(bool enable) override;
    void EnableDrag(bool enable) override;
    // Stopping motion also stops the object: a frozen object is at rest.
    void EnableMotion(bool enable) override;
    void SetMass(float mass) override;

    // Ignored while motion is disabled, as a frozen object cannot be pushed.
    void SetVelocity(const Vector &velocity);

    bool m_gravityEnabled;
    bool m_dragEnabled;
    bool m_motionEnabled;
    float m_mass;
    Vector m_velocity;
};
