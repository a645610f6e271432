// An entity's collision representation, embedded in the entity and described by a map of its
// own: the offsets in that map count from the start of this member.
#pragma once

#include "engine/edict.h"
#include "game/datamap.h"

class CBaseEntity;

enum SolidType_t
{
    SOLID_NONE = 0,
    SOLID_BSP = 1,
    SOLID_BBOX = 2,
    SOLID_VPHYSICS = 6,
};

enum SolidFlags_t
{
    FSOLID_NOT_SOLID = 0x0004,
};

class CCollisionProperty : public ICollideable
{
public:
    explicit CCollisionProperty(CBaseEntity *outer);

    const Vector &GetCollisionOrigin() const override;
    const QAngle &GetCollisionAngles() const override;

    CBaseEntity *m_entity;
    Vector m_mins;
    Vector m_maxs;
    unsigned short m_usSolidFlags;
    unsigned char m_nSolidType;
    unsigned char m_boundsKind;
    float m_radius;

    static datamap_t s_DataMap;
};
