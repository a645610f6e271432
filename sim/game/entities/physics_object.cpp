#include "entities/physics_object.h"

CPhysicsObject::CPhysicsObject(float mass)
    : m_gravityEnabled(true), m_dragEnabled(false), m_motionEnabled(true), m_mass(mass)
{
}

void CPhysicsObject::EnableGravity(bool enable)
{
    m_gravityEnabled = enable;
}

void CPhysicsObject::EnableDrag(bool enable)
{
    m_dragEnabled = enable;
}

void CPhysicsObject::EnableMotion(bool enable)
{
    m_motionEnabled = enable;
    if (!enable)
        m_velocity = Vector();
}

void CPhysicsObject::SetMass(float mass)
{
    m_mass = mass;
}

void CPhysicsObject::SetVelocity(const Vector &velocity)
{
    if (m_motionEnabled)
        m_velocity = velocity;
}
