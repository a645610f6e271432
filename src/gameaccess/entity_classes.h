// The game's entity classes as the plug-in sees them. Their code and layout belong to the
// game; here they carry only their kinship, so that a player passes where an entity is
// wanted. The plug-in never constructs, copies or dereferences one.
#pragma once

class CBaseEntity
{
public:
    CBaseEntity() = delete;
    CBaseEntity(const CBaseEntity &) = delete;
    CBaseEntity &operator=(const CBaseEntity &) = delete;
};

class CBaseCombatCharacter : public CBaseEntity
{
};

class CBasePlayer : public CBaseCombatCharacter
{
};

class CBaseCombatWeapon : public CBaseEntity
{
};

class CPropVehicleDriveable : public CBaseEntity
{
};
