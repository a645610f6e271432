/*
 * Brings a player into the world and keeps its view, name and score fields. Spawn resets health,
 * model, size and place each time, but hands out weapons only to a player who has none. The view
 * angles are kept apart from the body's angles, so Spawn and Teleport each set them separately.
 */
#include "entities/player.h"

#include "entities/data_desc.h"
#include "entities/entity_factory.h"
#include "entities/weapon.h"
#include "spawn_points.h"
#include "string_pool.h"
#include "teams.h"
#include "tier1/strtools.h"

namespace
{
typedescription_t s_fields[] = {
    // The player once kept a health of its own; the entry stays, describing nothing, and the
    // field is the base class's now. Readers skip entries of this kind.
    DATA_PLACEHOLDER("m_iHealth"),
    DATA_FIELD(FIELD_VECTOR, CBasePlayer, m_eyeAngles),
    DATA_FIELD(FIELD_INTEGER, CBasePlayer, m_kills),
    DATA_FIELD(FIELD_INTEGER, CBasePlayer, m_deaths),
    DATA_ARRAY(FIELD_CHARACTER, CBasePlayer, m_playerName, MAX_PLAYER_NAME_LENGTH),
    DATA_FIELD(FIELD_BOOLEAN, CBasePlayer, m_connected),
};

const char *const kStartingWeapons[] = {"weapon_physcannon", "weapon_pistol"};
const int kStartingHealth = 100;
const int kPlayerCollisionGroup = 5;

// Every team other than the rebels gets the soldier model, a player without a team included.
const char *TeamModel(int team)
{
    return team == TEAM_REBELS ? "models/humans/group03/male_07.mdl" : "models/combine_soldier.mdl";
}
} // namespace

datamap_t CBasePlayer::s_DataMap = DATA_MAP(s_fields, "CBasePlayer", &CBaseCombatCharacter::s_DataMap);

// The info object only stores the pointer here, so it may be given a player still under
// construction.
CBasePlayer::CBasePlayer() : m_kills(0), m_deaths(0), m_playerName(), m_connected(false), m_info(this)
{
    m_pDataMap = &s_DataMap;
}

CBasePlayer *ToBasePlayer(CBaseEntity *entity)
{
    return dynamic_cast<CBasePlayer *>(entity);
}

datamap_t *CBasePlayer::GetDataDescMap()
{
    const OwnWork work = NoteCall("GetDataDescMap");
    return &s_DataMap;
}

void CBasePlayer::Spawn()
{
    const OwnWork work = NoteCall("Spawn");
    m_iHealth = m_maxHealth = kStartingHealth;
    m_MoveType = MOVETYPE_GROUNDED;
    m_CollisionGroup = kPlayerCollisionGroup;
    // The team is read at this moment, so it must be set before Spawn for the model to match.
    m_ModelName = PoolString(TeamModel(m_team));
    m_eyeOffset = Vector(0.0f, 0.0f, kEyeHeight);
    m_Collision.m_nSolidType = SOLID_BBOX;
    m_Collision.SetBounds(Vector(-16, -16, 0), Vector(16, 16, 72));

    Vector origin;
    QAngle angles;
    // Without a spawn point the player stays where it is and keeps its angles.
    if (FindSpawnPoint(EntityIndex(), &origin, &angles))
    {
        SetAbsOrigin(origin);
        // The body takes only the yaw, while the view takes all of it: spawn angles of (10, 90, 0)
        // give a body of (0, 90, 0) and a view of (10, 90, 0).
        m_angles = QAngle(0.0f, angles.y, 0.0f);
        m_eyeAngles = angles;
    }

    if (WeaponCount() > 0)
        return;
    for (const char *className : kStartingWeapons)
    {
        CBaseCombatWeapon *weapon = ToWeapon(CreateEntityByName(className, -1));
        if (!weapon)
            continue;
        weapon->Spawn();
        // A weapon the player did not take is removed, or it would be left behind as an entity
        // nobody holds.
        if (!Weapon_Equip(weapon))
            UTIL_Remove(weapon);
    }
}

void CBasePlayer::Teleport(const Vector *origin, const QAngle *angles, const Vector *velocity)
{
    CBaseEntity::Teleport(origin, angles, velocity);
    if (angles)
        m_eyeAngles = *angles;
}

const QAngle &CBasePlayer::EyeAngles()
{
    const OwnWork work = NoteCall("EyeAngles");
    return m_eyeAngles;
}

void CBasePlayer::SetPlayerName(const char *name)
{
    // Names are cut to 31 characters plus the terminator; null becomes an empty name.
    V_strncpy(m_playerName, name ? name : "", sizeof(m_playerName));
}
