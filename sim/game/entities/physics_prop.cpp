/*
 * Sets up a simulated prop: its data map, its map keys, its collision box and its physics object.
 * Spawn reads the model name and the mass factor, so the keys that set them have to be applied
 * before it. CreateVPhysics repeats only the physics object step, with the mass as it stands then.
 */
#include "entities/physics_prop.h"

#include <stddef.h>

#include "entities/data_desc.h"
#include "entities/model_bounds.h"
#include "entities/physics_object.h"

namespace
{
typedescription_t s_fields[] = {
    DATA_FIELD(FIELD_EHANDLE, PhysicsProp, m_hPhysicsAttacker),
    DATA_FIELD(FIELD_TIME, PhysicsProp, m_flLastPhysicsInfluenceTime),
    DATA_FIELD(FIELD_FLOAT, PhysicsProp, m_impactEnergyScale),
    DATA_FIELD(FIELD_FLOAT, PhysicsProp, m_massFactor),
};

// The kind must match the member's type, because ApplyKeyField writes through the offset without
// knowing what lies there.
const KeyField s_keys[] = {
    {"physdamagescale", KEY_FLOAT, offsetof(PhysicsProp, m_impactEnergyScale)},
    {"massScale", KEY_FLOAT, offsetof(PhysicsProp, m_massFactor)},
};
} // namespace

datamap_t PhysicsProp::s_DataMap = DATA_MAP(s_fields, "PhysicsProp", &CBaseEntity::s_DataMap);
const KeyTable PhysicsProp::s_KeyTable = {s_keys, DATA_FIELD_COUNT(s_keys), &CBaseEntity::s_KeyTable};

PhysicsProp::PhysicsProp() : m_flLastPhysicsInfluenceTime(0.0f), m_impactEnergyScale(1.0f), m_massFactor(0.0f)
{
    m_pKeyTable = &s_KeyTable;
    m_pDataMap = &s_DataMap;
}

PhysicsProp *ToPhysicsProp(CBaseEntity *entity)
{
    return dynamic_cast<PhysicsProp *>(entity);
}

float PhysicsProp::Mass() const
{
    // The factor scales the default of 50: 2 gives 100 and 0.5 gives 25. Zero and negative factors
    // fall back to 50.
    return m_massFactor > 0.0f ? kMass * m_massFactor : kMass;
}

datamap_t *PhysicsProp::GetDataDescMap()
{
    const OwnWork work = NoteCall("GetDataDescMap");
    return &s_DataMap;
}

void PhysicsProp::Spawn()
{
    const OwnWork work = NoteCall("Spawn");
    m_MoveType = MOVETYPE_VPHYSICS;
    m_Collision.m_nSolidType = SOLID_VPHYSICS;
    Vector mins, maxs;
    ModelBounds(m_ModelName, mins, maxs);
    m_Collision.SetBounds(mins, maxs);
    InitPhysicsObject(Mass());
}

bool PhysicsProp::CreateVPhysics()
{
    const OwnWork work = NoteCall("CreateVPhysics");
    InitPhysicsObject(Mass());
    return true;
}
