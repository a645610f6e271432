/*
 * Lets a character pick up, carry, find and drop weapons. The places hold handles rather than
 * pointers, so a weapon freed elsewhere simply stops resolving and its place counts as free.
 * Weapon_Equip ties weapon and carrier together in both directions, and ForgetWeapon undoes both;
 * Weapon_Drop relies on it before throwing the weapon back into the world. Places may have gaps,
 * so searches go over the whole array.
 */
#include "entities/combat_character.h"

#include "entities/data_desc.h"
#include "entities/entity_factory.h"
#include "entities/entity_list.h"
#include "entities/physics_object.h"
#include "entities/weapon.h"
#include "mathlib/mathlib.h"

namespace
{
typedescription_t s_fields[] = {
    DATA_FIELD(FIELD_EHANDLE, CBaseCombatCharacter, m_hActiveWeapon),
    DATA_ARRAY(FIELD_EHANDLE, CBaseCombatCharacter, m_weapons, MAX_WEAPONS),
    DATA_FIELD(FIELD_TIME, CBaseCombatCharacter, m_nextAttackTime),
};

const float kDropSpeedTowardTarget = 400.0f;
} // namespace

datamap_t CBaseCombatCharacter::s_DataMap = DATA_MAP(s_fields, "CBaseCombatCharacter", &CBaseEntity::s_DataMap);

CBaseCombatCharacter::CBaseCombatCharacter() : m_nextAttackTime(0.0f)
{
    // Runs after the base constructor, so this class's map stands unless a derived constructor
    // sets its own; the field watch picks the fields to compare by this pointer.
    m_pDataMap = &s_DataMap;
}

CBaseCombatCharacter *ToCombatCharacter(CBaseEntity *entity)
{
    return dynamic_cast<CBaseCombatCharacter *>(entity);
}

datamap_t *CBaseCombatCharacter::GetDataDescMap()
{
    // Must be a named local: its scope is the span of the entity's own work, and the field copy is
    // taken anew when the outermost such scope ends.
    const OwnWork work = NoteCall("GetDataDescMap");
    return &s_DataMap;
}

void CBaseCombatCharacter::UpdateOnRemove()
{
    const OwnWork work = NoteCall("UpdateOnRemove");
    // The places are not cleared here: the weapons live on until the end of the frame, and their
    // handles stop resolving once they are freed.
    for (int i = 0; i < MAX_WEAPONS; ++i)
        if (CBaseCombatWeapon *weapon = WeaponAt(i))
            UTIL_Remove(weapon);
}

void CBaseCombatCharacter::Weapon_Drop(CBaseCombatWeapon *weapon, const Vector *target, const Vector *velocity)
{
    const OwnWork work = NoteCall("Weapon_Drop");
    if (!weapon || weapon->Owner() != this)
        return;
    // Cuts the ties first, so that CarryWeapons no longer pulls the weapon back to the character.
    ForgetWeapon(weapon);

    weapon->SetAbsOrigin(ComputeEyePosition());
    // Reverses what Weapon_Equip set: solid again, and moved by physics instead of by its carrier.
    weapon->m_Collision.m_nSolidType = SOLID_BBOX;
    weapon->m_Collision.m_usSolidFlags &= ~FSOLID_NOT_SOLID;
    weapon->m_MoveType = MOVETYPE_VPHYSICS;
    Vector throwVelocity;
    if (velocity)
    {
        throwVelocity = *velocity;
    }
    else if (target)
    {
        // Measured from the eyes, where the weapon was just put. An offset of (300 0 400)
        // normalizes to (0.6 0 0.8) and gives (240 0 320): distance doesn't change the speed.
        throwVelocity = *target - weapon->m_origin;
        VectorNormalize(throwVelocity);
        throwVelocity = throwVelocity * kDropSpeedTowardTarget;
    }
    weapon->InitPhysicsObject(CBaseCombatWeapon::kMass)->SetLinearVelocity(throwVelocity);
    // Keeps the entity's own velocity equal to the one its physics object was given.
    weapon->m_velocity = throwVelocity;
}

CBaseCombatWeapon *CBaseCombatCharacter::Weapon_GetSlot(int slot)
{
    const OwnWork work = NoteCall("Weapon_GetSlot");
    for (int i = 0; i < MAX_WEAPONS; ++i)
    {
        CBaseCombatWeapon *weapon = WeaponAt(i);
        if (weapon && weapon->m_slot == slot)
            return weapon;
    }
    return nullptr;
}

bool CBaseCombatCharacter::Weapon_Equip(CBaseCombatWeapon *weapon)
{
    // Refuses an owned weapon, even one this character owns, so a weapon can't take two places.
    if (!weapon || weapon->Owner())
        return false;
    for (int i = 0; i < MAX_WEAPONS; ++i)
    {
        if (WeaponAt(i))
            continue;
        m_weapons[i] = weapon->m_handle;
        weapon->m_carrier = m_handle;
        weapon->m_ownerHandle = m_handle;
        // Carried: not solid, moved with its carrier.
        weapon->m_Collision.m_nSolidType = SOLID_NONE;
        weapon->m_Collision.m_usSolidFlags |= FSOLID_NOT_SOLID;
        weapon->m_MoveType = MOVETYPE_NONE;
        weapon->SetAbsOrigin(m_origin);
        // Also true when the active weapon has been freed, since its handle no longer resolves.
        if (!EntityFromHandle(m_hActiveWeapon))
            m_hActiveWeapon = weapon->m_handle;
        return true;
    }
    return false;
}

void CBaseCombatCharacter::ForgetWeapon(CBaseCombatWeapon *weapon)
{
    for (CBaseHandle &held : m_weapons)
        if (held == weapon->m_handle)
            held = CBaseHandle();
    // No other weapon is chosen; the active handle stays empty until something sets it, such as
    // the next Weapon_Equip.
    if (m_hActiveWeapon == weapon->m_handle)
        m_hActiveWeapon = CBaseHandle();
    weapon->m_carrier = CBaseHandle();
    weapon->m_ownerHandle = CBaseHandle();
}

CBaseCombatWeapon *CBaseCombatCharacter::WeaponAt(int position) const
{
    if (position < 0 || position >= MAX_WEAPONS)
        return nullptr;
    return ToWeapon(EntityFromHandle(m_weapons[position]));
}

int CBaseCombatCharacter::WeaponCount() const
{
    int count = 0;
    // Can't stop at the first empty place: dropping the first of three weapons leaves places 1 and
    // 2 filled.
    for (int i = 0; i < MAX_WEAPONS; ++i)
        count += WeaponAt(i) ? 1 : 0;
    return count;
}

void CBaseCombatCharacter::CarryWeapons()
{
    for (int i = 0; i < MAX_WEAPONS; ++i)
        if (CBaseCombatWeapon *weapon = WeaponAt(i))
            weapon->SetAbsOrigin(m_origin);
}
