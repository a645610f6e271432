// The game's entities reached without the game's headers: their virtual methods by slot
// (entity_layout.h) and their fields by name through the classes' data description maps.
// No state but the process-wide field offsets, so every operation is static.
// Threading: main thread only; nothing is locked.
#pragma once

#include <stdint.h>

#include "gameaccess/entity_classes.h"
#include "gameaccess/entity_enums.h"
#include "mathlib/vector.h"

struct datamap_t;
struct edict_t;
struct typedescription_t;
class IPhysicsObject;

class VFuncs
{
public:
    // Virtual calls. Nothing is checked: the entity must be live and of a class that has the
    // method at that slot.
    static datamap_t *GetDataDescMap(CBaseEntity *entity);
    static Vector EyePosition(CBasePlayer *player); // world coordinates
    static const QAngle &EyeAngles(CBaseEntity *entity);
    // A null argument leaves that property as it is.
    static void Teleport(CBaseEntity *entity, const Vector *origin, const QAngle *angles, const Vector *velocity);
    static bool KeyValue(CBaseEntity *entity, const char *key, const char *value); // accepted
    static void SetModel(CBaseEntity *entity, const char *model);
    static bool CreateVPhysics(CBaseEntity *entity); // a physics object was made
    static void Activate(CBaseEntity *entity);
    static void Spawn(CBaseEntity *entity);

    // Field search, case-insensitive: a class's own fields before its base class's, lower
    // index first, an embedded member's fields before the member's own name. The map may be
    // null. UTIL_FindFieldByName gives the description as the game stores it (a nested one
    // holds its offset within its member); UTIL_FindOffsetDMap gives the field's offset from
    // the start of the object the map describes, or 0 when no field matches.
    static typedescription_t *UTIL_FindFieldByName(const char *name, datamap_t *map);
    static int UTIL_FindOffsetDMap(datamap_t *map, const char *name);

    // Field accessors. Each keeps its field's offset from its first successful look-up on,
    // for every entity whatever its class; until then it looks again at every call. A field
    // that is not found is not touched: setters return false or do nothing, getters give null.
    static void SetGravity(CBaseEntity *entity, float gravity);
    static IPhysicsObject *UTIL_GetPhysicsObject(CBaseEntity *entity);
    static bool SetCollisionGroup(CBaseEntity *entity, Collision_Group_t group);
    static bool SetMoveType(CBaseEntity *entity, MoveType_t moveType);
    static bool SetMoveCollide(CBaseEntity *entity, MoveCollide_t moveCollide);
    static bool SetSolid(CBaseEntity *entity, SolidType_t solidType);
    // Makes `attacker`, a live entity with an edict, the entity's physics attacker.
    static void SetPhysicsAttacker(CBaseEntity *entity, CBaseEntity *attacker);
    static CBaseEntity *GetPhysicsAttacker(CBaseEntity *entity);
    static void SetLastPhysicsInfluenceTime(CBaseEntity *entity, float time);
    static const char *GetModelName(CBaseEntity *entity);
    static void SetVehicleType(CPropVehicleDriveable *vehicle, unsigned int vehicleType);
    // Removed by the game, which frees it at the end of the frame; false while the game's flags
    // field is unknown.
    static bool IsMarkedForDeletion(CBaseEntity *entity);

    // Edicts and handles.
    static CBaseEntity *EntityOfEdict(edict_t *edict); // null when the edict carries none
    static edict_t *EdictOfEntity(CBaseEntity *entity); // null for an entity without one
    // Where the entity's collision representation is; the world origin for an edict that
    // carries no entity (callers test the edict with IsValidEntity first).
    static Vector CollisionOrigin(edict_t *edict);
    // The entity now on the handle's edict index; the serial number is not compared. Null for
    // index 0, an index without an edict, or a free edict.
    static CBaseEntity *EntityOfHandle(uint32_t handle);

#if QUORVEL_LINUX_ONLY
    // Offered by the Linux deliverable only (gameaccess/linux_only_entity_operations.cpp).
    static const char *GetName(CBaseCombatWeapon *weapon);
    static CBaseCombatWeapon *Weapon_GetSlot(CBaseCombatCharacter *character, int weaponSlot);
    static void Weapon_Drop(CBasePlayer *player, CBaseCombatWeapon *weapon, const Vector *target,
                            const Vector *velocity);
    static void Delete(CBaseCombatWeapon *weapon);
    static bool SetSolidFlags(CBaseEntity *entity, int solidFlags);
    // The pointer-sized value at the start of the vehicle's physics member.
    static void *UTIL_GetVehiclePhysics(CPropVehicleDriveable *vehicle);
    // Prints both field offsets on the server console at every call.
    static void SetWeaponViewModelIndex(CBaseEntity *weapon, int modelIndex);
    static CBaseEntity *GetPlayerActiveWeapon(CBaseEntity *player);
    static void SetDamageScale(CBaseEntity *entity, float scale);
    static void SetHealth(CBaseEntity *entity, int health);
#endif
};
