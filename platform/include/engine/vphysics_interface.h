// An entity's object in the physics simulation, as the physics library offers it. Declared
// up to the last method the plug-in or the simulated game calls.
#pragma once

#include "mathlib/vector.h"
#include "table_destructor.h"

class IPhysicsObject
{
public:
    TABLE_DESTRUCTOR(IPhysicsObject) {}
    virtual bool IsStatic() = 0;
    virtual void Wake() = 0;
    virtual void Sleep() = 0;
    virtual bool IsAsleep() = 0;
    virtual void SetGameData(void *gameData) = 0;
    virtual void *GetGameData() const = 0;
    virtual void SetGameFlags(unsigned short userFlags) = 0;
    virtual unsigned short GetGameFlags() const = 0;
    virtual void SetGameIndex(unsigned short gameIndex) = 0;
    virtual unsigned short GetGameIndex() const = 0;
    virtual void SetCallbackFlags(unsigned short callbackFlags) = 0;
    virtual unsigned short GetCallbackFlags() = 0;
    virtual void SetMass(float mass) = 0;
    virtual float GetMass() const = 0;
    virtual float GetInvMass() const = 0;
#if defined(_WIN32)
    // Microsoft's compiler returns a class through the address it is given after `this`.
    virtual Vector *GetInertia(Vector *result) const = 0;
    virtual Vector *GetInvInertia(Vector *result) const = 0;
#else
    virtual Vector GetInertia() const = 0;
    virtual Vector GetInvInertia() const = 0;
#endif
    virtual void SetInertia(const Vector &inertia) = 0;
    virtual void SetDamping(const float *speed, const float *rot) = 0;
    virtual void GetDamping(float *speed, float *rot) = 0;
    virtual int GetMaterialIndex() const = 0;
    virtual void SetMaterialIndex(int materialIndex) = 0;
    virtual void EnableCollisions(bool enable) = 0;
    virtual void EnableGravity(bool enable) = 0;
    virtual void EnableDrag(bool enable) = 0;
    virtual void EnableMotion(bool enable) = 0;
};
