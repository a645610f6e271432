/*
 * Weapons are told apart by class name alone: one C++ class serves them all, and Spawn copies the
 * row that FindWeapon finds in kWeapons into the entity. Who carries a weapon is kept as a handle,
 * which Owner turns back into a character and UpdateOnRemove uses to tell that character to forget
 * the weapon.
 */
#include "entities/weapon.h"

#include "entities/combat_character.h"
#include "entities/data_desc.h"
#include "entities/entity_factory.h"
#include "entities/entity_list.h"
#include "string_pool.h"
#include "tier1/strtools.h"

namespace
{
typedescription_t s_fields[] = {
    DATA_FIELD(FIELD_EHANDLE, CBaseCombatWeapon, m_carrier),
    DATA_FIELD(FIELD_INTEGER, CBaseCombatWeapon, m_nViewModelIndex),
    DATA_FIELD(FIELD_INTEGER, CBaseCombatWeapon, m_iWorldModelIndex),
    DATA_FIELD(FIELD_INTEGER, CBaseCombatWeapon, m_clip),
};

// The game's weapons. Model indices are the game's own numbering of its weapon models.
struct WeaponInfo
{
    const char *className;
    int slot;
    const char *worldModel;
    int worldModelIndex;
    int viewModelIndex;
    int clip; // -1: no clip
};

const WeaponInfo kWeapons[] = {
    {"weapon_physcannon", 0, "models/weapons/w_physics.mdl", 41, 42, -1},
    {"weapon_crowbar", 0, "models/weapons/w_crowbar.mdl", 43, 44, -1},
    {"weapon_pistol", 1, "models/weapons/w_pistol.mdl", 45, 46, 18},
};

// Ignores case, and a null name matches no row. The pointer leads into the static table, so it
// stays valid.
const WeaponInfo *FindWeapon(const char *className)
{
    for (const WeaponInfo &info : kWeapons)
        if (className && V_stricmp(info.className, className) == 0)
            return &info;
    return nullptr;
}
} // namespace

datamap_t CBaseCombatWeapon::s_DataMap = DATA_MAP(s_fields, "CBaseCombatWeapon", &CBaseEntity::s_DataMap);

// The base constructor has already run here, so this data map is the one that stands.
CBaseCombatWeapon::CBaseCombatWeapon() : m_nViewModelIndex(0), m_iWorldModelIndex(0), m_clip(-1), m_slot(0)
{
    m_pDataMap = &s_DataMap;
}

CBaseCombatWeapon *ToWeapon(CBaseEntity *entity)
{
    return dynamic_cast<CBaseCombatWeapon *>(entity);
}

datamap_t *CBaseCombatWeapon::GetDataDescMap()
{
    const OwnWork work = NoteCall("GetDataDescMap");
    return &s_DataMap;
}

// A class name without a row keeps the constructor's values, a clip of -1 among them, but still
// gets its bounds. "weapon_pistol" ends up with slot 1 and clip 18.
void CBaseCombatWeapon::Spawn()
{
    const OwnWork work = NoteCall("Spawn");
    if (const WeaponInfo *info = FindWeapon(m_entityClass))
    {
        m_slot = info->slot;
        m_ModelName = PoolString(info->worldModel);
        m_iWorldModelIndex = info->worldModelIndex;
        m_nViewModelIndex = info->viewModelIndex;
        m_clip = info->clip;
    }
    m_Collision.m_nSolidType = SOLID_BBOX;
    m_Collision.SetBounds(Vector(-8, -8, 0), Vector(8, 8, 8));
}

bool CBaseCombatWeapon::CreateVPhysics()
{
    const OwnWork work = NoteCall("CreateVPhysics");
    InitPhysicsObject(kMass);
    return true;
}

void CBaseCombatWeapon::UpdateOnRemove()
{
    const OwnWork work = NoteCall("UpdateOnRemove");
    if (CBaseCombatCharacter *owner = Owner())
        owner->ForgetWeapon(this);
}

const char *CBaseCombatWeapon::GetName()
{
    const OwnWork work = NoteCall("GetName");
    return m_entityClass;
}

// Callers must not touch the weapon after this call.
void CBaseCombatWeapon::Delete()
{
    const OwnWork work = NoteCall("Delete");
    UTIL_Remove(this);
}

// Looked up through the handle on each call, so no pointer to the carrier is held here.
CBaseCombatCharacter *CBaseCombatWeapon::Owner() const
{
    return ToCombatCharacter(EntityFromHandle(m_carrier));
}
