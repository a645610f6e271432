#include "entities/vehicle.h"

#include <stddef.h>

#include "entities/data_desc.h"

namespace
{
typedescription_t s_physicsFields[] = {
    DATA_FIELD(FIELD_CLASSPTR, CVehiclePhysics, m_pOuter),
    DATA_FIELD(FIELD_FLOAT, CVehiclePhysics, m_flMaxSpeed),
    DATA_FIELD(FIELD_FLOAT, CVehiclePhysics, m_flThrottle),
    DATA_FIELD(FIELD_INTEGER, CVehiclePhysics, m_nSpeed),
    DATA_FIELD(FIELD_BOOLEAN, CVehiclePhysics, m_bIsOn),
};

typedescription_t s_fields[] = {
    DATA_FIELD(FIELD_INTEGER, CPropVehicleDriveable, m_nVehicleType),
    DATA_FIELD(FIELD_STRING, CPropVehicleDriveable, m_vehicleScript),
    DATA_FIELD(FIELD_BOOLEAN, CPropVehicleDriveable, m_bLocked),
    DATA_FIELD(FIELD_BOOLEAN, CPropVehicleDriveable, m_bScreenSpaceFade),
    DATA_FIELD(FIELD_FLOAT, CPropVehicleDriveable, m_flActionScale),
    DATA_FIELD(FIELD_FLOAT, CPropVehicleDriveable, m_flFadeScale),
    DATA_FIELD(FIELD_FLOAT, CPropVehicleDriveable, m_fadeMinDist),
    DATA_EMBEDDED(CPropVehicleDriveable, m_VehiclePhysics, CVehiclePhysics),
};

const KeyField s_keys[] = {
    {"vehiclescript", KEY_STRING, offsetof(CPropVehicleDriveable, m_vehicleScript)},
    {"VehicleLocked", KEY_BOOL, offsetof(CPropVehicleDriveable, m_bLocked)},
    {"screenspacefade", KEY_BOOL, offsetof(CPropVehicleDriveable, m_bScreenSpaceFade)},
    {"actionScale", KEY_FLOAT, offsetof(CPropVehicleDriveable, m_flActionScale)},
    {"fadescale", KEY_FLOAT, offsetof(CPropVehicleDriveable, m_flFadeScale)},
    {"fademindist", KEY_FLOAT, offsetof(CPropVehicleDriveable, m_fadeMinDist)},
};
} // namespace

datamap_t CVehiclePhysics::s_DataMap = {s_physicsFields, DATA_FIELD_COUNT(s_physicsFields), "CVehiclePhysics",
                                        nullptr};
datamap_t CPropVehicleDriveable::s_DataMap = {s_fields, DATA_FIELD_COUNT(s_fields), "CPropVehicleDriveable",
                                              &CBaseEntity::s_DataMap};
const KeyTable CPropVehicleDriveable::s_KeyTable = {s_keys, DATA_FIELD_COUNT(s_keys), &CBaseEntity::s_KeyTable};

CPropVehicleDriveable::CPropVehicleDriveable()
    : m_nVehicleType(0), m_vehicleScript(nullptr), m_bLocked(false), m_bScreenSpaceFade(false),
      m_flActionScale(1.0f), m_flFadeScale(1.0f), m_fadeMinDist(-1.0f)
{
    m_pKeyTable = &s_KeyTable;
    m_VehiclePhysics.m_pOuter = this;
}

CPropVehicleDriveable *ToVehicle(CBaseEntity *entity)
{
    return dynamic_cast<CPropVehicleDriveable *>(entity);
}

datamap_t *CPropVehicleDriveable::GetDataDescMap()
{
    NoteCall("GetDataDescMap");
    return &s_DataMap;
}

void CPropVehicleDriveable::Spawn()
{
    NoteCall("Spawn");
    m_MoveType = MOVETYPE_VPHYSICS;
    if (m_Collision.m_nSolidType == SOLID_NONE)
        m_Collision.m_nSolidType = SOLID_VPHYSICS;
    m_Collision.m_vecMins = Vector(-48, -96, 0);
    m_Collision.m_vecMaxs = Vector(48, 96, 80);
    m_VehiclePhysics.m_flMaxSpeed = kMaxSpeed;
    InitPhysicsObject(kMass);
}

bool CPropVehicleDriveable::CreateVPhysics()
{
    NoteCall("CreateVPhysics");
    InitPhysicsObject(kMass);
    return true;
}
