// An entity's object in the physics simulation.
#pragma once

#include "table_destructor.h"

class IPhysicsObject
{
public:
    TABLE_DESTRUCTOR(IPhysicsObject) {}
    virtual void EnableGravity(bool enable) = 0;
    virtual void EnableDrag(bool enable) = 0;
    virtual void EnableMotion(bool enable) = 0;
    virtual void SetMass(float mass) = 0;
};
