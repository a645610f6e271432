// A driveable vehicle ("prop_vehicle_driveable"), with its driving physics as an embedded
// member described by a map of its own.
#pragma once

#include "entities/base_entity.h"

enum VehicleType_t
{
    VEHICLE_TYPE_CAR_WHEELS = 1 << 0,
    VEHICLE_TYPE_CAR_RAYCAST = 1 << 1,
    VEHICLE_TYPE_JETSKI_RAYCAST = 1 << 2,
    VEHICLE_TYPE_AIRBOAT_RAYCAST = 1 << 3,
};

// No virtual methods: its first member is the first thing in it.
class CVehiclePhysics
{
public:
    CVehiclePhysics() : m_pOuter(nullptr), m_flMaxSpeed(0.0f), m_flThrottle(0.0f), m_nSpeed(0), m_bIsOn(false) {}

    CBaseEntity *m_pOuter; // the vehicle
    float m_flMaxSpeed;
    float m_flThrottle;
    int m_nSpeed;
    bool m_bIsOn;

    static datamap_t s_DataMap;
};

class CPropVehicleDriveable : public CBaseEntity
{
public:
    static constexpr float kMass = 1500.0f;
    static constexpr float kMaxSpeed = 1000.0f;

    CPropVehicleDriveable();

    datamap_t *GetDataDescMap() override;
    void Spawn() override;
    bool CreateVPhysics() override;

    GAME_FILLERS(VehicleA, 2, 0)                              // 160-179 (159-178)

    static datamap_t s_DataMap;
    static const KeyTable s_KeyTable;

    unsigned int m_nVehicleType;
    const char *m_vehicleScript; // pooled
    bool m_bLocked;
    bool m_bScreenSpaceFade;
    float m_flActionScale;
    float m_flFadeScale;
    float m_fadeMinDist;
    CVehiclePhysics m_VehiclePhysics;
};

// Null for an entity that is no vehicle.
CPropVehicleDriveable *ToVehicle(CBaseEntity *entity);
