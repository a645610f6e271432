// A character that carries weapons: the base of the player.
#pragma once

#include "entities/base_entity.h"

class CBaseCombatWeapon;

#define MAX_WEAPONS 16

class CBaseCombatCharacter : public CBaseEntity
{
public:
    TABLE_DESTRUCTOR_OVERRIDE(CBaseCombatCharacter) {}
    CBaseCombatCharacter();

    datamap_t *GetDataDescMap() override;
    // Its weapons go with it.
    void UpdateOnRemove() override;

    GAME_FILLERS(CombatA, 6, 0)                               // 160-219 (159-218)
    // Lets go of a carried weapon: it leaves from the eyes with `velocity`, or toward
    // `target`, or simply falls; either may be null.
    virtual void Weapon_Drop(CBaseCombatWeapon *weapon, const Vector *target, const Vector *velocity); // 220 (219)
    GAME_FILLERS(CombatB, 0, 4)                               // 221-224 (220-223)
    // The first carried weapon of that slot, or null.
    virtual CBaseCombatWeapon *Weapon_GetSlot(int slot);      // 225 (224)
    GAME_FILLERS(CombatC, 1, 4)                               // 226-239 (225-238)

    // Takes the weapon into the first free place; the first one taken becomes the active one.
    bool Weapon_Equip(CBaseCombatWeapon *weapon);
    // Clears the weapon's place (and the active weapon if it was that).
    void ForgetWeapon(CBaseCombatWeapon *weapon);
    CBaseCombatWeapon *WeaponAt(int position) const;
    int WeaponCount() const;
    // Carried weapons are where their carrier is.
    void CarryWeapons();

    static datamap_t s_DataMap;

    CBaseHandle m_hActiveWeapon;
    CBaseHandle m_weapons[MAX_WEAPONS];
    float m_nextAttackTime;
};

// Null for an entity that is no combat character.
CBaseCombatCharacter *ToCombatCharacter(CBaseEntity *entity);
