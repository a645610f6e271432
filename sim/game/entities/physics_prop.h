// A prop moved by the physics simulation: the classes "prop_physics", "prop_physics_override"
// and "prop_physics_multiplayer". It remembers who last pushed it around.
#pragma once

#include "entities/base_entity.h"

class PhysicsProp : public CBaseEntity
{
public:
    TABLE_DESTRUCTOR_OVERRIDE(PhysicsProp) {}
    static constexpr float kMass = 50.0f;

    PhysicsProp();

    datamap_t *GetDataDescMap() override;
    void Spawn() override;
    bool CreateVPhysics() override;

    GAME_FILLERS(PropA, 1, 0)                                 // 160-169 (159-168)

    static datamap_t s_DataMap;
    static const KeyTable s_KeyTable;

    CBaseHandle m_hPhysicsAttacker;
    float m_flLastPhysicsInfluenceTime;
    float m_impactEnergyScale;
    float m_massFactor; // 0: the default mass

private:
    float Mass() const;
};

// Null for an entity that is no physics prop.
PhysicsProp *ToPhysicsProp(CBaseEntity *entity);
