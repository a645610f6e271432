// The world ("worldspawn"): the level itself, always on edict 0 while a level runs.
#pragma once

#include "entities/base_entity.h"

class WorldEntity : public CBaseEntity
{
public:
    TABLE_DESTRUCTOR_OVERRIDE(WorldEntity) {}
    WorldEntity();

    datamap_t *GetDataDescMap() override;
    void Spawn() override;

    GAME_FILLERS(WorldA, 1, 0)                                // 160-169 (159-168)

    static datamap_t s_DataMap;
    static const KeyTable s_KeyTable;

    const char *m_sky;   // pooled
    const char *m_title; // the level's title, pooled
};
