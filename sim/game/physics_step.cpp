#include "physics_step.h"

#include "entities/base_entity.h"
#include "entities/combat_character.h"
#include "entities/entity_list.h"
#include "entities/physics_object.h"

namespace
{
struct MoveRule
{
    bool moves;
    bool falls;
};

// Indexed by MoveType_t.
const MoveRule kMoveRules[MOVETYPE_COUNT] = {
    {false, false}, // NONE
    {true, true},   // ISOMETRIC
    {true, true},   // WALK
    {true, true},   // STEP
    {true, false},  // FLY
    {true, true},   // FLYGRAVITY
    {false, false}, // VPHYSICS: only its physics object moves it
    {true, false},  // PUSH
    {true, false},  // NOCLIP
    {true, false},  // LADDER
    {true, false},  // OBSERVER
    {false, false}, // CUSTOM
};

void Integrate(CBaseEntity *entity, Vector &velocity, float seconds)
{
    entity->m_vecOrigin += velocity * seconds;
    if (entity->m_vecOrigin.z < 0.0f)
    {
        entity->m_vecOrigin.z = 0.0f;
        if (velocity.z < 0.0f)
            velocity.z = 0.0f;
    }
    entity->m_vecVelocity = velocity;
}

void StepPhysicsObject(CBaseEntity *entity, CPhysicsObject *object, float seconds)
{
    if (!object->m_motionEnabled)
        return;
    Vector velocity = object->m_velocity;
    if (object->m_gravityEnabled)
        velocity.z -= kWorldGravity * seconds;
    if (object->m_dragEnabled)
    {
        const float keep = 1.0f - kDragPerSecond * seconds;
        velocity = velocity * (keep > 0.0f ? keep : 0.0f);
    }
    Integrate(entity, velocity, seconds);
    object->m_velocity = velocity;
}

void StepMover(CBaseEntity *entity, float seconds)
{
    const int moveType = entity->m_MoveType < MOVETYPE_COUNT ? entity->m_MoveType : static_cast<int>(MOVETYPE_NONE);
    const MoveRule &rule = kMoveRules[moveType];
    if (!rule.moves)
        return;
    Vector velocity = entity->m_vecVelocity;
    if (rule.falls)
        velocity.z -= kWorldGravity * entity->m_flGravity * seconds;
    Integrate(entity, velocity, seconds);
}
} // namespace

void RunPhysicsStep(float seconds)
{
    if (seconds <= 0.0f)
        return;
    for (int i = 0; i < MAX_EDICTS; ++i)
    {
        CBaseEntity *entity = EntityAt(i);
        if (!entity)
            continue;
        if (entity->m_pPhysicsObject)
            StepPhysicsObject(entity, entity->m_pPhysicsObject, seconds);
        else
            StepMover(entity, seconds);
    }
    for (int i = 0; i < MAX_EDICTS; ++i)
        if (CBaseCombatCharacter *character = ToCombatCharacter(EntityAt(i)))
            character->CarryWeapons();
}
