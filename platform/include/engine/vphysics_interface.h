// An entity's object in the physics simulation.
#pragma once

class IPhysicsObject
{
public:
    virtual ~IPhysicsObject() {}
    virtual void EnableGravity(bool enable) = 0;
    virtual void EnableDrag(bool enable) = 0;
    virtual void EnableMotion(bool enable) = 0;
    virtual void SetMass(float mass) = 0;
};
