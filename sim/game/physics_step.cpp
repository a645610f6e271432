#include "physics_step.h"

#include "engine/IEngineTrace.h"
#include "engine_interfaces.h"
#include "entities/base_entity.h"
#include "entities/combat_character.h"
#include "entities/entity_list.h"
#include "entities/physics_object.h"

namespace
{
// How often one step lets a body glance off a surface and go on along it.
const int kMaxGlances = 3;

// Moves the entity by `velocity` for `seconds` through the world's geometry: a body that
// meets a floor or a wall stops there and keeps only the part of its velocity along it.
void Integrate(CBaseEntity *entity, Vector &velocity, float seconds)
{
    CTraceFilterWorldOnly worldOnly;
    float left = seconds;
    // A body that has come to rest against what it met goes nowhere: no trace for it.
    for (int glance = 0; glance < kMaxGlances && left > 0.0f && !(velocity == Vector()); ++glance)
    {
        const Vector target = entity->m_origin + velocity * left;
        Ray_t ray;
        ray.Init(entity->m_origin, target);
        CGameTrace trace;
        g_engineTrace->TraceRay(ray, CONTENTS_SOLID, &worldOnly, &trace);
        // A body stuck inside a solid is let out rather than held there.
        if (trace.startsolid || trace.fraction >= 1.0f)
        {
            entity->SetAbsOrigin(target);
            break;
        }
        entity->SetAbsOrigin(trace.endpos);
        left *= 1.0f - trace.fraction;
        const float into = velocity.Dot(trace.plane.normal);
        if (into < 0.0f)
            velocity -= trace.plane.normal * into;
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
    if (seconds <= 0.0f || !g_engineTrace)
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
