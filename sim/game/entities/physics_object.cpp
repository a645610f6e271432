/*
 * Keeps an entity's physics switches, mass and velocity. The setters that outside callers use
 * first note the call on the owner and then change the member, holding the returned work object
 * until they return. SetLinearVelocity is the exception: it records nothing and obeys the motion
 * switch. The rest of the interface ends in SIM_NOT_OFFERED.
 */
#include "entities/physics_object.h"

#include "common/not_offered.h"
#include "entities/base_entity.h"
#include "tier1/strtools.h"

// The owner must not be null, since the recording setters call it without a check. Motion and
// gravity start enabled, drag disabled.
CPhysicsObject::CPhysicsObject(CBaseEntity *owner, float mass)
    : m_owner(owner), m_gravityEnabled(true), m_dragEnabled(false), m_motionEnabled(true), m_mass(mass)
{
}

bool CPhysicsObject::IsStatic()
{
    SIM_NOT_OFFERED();
}

void CPhysicsObject::Wake()
{
    SIM_NOT_OFFERED();
}

void CPhysicsObject::Sleep()
{
    SIM_NOT_OFFERED();
}

bool CPhysicsObject::IsAsleep()
{
    SIM_NOT_OFFERED();
}

void CPhysicsObject::SetGameData(void *)
{
    SIM_NOT_OFFERED();
}

void *CPhysicsObject::GetGameData() const
{
    SIM_NOT_OFFERED();
}

void CPhysicsObject::SetGameFlags(unsigned short)
{
    SIM_NOT_OFFERED();
}

unsigned short CPhysicsObject::GetGameFlags() const
{
    SIM_NOT_OFFERED();
}

void CPhysicsObject::SetGameIndex(unsigned short)
{
    SIM_NOT_OFFERED();
}

unsigned short CPhysicsObject::GetGameIndex() const
{
    SIM_NOT_OFFERED();
}

void CPhysicsObject::SetCallbackFlags(unsigned short)
{
    SIM_NOT_OFFERED();
}

unsigned short CPhysicsObject::GetCallbackFlags()
{
    SIM_NOT_OFFERED();
}

void CPhysicsObject::SetMass(float mass)
{
    char detail[32];
    // "%g" writes at most six significant digits, so even a value such as -1.17549e-38 fits the
    // buffer, and 85 is recorded as "85".
    V_snprintf(detail, sizeof(detail), "%g", mass);
    const OwnWork work = m_owner->NoteCall("SetMass", detail);
    m_mass = mass;
}

float CPhysicsObject::GetMass() const
{
    SIM_NOT_OFFERED();
}

float CPhysicsObject::GetInvMass() const
{
    SIM_NOT_OFFERED();
}

#if defined(_WIN32)
// Windows builds return the vector through a pointer argument, other builds by value. Each form
// must match its declaration in the header, or the override no longer compiles.
Vector *CPhysicsObject::GetInertia(Vector *) const
{
    SIM_NOT_OFFERED();
}

Vector *CPhysicsObject::GetInvInertia(Vector *) const
{
    SIM_NOT_OFFERED();
}
#else
Vector CPhysicsObject::GetInertia() const
{
    SIM_NOT_OFFERED();
}

Vector CPhysicsObject::GetInvInertia() const
{
    SIM_NOT_OFFERED();
}
#endif

void CPhysicsObject::SetInertia(const Vector &)
{
    SIM_NOT_OFFERED();
}

void CPhysicsObject::SetDamping(const float *, const float *)
{
    SIM_NOT_OFFERED();
}

void CPhysicsObject::GetDamping(float *, float *)
{
    SIM_NOT_OFFERED();
}

int CPhysicsObject::GetMaterialIndex() const
{
    SIM_NOT_OFFERED();
}

void CPhysicsObject::SetMaterialIndex(int)
{
    SIM_NOT_OFFERED();
}

void CPhysicsObject::EnableCollisions(bool)
{
    SIM_NOT_OFFERED();
}

void CPhysicsObject::EnableGravity(bool enable)
{
    const OwnWork work = m_owner->NoteCall("EnableGravity", enable ? "1" : "0");
    m_gravityEnabled = enable;
}

void CPhysicsObject::EnableDrag(bool enable)
{
    const OwnWork work = m_owner->NoteCall("EnableDrag", enable ? "1" : "0");
    m_dragEnabled = enable;
}

void CPhysicsObject::EnableMotion(bool enable)
{
    const OwnWork work = m_owner->NoteCall("EnableMotion", enable ? "1" : "0");
    m_motionEnabled = enable;
    // Only switching off touches the velocity, so switching motion on again doesn't bring the old
    // one back.
    if (!enable)
        m_velocity = Vector();
}

void CPhysicsObject::SetLinearVelocity(const Vector &velocity)
{
    // A velocity given while motion is off is dropped, not kept for later: disabling motion,
    // setting a velocity and enabling motion again leaves the object without it.
    if (m_motionEnabled)
        m_velocity = velocity;
}
