// The game's entity property codes that the plug-in sets, with the game's values.
#pragma once

enum Collision_Group_t
{
    COLLISION_GROUP_NONE = 0,
    COLLISION_GROUP_DEBRIS = 1, // collides with the world only
};

enum MoveType_t
{
    MOVETYPE_VPHYSICS = 6, // moved by the physics simulation
};

enum MoveCollide_t
{
    MOVECOLLIDE_DEFAULT = 0,
};

enum SolidType_t
{
    SOLID_BBOX = 2,
    SOLID_VPHYSICS = 6,
};
