#include "physics_step.h"

#include "entities/base_entity.h"
#include "entities/combat_character.h"
#include "entities/entity_list.h"
#include "entities/physics_object.h"

namespace
{
void Integrate(CBaseEntity *entity, Vector &velocity, float seconds)
{
    entity->m_origin += velocity * seconds;
    if (entity->m_origin.z < 0.0f)
    {
        entity->m_origin.z = 0.0f;
        if (velocity.z < 0.0f)
            velocity.z = 0.0f;
    }
    entity->m_velocity = velocity;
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
    if (entity->m_MoveType != MOVETYPE_GROUNDED)
        return;
    Vector velocity = entity->m_velocity;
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
