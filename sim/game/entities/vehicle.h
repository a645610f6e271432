// A driveable vehicle ("prop_vehicle_driveable"), with its driving physics as an embedded
// member described by a map of its own.
#pragma once

#include "entities/base_entity.h"

// No virtual methods: its first member is the first thing in it.
class VehiclePhysics
{
public:
    VehiclePhysics() : m_vehicle(nullptr), m_topSpeed(0.0f), m_throttle(0.0f), m_speed(0), m_engineOn(false) {}

    CBaseEntity *m_vehicle; // the vehicle
    float m_topSpeed;
    float m_throttle;
    int m_speed;
    bool m_engineOn;

    static datamap_t s_DataMap;
};

class CPropVehicleDriveable : public CBaseEntity
{
public:
    TABLE_DESTRUCTOR_OVERRIDE(CPropVehicleDriveable) {}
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
    const char *m_script; // pooled
    bool m_locked;
    bool m_fadeOnScreen;
    float m_actionScale;
    float m_fadeScale;
    float m_fadeStart;
    VehiclePhysics m_VehiclePhysics;
};

// Null for an entity that is no vehicle.
CPropVehicleDriveable *ToVehicle(CBaseEntity *entity);
