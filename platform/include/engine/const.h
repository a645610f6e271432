// The engine's limits on edicts, players and the entity handles built on them, and the solid
// types and flags the engine and the game share.
#pragma once

#define MAX_EDICT_BITS 11
#define MAX_EDICTS (1 << MAX_EDICT_BITS)

// Player slots any server can have: one less than 256, so that a count fits in a byte.
#define ABSOLUTE_PLAYER_LIMIT 255

// A handle's low bits hold an entry index, one bit wider than an edict index so that
// entities without an edict fit too; the bits above hold the entry's serial number.
#define NUM_ENT_ENTRY_BITS (MAX_EDICT_BITS + 1)
#define NUM_ENT_ENTRIES (1 << NUM_ENT_ENTRY_BITS)
#define ENT_ENTRY_MASK (NUM_ENT_ENTRIES - 1)
#define INVALID_EHANDLE_INDEX 0xFFFFFFFF

#define NUM_SERIAL_NUM_BITS (32 - NUM_ENT_ENTRY_BITS)

// How an entity's collision representation is shaped.
enum SolidType_t
{
    SOLID_NONE = 0, // nothing: traces pass through
    SOLID_BSP = 1,  // the world's brushes
    SOLID_BBOX = 2, // a box aligned with the world's axes
    SOLID_OBB = 3,
    SOLID_OBB_YAW = 4,
    SOLID_CUSTOM = 5, // the entity's own tests
    SOLID_VPHYSICS = 6, // the physics object's shape
    SOLID_LAST,
};

enum SolidFlags_t
{
    FSOLID_CUSTOMRAYTEST = 0x0001,
    FSOLID_CUSTOMBOXTEST = 0x0002,
    FSOLID_NOT_SOLID = 0x0004, // traces and bodies pass through, whatever the solid type
    FSOLID_TRIGGER = 0x0008,
    FSOLID_NOT_STANDABLE = 0x0010,
    FSOLID_VOLUME_CONTENTS = 0x0020,
    FSOLID_FORCE_WORLD_ALIGNED = 0x0040,
    FSOLID_USE_TRIGGER_BOUNDS = 0x0080,
    FSOLID_ROOT_PARENT_ALIGNED = 0x0100,
    FSOLID_MAX_BITS = 9
};
