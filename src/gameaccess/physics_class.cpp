/*
 * Tells whether a class name is one of three fixed names, trying each in turn until one matches.
 */
#include "gameaccess/physics_class.h"

#include "tier1/strtools.h"

bool IsPhysicsClass(const char *className)
{
    static const char *const kClasses[] = {"prop_physics", "prop_physics_override", "prop_physics_multiplayer"};
    if (!className)
        return false;
    for (const char *physicsClass : kClasses)
        if (V_stricmp(className, physicsClass) == 0)
            return true;
    return false;
}
