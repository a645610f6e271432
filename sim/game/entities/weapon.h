// A weapon: lies in the world until a combat character takes it, then goes where its carrier
// goes. Its slot and models come from the game's weapon table, by class name.
#pragma once

#include "entities/base_entity.h"

class CBaseCombatCharacter;

class CBaseCombatWeapon : public CBaseEntity
{
public:
    TABLE_DESTRUCTOR_OVERRIDE(CBaseCombatWeapon) {}
    static constexpr float kMass = 5.0f;

    CBaseCombatWeapon();

    datamap_t *GetDataDescMap() override;
    void Spawn() override;
    bool CreateVPhysics() override;
    // Its carrier lets go of it first.
    void UpdateOnRemove() override;

    GAME_FILLERS(WeaponA, 12, 3)                              // 160-282 (159-281)
    // The weapon's class name.
    virtual const char *GetName();                            // 283 (282)
    GAME_FILLERS(WeaponB, 2, 3)                               // 284-306 (283-305)
    // Removes the weapon from the game; the object is gone when this returns.
    virtual void Delete();                                    // 307 (306)
    GAME_FILLERS(WeaponC, 0, 8)                               // 308-315 (307-314)

    // The carrier, or null while the weapon lies in the world.
    CBaseCombatCharacter *Owner() const;

    static datamap_t s_DataMap;

    CBaseHandle m_carrier;
    int m_nViewModelIndex;
    int m_iWorldModelIndex;
    int m_clip;
    int m_slot; // from the weapon table
};

// Null for an entity that is no weapon.
CBaseCombatWeapon *ToWeapon(CBaseEntity *entity);
