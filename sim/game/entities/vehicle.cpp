/*
 * Sets up a driveable vehicle and describes it for lookups by field name and by map key. The
 * driving state sits in an embedded VehiclePhysics with a data map of its own, reached through the
 * entry for that member. The constructor sets defaults, keys may then change them, and Spawn fixes
 * the size, top speed and physics object.
 */
#include "entities/vehicle.h"

#include <stddef.h>

#include "entities/data_desc.h"

namespace
{
// Offsets here count from the start of VehiclePhysics, so a reader must add the place of
// m_VehiclePhysics in the vehicle to reach a field.
typedescription_t s_physicsFields[] = {
    DATA_FIELD(FIELD_CLASSPTR, VehiclePhysics, m_vehicle),
    DATA_FIELD(FIELD_FLOAT, VehiclePhysics, m_topSpeed),
    DATA_FIELD(FIELD_FLOAT, VehiclePhysics, m_throttle),
    DATA_FIELD(FIELD_INTEGER, VehiclePhysics, m_speed),
    DATA_FIELD(FIELD_BOOLEAN, VehiclePhysics, m_engineOn),
};

typedescription_t s_fields[] = {
    DATA_FIELD(FIELD_INTEGER, CPropVehicleDriveable, m_nVehicleType),
    DATA_FIELD(FIELD_STRING, CPropVehicleDriveable, m_script),
    DATA_FIELD(FIELD_BOOLEAN, CPropVehicleDriveable, m_locked),
    DATA_FIELD(FIELD_BOOLEAN, CPropVehicleDriveable, m_fadeOnScreen),
    DATA_FIELD(FIELD_FLOAT, CPropVehicleDriveable, m_actionScale),
    DATA_FIELD(FIELD_FLOAT, CPropVehicleDriveable, m_fadeScale),
    DATA_FIELD(FIELD_FLOAT, CPropVehicleDriveable, m_fadeStart),
    DATA_EMBEDDED(CPropVehicleDriveable, m_VehiclePhysics, VehiclePhysics),
};

// Key names differ from member names: "fademindist" fills m_fadeStart. The boolean kind writes a
// single byte and the string kind a whole pointer, so a member's type can't change without its
// kind.
const KeyField s_keys[] = {
    {"vehiclescript", KEY_STRING, offsetof(CPropVehicleDriveable, m_script)},
    {"VehicleLocked", KEY_BOOL, offsetof(CPropVehicleDriveable, m_locked)},
    {"screenspacefade", KEY_BOOL, offsetof(CPropVehicleDriveable, m_fadeOnScreen)},
    {"actionScale", KEY_FLOAT, offsetof(CPropVehicleDriveable, m_actionScale)},
    {"fadescale", KEY_FLOAT, offsetof(CPropVehicleDriveable, m_fadeScale)},
    {"fademindist", KEY_FLOAT, offsetof(CPropVehicleDriveable, m_fadeStart)},
};
} // namespace

datamap_t VehiclePhysics::s_DataMap = DATA_MAP(s_physicsFields, "VehiclePhysics", nullptr);
datamap_t CPropVehicleDriveable::s_DataMap = DATA_MAP(s_fields, "CPropVehicleDriveable", &CBaseEntity::s_DataMap);
const KeyTable CPropVehicleDriveable::s_KeyTable = {s_keys, DATA_FIELD_COUNT(s_keys), &CBaseEntity::s_KeyTable};

CPropVehicleDriveable::CPropVehicleDriveable()
    : m_nVehicleType(0), m_script(nullptr), m_locked(false), m_fadeOnScreen(false),
      m_actionScale(1.0f), m_fadeScale(1.0f), m_fadeStart(-1.0f)
{
    m_pKeyTable = &s_KeyTable;
    m_pDataMap = &s_DataMap;
    // Points back at the vehicle that contains it, so a bytewise copy of a vehicle would still
    // refer to the first one.
    m_VehiclePhysics.m_vehicle = this;
}

CPropVehicleDriveable *ToVehicle(CBaseEntity *entity)
{
    return dynamic_cast<CPropVehicleDriveable *>(entity);
}

datamap_t *CPropVehicleDriveable::GetDataDescMap()
{
    const OwnWork work = NoteCall("GetDataDescMap");
    return &s_DataMap;
}

void CPropVehicleDriveable::Spawn()
{
    const OwnWork work = NoteCall("Spawn");
    m_MoveType = MOVETYPE_VPHYSICS;
    // A solid type chosen before Spawn is kept; only an unset one becomes physics-solid.
    if (m_Collision.m_nSolidType == SOLID_NONE)
        m_Collision.m_nSolidType = SOLID_VPHYSICS;
    m_Collision.SetBounds(Vector(-48, -96, 0), Vector(48, 96, 80));
    // Overwrites the top speed on each Spawn, so a different value has to be written afterwards.
    m_VehiclePhysics.m_topSpeed = kMaxSpeed;
    InitPhysicsObject(kMass);
}

bool CPropVehicleDriveable::CreateVPhysics()
{
    const OwnWork work = NoteCall("CreateVPhysics");
    InitPhysicsObject(kMass);
    return true;
}
