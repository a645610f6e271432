// An entity's object in the physics simulation. The game's physics step moves the entity by
// it while motion is enabled (physics_step.h). What others switch on it (gravity, drag, motion,
// mass) goes into its entity's call record, as calls on the entity do.
#pragma once

#include "engine/vphysics_interface.h"
#include "mathlib/vector.h"

class CBaseEntity;

class CPhysicsObject final : public IPhysicsObject
{
public:
    CPhysicsObject(CBaseEntity *owner, float mass);
    TABLE_DESTRUCTOR_OVERRIDE(CPhysicsObject) {}

    bool IsStatic() override;
    void Wake() override;
    void Sleep() override;
    bool IsAsleep() override;
    void SetGameData(void *gameData) override;
    void *GetGameData() const override;
    void SetGameFlags(unsigned short userFlags) override;
    unsigned short GetGameFlags() const override;
    void SetGameIndex(unsigned short gameIndex) override;
    unsigned short GetGameIndex() const override;
    void SetCallbackFlags(unsigned short callbackFlags) override;
    unsigned short GetCallbackFlags() override;
    void SetMass(float mass) override;
    float GetMass() const override;
    float GetInvMass() const override;
#if defined(_WIN32)
    Vector *GetInertia(Vector *result) const override;
    Vector *GetInvInertia(Vector *result) const override;
#else
    Vector GetInertia() const override;
    Vector GetInvInertia() const override;
#endif
    void SetInertia(const Vector &inertia) override;
    void SetDamping(const float *speed, const float *rot) override;
    void GetDamping(float *speed, float *rot) override;
    int GetMaterialIndex() const override;
    void SetMaterialIndex(int materialIndex) override;
    void EnableCollisions(bool enable) override;
    void EnableGravity(bool enable) override;
    void EnableDrag(bool enable) override;
    // Stopping motion also stops the object: a frozen object is at rest.
    void EnableMotion(bool enable) override;

    // The game's own: ignored while motion is disabled, as a frozen object cannot be pushed.
    void SetLinearVelocity(const Vector &velocity);

    CBaseEntity *m_owner; // which owns it
    bool m_gravityEnabled;
    bool m_dragEnabled;
    bool m_motionEnabled;
    float m_mass;
    Vector m_velocity;
};
