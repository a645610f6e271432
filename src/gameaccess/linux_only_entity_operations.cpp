// The entity operations only the Linux deliverable offers: nothing in the plug-in calls them,
// and the weapon methods have no known Windows slots.
#include "gameaccess/cached_field.h"
#include "gameaccess/entity_layout.h"
#include "gameaccess/vfuncs.h"
#include "gameaccess/virtual_call.h"
#include "metamod/ISmmPlugin.h"
#include "services/plugin_services.h"
#include "tier1/strtools.h"

namespace
{
CachedField solidFlagsField = {"m_usSolidFlags", 0};
CachedField vehiclePhysicsField = {"m_VehiclePhysics", 0};
CachedField viewModelIndexField = {"m_nViewModelIndex", 0};
CachedField worldModelIndexField = {"m_iWorldModelIndex", 0};
CachedField activeWeaponField = {"m_hActiveWeapon", 0};
CachedField impactEnergyScaleField = {"m_impactEnergyScale", 0};
CachedField healthField = {"m_iHealth", 0};
} // namespace

const char *VFuncs::GetName(CBaseCombatWeapon *weapon)
{
    // The Windows column of this slot is kLinuxOnly, so Current() would yield -1 there, which is
    // no valid slot; the same holds for the three methods below.
    return VirtualMethod<const char *()>::Call(weapon, EntitySlots::GetName.Current());
}

CBaseCombatWeapon *VFuncs::Weapon_GetSlot(CBaseCombatCharacter *character, int weaponSlot)
{
    return VirtualMethod<CBaseCombatWeapon *(int)>::Call(character, EntitySlots::Weapon_GetSlot.Current(), weaponSlot);
}

void VFuncs::Weapon_Drop(CBasePlayer *player, CBaseCombatWeapon *weapon, const Vector *target, const Vector *velocity)
{
    VirtualMethod<void(CBaseCombatWeapon *, const Vector *, const Vector *)>::Call(
        player, EntitySlots::Weapon_Drop.Current(), weapon, target, velocity);
}

void VFuncs::Delete(CBaseCombatWeapon *weapon)
{
    VirtualMethod<void()>::Call(weapon, EntitySlots::Delete.Current());
}

bool VFuncs::SetSolidFlags(CBaseEntity *entity, int solidFlags)
{
    // Only the low 16 bits are kept: 0x10004 would be stored as 0x0004. The cast also limits the
    // write to two bytes.
    return WriteField(entity, solidFlagsField, static_cast<uint16_t>(solidFlags));
}

void *VFuncs::UTIL_GetVehiclePhysics(CPropVehicleDriveable *vehicle)
{
    return ReadField<void *>(vehicle, vehiclePhysicsField);
}

// Puts the same index into both model fields. Each is written only if its own offset is known, so
// one may change without the other.
void VFuncs::SetWeaponViewModelIndex(CBaseEntity *weapon, int modelIndex)
{
    // Both offsets come from one map, so they are refreshed together.
    if (viewModelIndexField.offset == 0 || worldModelIndexField.offset == 0)
    {
        // Without a map the offsets stay as they were, and a field whose offset was already known
        // is still written below.
        if (datamap_t *map = GetDataDescMap(weapon))
        {
            // Both offsets are overwritten even if just one was missing, and a failed look-up
            // stores 0, which makes the next call search again.
            viewModelIndexField.offset = UTIL_FindOffsetDMap(map, viewModelIndexField.name);
            worldModelIndexField.offset = UTIL_FindOffsetDMap(map, worldModelIndexField.name);
        }
    }
    char line[255];
    // Runs on every call, not only after a look-up, and shows 0 for a field that was not found.
    V_snprintf(line, sizeof line, "[DEBUG] m_nViewModelIndex Offset = %d | m_iWorldModelIndex Offset = %d\n",
               viewModelIndexField.offset, worldModelIndexField.offset);
    // The finished line goes in as an argument to "%s", so nothing in it can be taken for a format
    // directive.
    g_Services.host->ConPrintf("%s", line);
    if (viewModelIndexField.offset != 0)
        StoreAt(weapon, viewModelIndexField.offset, static_cast<int32_t>(modelIndex));
    if (worldModelIndexField.offset != 0)
        StoreAt(weapon, worldModelIndexField.offset, static_cast<int32_t>(modelIndex));
}

CBaseEntity *VFuncs::GetPlayerActiveWeapon(CBaseEntity *player)
{
    // No active weapon and an unknown field look alike to the caller: a handle of 0 gives null in
    // both cases.
    return EntityOfHandle(ReadField<uint32_t>(player, activeWeaponField));
}

void VFuncs::SetDamageScale(CBaseEntity *entity, float scale)
{
    WriteField(entity, impactEnergyScaleField, scale);
}

void VFuncs::SetHealth(CBaseEntity *entity, int health)
{
    // Stores the number straight into the field, with no range check and no call to a game method;
    // if the field is not found, nothing happens and the caller is not told.
    WriteField(entity, healthField, static_cast<int32_t>(health));
}
