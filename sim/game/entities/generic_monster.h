// A scripted creature ("monster_generic"): a model that stands where it is put and plays what
// its script says, solid by its physics model.
#pragma once

#include "entities/combat_character.h"

// The states a creature's behaviour can be in; plug-ins store the scripted one.
enum NpcState
{
    NPC_STATE_NONE = 0,
    NPC_STATE_IDLE = 1,
    NPC_STATE_ALERT = 2,
    NPC_STATE_SCRIPT = 3,
};

class GenericMonster : public CBaseCombatCharacter
{
public:
    static constexpr float kMass = 85.0f;

    GenericMonster();

    datamap_t *GetDataDescMap() override;
    bool CreateVPhysics() override;

    static datamap_t s_DataMap;

    int m_NPCState;
};

// Null for an entity that is no such creature.
GenericMonster *ToGenericMonster(CBaseEntity *entity);
