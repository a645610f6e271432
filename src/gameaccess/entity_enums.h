// The game's entity property codes that the plug-in sets, with the game's values. The solid
// types are the engine's too (engine/const.h).
#pragma once

#include "engine/const.h"

enum Collision_Group_t : int
{
    COLLISION_GROUP_NONE = 0,
    COLLISION_GROUP_DEBRIS = 1, // collides with the world only
    COLLISION_GROUP_VEHICLE = 7,
};

// How a vehicle drives.
enum VehicleType_t : unsigned int
{
    VEHICLE_TYPE_CAR_WHEELS = 1,
};

enum MoveType_t : int
{
    MOVETYPE_VPHYSICS = 6, // moved by the physics simulation
};

enum MoveCollide_t : int
{
    MOVECOLLIDE_DEFAULT = 0,
};

// The entity's state flags (the game's m_iEFlags).
enum EntityFlags_t : int
{
    EFL_KILLME = 1 << 0, // removed; the game frees it at the end of the frame
};
