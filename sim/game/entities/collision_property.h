// An entity's collision representation, embedded in the entity and described by a map of its
// own: the offsets in that map count from the start of this member.
#pragma once

#include "engine/IEngineTrace.h"
#include "engine/edict.h"
#include "game/datamap.h"

class CBaseEntity;

// The solid types the plug-in sets keep their given values; the others are the game's own.
enum SolidType_t
{
    SOLID_NONE = 0,
    SOLID_WORLD_GEOMETRY = 1,
    SOLID_BBOX = 2,
    SOLID_VPHYSICS = 6,
};

enum SolidFlags_t
{
    SOLID_FLAG_CARRIED = 0x0001, // a weapon in someone's hands: nothing collides with it
};

class CollisionProperty : public ICollideable
{
public:
    explicit CollisionProperty(CBaseEntity *outer);

    const Vector &GetCollisionOrigin() const override;
    const QAngle &GetCollisionAngles() const override;
    const Vector &BoxMins() const override;
    const Vector &BoxMaxs() const override;
    // m_contents while the entity is solid; nothing for a non-solid or carried one, nor for
    // the world, whose geometry the engine traces itself.
    int GetContents() const override;

    CBaseEntity *m_entity;
    Vector m_mins;
    Vector m_maxs;
    unsigned short m_usSolidFlags;
    unsigned char m_nSolidType;
    unsigned char m_boundsKind;
    float m_radius;
    int m_contents; // CONTENTS_SOLID unless the class says otherwise

    static datamap_t s_DataMap;
};
