// The simulated server's direct controls and its look at entities (ISimGame).
#include "engine_interfaces.h"
#include "entities/entity_factory.h"
#include "entities/entity_list.h"
#include "entities/field_watch.h"
#include "entities/generic_monster.h"
#include "entities/physics_object.h"
#include "entities/physics_prop.h"
#include "entities/player.h"
#include "entities/vehicle.h"
#include "game_interfaces.h"
#include "map_loader.h"
#include "rounds.h"
#include "tier1/strtools.h"
#include "user_message_names.h"

namespace
{
// Runs just for an entity that has a physics object; for the others these fields keep the values
// of a fresh SimEntityInfo.
void DescribePhysics(const CPhysicsObject *object, SimEntityInfo *info)
{
    info->hasPhysics = true;
    info->physicsGravity = object->m_gravityEnabled;
    info->physicsDrag = object->m_dragEnabled;
    info->physicsMotion = object->m_motionEnabled;
    info->physicsMass = object->m_mass;
}

// Changes to a player start from an edict and return false, with nothing written, when no player
// stands behind it. Descriptions start from an edict or a bare address and meet in
// DescribeEntityAt.
class CSimGameControls final : public ISimGame
{
public:
    bool PlacePlayer(edict_t *edict, const Vector &origin, const QAngle &eyeAngles) override
    {
        CBasePlayer *player = ToBasePlayer(EntityOfEdict(edict));
        if (!player)
            return false;
        // Lives until the function returns, so it spans every write to the player below.
        const GameWork work;
        // Placed, not pushed: the player stands there at rest.
        player->SetAbsOrigin(origin);
        // Without this the player would keep the speed it had before and carry it to the new
        // place.
        player->m_velocity = Vector();
        player->m_eyeAngles = eyeAngles;
        // The body takes only the yaw of the view: eye angles of (30, 90, 0) turn it to (0, 90,
        // 0), so looking up or down does not tilt it.
        player->m_angles = QAngle(0.0f, eyeAngles.y, 0.0f);
        return true;
    }

    bool SetTeam(edict_t *edict, int team) override
    {
        CBasePlayer *player = ToBasePlayer(EntityOfEdict(edict));
        if (!player)
            return false;
        const GameWork work;
        // Stored as given. ChooseTeamForNewPlayer counts this field, so a change here can alter
        // the team the next player gets.
        player->m_team = team;
        return true;
    }

    // The leading "::" in the body picks the global function of the same name; without it the
    // method would call itself without end. The same goes for the other forwarding methods.
    void FireGameEvent(const char *name) override
    {
        ::FireGameEvent(name);
    }

    void SetRoundStartAtFirstFrame(bool enabled) override
    {
        ::SetRoundStartAtFirstFrame(enabled);
    }

    void WithdrawUserMessage(const char *name) override
    {
        ::WithdrawUserMessage(name);
    }

    const char *LevelEntities() override
    {
        return LoadedEntityString();
    }

    // Goes through the address version, so both ways of asking apply the same test for a live
    // entity.
    bool DescribeEntity(edict_t *edict, SimEntityInfo *info) override
    {
        return DescribeEntityAt(EntityOfEdict(edict), info);
    }

    // The address is tested before it is cast or read here, so one that is no live entity gives
    // false and leaves `info` as it was.
    bool DescribeEntityAt(const void *address, SimEntityInfo *info) override
    {
        if (!IsLiveEntity(address) || !info)
            return false;
        // Live, so the address is the game's own entity.
        CBaseEntity *entity = static_cast<CBaseEntity *>(const_cast<void *>(address));
        NoteOutsideWrites(entity); // so that the record shows them
        *info = SimEntityInfo();
        // A null class or model name is recorded as an empty text, and a name longer than the
        // record's array is cut to fit.
        V_strncpy(info->className, entity->m_entityClass ? entity->m_entityClass : "", sizeof(info->className));
        V_strncpy(info->modelName, entity->m_ModelName ? entity->m_ModelName : "", sizeof(info->modelName));
        V_strncpy(info->lastCall, entity->m_lastCall, sizeof(info->lastCall));
        info->origin = entity->m_origin;
        info->angles = entity->m_angles;
        info->velocity = entity->CurrentVelocity();
        info->gravity = entity->m_flGravity;
        info->collisionGroup = entity->m_CollisionGroup;
        info->moveType = entity->m_MoveType;
        info->moveCollide = entity->m_MoveCollide;
        info->solidType = entity->m_Collision.m_nSolidType;
        info->solidFlags = entity->m_Collision.m_usSolidFlags;
        info->health = entity->m_iHealth;
        info->refHandle = static_cast<unsigned long>(entity->m_handle.ToInt());
        info->callCount = entity->m_calls.Count();
        info->callTotal = entity->m_calls.total;
        // Bounded by the log's own Count, not by callTotal, which is reported beside it and plays
        // no part in the copying.
        for (int i = 0; i < info->callCount; ++i)
            V_strncpy(info->calls[i], entity->m_calls.Entry(i), sizeof(info->calls[i]));
        info->removalPending = entity->IsMarkedForDeletion();
        info->hasEdict = entity->m_network.m_edict != nullptr;
        // From here on each block applies to one kind of entity: a conversion that gives null
        // leaves that kind's fields at their fresh values.
        if (const GenericMonster *monster = ToGenericMonster(entity))
            info->npcState = monster->m_NPCState;
        if (const CPhysicsObject *object = entity->m_pPhysicsObject)
            DescribePhysics(object, info);
        if (const CBasePlayer *player = ToBasePlayer(entity))
        {
            // Computed at the time of asking, so it follows a player placed just before.
            info->eyePosition = player->ComputeEyePosition();
            info->eyeAngles = player->m_eyeAngles;
        }
        if (const PhysicsProp *prop = ToPhysicsProp(entity))
        {
            info->physicsAttacker = static_cast<unsigned long>(prop->m_hPhysicsAttacker.ToInt());
            info->lastPhysicsInfluenceTime = prop->m_flLastPhysicsInfluenceTime;
        }
        if (const CPropVehicleDriveable *vehicle = ToVehicle(entity))
            info->vehicleType = vehicle->m_nVehicleType;
        return true;
    }

    int CallsAfterRemoval(char *latest, int size) override
    {
        return ::CallsAfterRemoval(latest, size);
    }
};

// The one instance, shared by all callers of SimGameControls; it has static storage, so nobody may
// delete it.
CSimGameControls g_simGameControls;
} // namespace

ISimGame *SimGameControls()
{
    return &g_simGameControls;
}
