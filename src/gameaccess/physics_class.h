// The game's physics props: the classes "prop_physics", "prop_physics_override" and
// "prop_physics_multiplayer", whose motion a physics object carries.
#pragma once

// Compared without regard to case; null is no physics class.
bool IsPhysicsClass(const char *className);
