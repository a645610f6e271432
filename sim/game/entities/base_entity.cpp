/*
 * Carries out what entities have in common: recorded virtual methods, key values, movement and the
 * tables that describe their fields. A recorded method prepares any detail text, opens an OwnWork
 * scope through NoteCall, and then works through non-virtual helpers, which add no calls of their
 * own to the record. Text keys go through ApplyKeyValue and the entity's key table. Changes of
 * origin end in an update of the collision property's partition entry. Once a physics object
 * exists, its velocity takes precedence over m_velocity.
 */
#include "entities/base_entity.h"

#include <stddef.h>
#include <string.h>

#include "common/not_offered.h"
#include "engine_interfaces.h"
#include "entities/data_desc.h"
#include "entities/entity_factory.h"
#include "entities/model_bounds.h"
#include "entities/physics_object.h"
#include "string_pool.h"
#include "tier1/strtools.h"

// Plug-ins read these without the game's headers.
static_assert(offsetof(CBaseEntity, m_network) == ENTITY_NETWORK_OFFSET,
              "the network property must sit where the game build keeps it");
// On both platforms the edict pointer lies 12 bytes into the network property (360 - 348 and 340 -
// 328). A member added ahead of m_network must be paid for by shortening m_unmodelled: four more
// bytes turn 188 into 184.
static_assert(offsetof(CBaseEntity, m_network.m_edict) == ENTITY_EDICT_OFFSET,
              "the edict pointer must sit where the game build keeps it");

namespace
{
// The field type has to fit the member's real width: the unsigned char members are FIELD_CHARACTER
// although they hold enum-like numbers, and the int members are FIELD_INTEGER.
typedescription_t s_fields[] = {
    DATA_FIELD(FIELD_STRING, CBaseEntity, m_entityClass),
    DATA_FIELD(FIELD_STRING, CBaseEntity, m_targetName),
    DATA_FIELD(FIELD_MODELNAME, CBaseEntity, m_ModelName),
    DATA_FIELD(FIELD_VECTOR, CBaseEntity, m_origin),
    DATA_FIELD(FIELD_VECTOR, CBaseEntity, m_angles),
    DATA_FIELD(FIELD_VECTOR, CBaseEntity, m_velocity),
    DATA_FIELD(FIELD_VECTOR, CBaseEntity, m_eyeOffset),
    DATA_FIELD(FIELD_FLOAT, CBaseEntity, m_flGravity),
    DATA_FIELD(FIELD_INTEGER, CBaseEntity, m_iHealth),
    DATA_FIELD(FIELD_INTEGER, CBaseEntity, m_maxHealth),
    DATA_FIELD(FIELD_INTEGER, CBaseEntity, m_team),
    DATA_FIELD(FIELD_INTEGER, CBaseEntity, m_CollisionGroup),
    DATA_FIELD(FIELD_INTEGER, CBaseEntity, m_spawnOptions),
    DATA_FIELD(FIELD_INTEGER, CBaseEntity, m_stateFlags),
    DATA_FIELD(FIELD_CHARACTER, CBaseEntity, m_MoveType),
    DATA_FIELD(FIELD_CHARACTER, CBaseEntity, m_MoveCollide),
    DATA_FIELD(FIELD_CHARACTER, CBaseEntity, m_renderMode),
    DATA_FIELD(FIELD_CHARACTER, CBaseEntity, m_renderEffect),
    DATA_FIELD(FIELD_COLOR32, CBaseEntity, m_tint),
    DATA_FIELD(FIELD_CUSTOM, CBaseEntity, m_pPhysicsObject), // saved by the physics library's own operations
    DATA_FIELD(FIELD_EHANDLE, CBaseEntity, m_ownerHandle),
    DATA_EMBEDDED(CBaseEntity, m_Collision, CollisionProperty),
    DATA_FIELD(FIELD_INTEGER, CBaseEntity, m_iEFlags),
};

// The table is untyped, so the kind must fit the member found at the offset. Keys may reach inside
// a member: "renderamt" names the alpha byte of the m_tint that "rendercolor" names as a whole,
// and "solid" lies in the embedded collision property.
const KeyField s_keys[] = {
    {"targetname", KEY_STRING, offsetof(CBaseEntity, m_targetName)},
    {"model", KEY_STRING, offsetof(CBaseEntity, m_ModelName)},
    {"origin", KEY_VECTOR, offsetof(CBaseEntity, m_origin)},
    {"angles", KEY_VECTOR, offsetof(CBaseEntity, m_angles)},
    {"rendercolor", KEY_COLOR, offsetof(CBaseEntity, m_tint)},
    {"renderamt", KEY_BYTE, offsetof(CBaseEntity, m_tint.a)},
    {"rendermode", KEY_BYTE, offsetof(CBaseEntity, m_renderMode)},
    {"renderfx", KEY_BYTE, offsetof(CBaseEntity, m_renderEffect)},
    {"solid", KEY_BYTE, offsetof(CBaseEntity, m_Collision.m_nSolidType)},
    {"spawnflags", KEY_INT, offsetof(CBaseEntity, m_spawnOptions)},
    {"health", KEY_INT, offsetof(CBaseEntity, m_iHealth)},
    {"gravity", KEY_FLOAT, offsetof(CBaseEntity, m_flGravity)},
};
} // namespace

// The null means there is no base class map to continue into.
datamap_t CBaseEntity::s_DataMap = DATA_MAP(s_fields, "CBaseEntity", nullptr);
const KeyTable CBaseEntity::s_KeyTable = {s_keys, DATA_FIELD_COUNT(s_keys), nullptr};

// The key table and data map start as this class's own; a derived class with its own tables has to
// repoint m_pKeyTable and m_pDataMap. m_Collision and m_network receive the entity while it is
// still being built, before m_iEFlags and other later members are set, so their constructors must
// not read those.
CBaseEntity::CBaseEntity()
    : m_entityClass(nullptr), m_targetName(nullptr), m_ModelName(nullptr), m_flGravity(1.0f), m_iHealth(0),
      m_maxHealth(0), m_team(0), m_CollisionGroup(0), m_spawnOptions(0), m_stateFlags(0), m_MoveType(MOVETYPE_NONE),
      m_MoveCollide(0), m_renderMode(0), m_renderEffect(0), m_tint{255, 255, 255, 255}, m_pPhysicsObject(nullptr),
      m_pKeyTable(&s_KeyTable), m_Collision(this), m_unmodelled(), m_network(this), m_lastCall(), m_calls(), m_iEFlags(0),
      m_pDataMap(&s_DataMap), m_workDepth(0)
{
}

// Deleting null does nothing, so an entity that never made a physics object needs no check.
CBaseEntity::~CBaseEntity()
{
    delete m_pPhysicsObject;
}

void CBaseEntity::SetRefEHandle(const CBaseHandle &handle)
{
    m_handle = handle;
}

const CBaseHandle &CBaseEntity::GetRefEHandle() const
{
    return m_handle;
}

ICollideable *CBaseEntity::GetCollideable()
{
    return &m_Collision;
}

IServerNetworkable *CBaseEntity::GetNetworkable()
{
    return &m_network;
}

CBaseEntity *CBaseEntity::GetBaseEntity()
{
    return this;
}

int CBaseEntity::GetModelIndex() const
{
    SIM_NOT_OFFERED();
}

#if defined(_WIN32)
string_t *CBaseEntity::GetModelName(string_t *) const
{
    SIM_NOT_OFFERED();
}
#else
string_t CBaseEntity::GetModelName() const
{
    SIM_NOT_OFFERED();
}
#endif

void CBaseEntity::SetModelIndex(int)
{
    SIM_NOT_OFFERED();
}

datamap_t *CBaseEntity::GetDataDescMap()
{
    // The scope needs a name: a discarded result would be destroyed at once, ending the game's
    // work before the body ran.
    const OwnWork work = NoteCall("GetDataDescMap");
    return &s_DataMap;
}

void CBaseEntity::Spawn()
{
    const OwnWork work = NoteCall("Spawn");
}

void CBaseEntity::Precache()
{
    const OwnWork work = NoteCall("Precache");
}

void CBaseEntity::SetModel(const char *modelName)
{
    const OwnWork work = NoteCall("SetModel", modelName);
    m_ModelName = PoolString(modelName);
    // As the real game's model setter does: the entity takes its model's box, so that an
    // entity made without Spawn is met by traces as one that spawned.
    Vector mins, maxs;
    // Reads the name just stored, so the assignment has to come first.
    ModelBounds(m_ModelName, mins, maxs);
    m_Collision.SetBounds(mins, maxs);
}

bool CBaseEntity::KeyValue(const char *key, const char *value)
{
    char detail[CallRecord::kLength];
    V_snprintf(detail, sizeof(detail), "%s=%s", key ? key : "(null)", value ? value : "(null)");
    const OwnWork work = NoteCall("KeyValue", detail);
    return ApplyKeyValue(key, value);
}

bool CBaseEntity::KeyValue(const char *key, float value)
{
    const OwnWork work = NoteCall("KeyValue(float)");
    char text[64];
    // Turned into text so that the key table has one path for all value types: 1.5 becomes
    // "1.500000". Calling ApplyKeyValue rather than the text overload keeps a second call out of
    // the record.
    V_snprintf(text, sizeof(text), "%f", value);
    return ApplyKeyValue(key, text);
}

bool CBaseEntity::KeyValue(const char *key, const Vector &value)
{
    const OwnWork work = NoteCall("KeyValue(Vector)");
    char text[128];
    // The three parts are separated by spaces: (1, 2, 3) becomes "1.000000 2.000000 3.000000".
    V_snprintf(text, sizeof(text), "%f %f %f", value.x, value.y, value.z);
    return ApplyKeyValue(key, text);
}

void CBaseEntity::Activate()
{
    const OwnWork work = NoteCall("Activate");
}

namespace
{
// "-" for a null argument, which leaves the property as it is.
void DescribeTriple(char *out, int size, const char *name, const float *xyz)
{
    if (xyz)
        V_snprintf(out, size, "%s=(%g %g %g)", name, xyz[0], xyz[1], xyz[2]);
    else
        V_snprintf(out, size, "%s=-", name);
}
} // namespace

void CBaseEntity::Teleport(const Vector *origin, const QAngle *angles, const Vector *velocity)
{
    // Each part is cut at 31 characters. Moving only the origin to (1, 2, 3) gives "origin=(1 2 3)
    // angles=- velocity=-".
    char parts[3][32];
    DescribeTriple(parts[0], sizeof(parts[0]), "origin", origin ? &origin->x : nullptr);
    DescribeTriple(parts[1], sizeof(parts[1]), "angles", angles ? &angles->x : nullptr);
    DescribeTriple(parts[2], sizeof(parts[2]), "velocity", velocity ? &velocity->x : nullptr);
    char detail[CallRecord::kLength];
    V_snprintf(detail, sizeof(detail), "%s %s %s", parts[0], parts[1], parts[2]);
    const OwnWork work = NoteCall("Teleport", detail);
    if (origin)
        SetAbsOrigin(*origin);
    if (angles)
        m_angles = *angles;
    if (velocity)
    {
        if (m_pPhysicsObject)
            m_pPhysicsObject->SetLinearVelocity(*velocity);
        // Read back from the physics object, so that the member matches what the object kept
        // rather than what was asked for.
        m_velocity = m_pPhysicsObject ? m_pPhysicsObject->m_velocity : *velocity;
    }
}

#if defined(_WIN32)
Vector *CBaseEntity::EyePosition(Vector *result)
{
    const OwnWork work = NoteCall("EyePosition");
    *result = ComputeEyePosition();
    return result;
}
#else
Vector CBaseEntity::EyePosition()
{
    const OwnWork work = NoteCall("EyePosition");
    return ComputeEyePosition();
}
#endif

const QAngle &CBaseEntity::EyeAngles()
{
    const OwnWork work = NoteCall("EyeAngles");
    // A reference to the member itself: it shows later turns and must not outlive the entity.
    return m_angles;
}

bool CBaseEntity::CreateVPhysics()
{
    const OwnWork work = NoteCall("CreateVPhysics");
    return false; // no physics model for a plain entity
}

void CBaseEntity::UpdateOnRemove()
{
    const OwnWork work = NoteCall("UpdateOnRemove");
}

OwnWork CBaseEntity::NoteCall(const char *name, const char *detail)
{
    return OwnWork(this, name, detail);
}

// Keeps the bare name in m_lastCall, cut to 31 characters, and the name with its detail in the
// ring of calls: "SetModel" and "x.mdl" give "SetModel x.mdl". With a null detail the entry is the
// name alone.
void CBaseEntity::RecordCall(const char *name, const char *detail)
{
    V_strncpy(m_lastCall, name, sizeof(m_lastCall));
    char entry[CallRecord::kLength];
    if (detail)
        V_snprintf(entry, sizeof(entry), "%s %s", name, detail);
    else
        V_strncpy(entry, name, sizeof(entry));
    m_calls.Add(entry);
    // The removal's own UpdateOnRemove follows the flag; and the data map is how anyone finds
    // the flag, on an entity that lives until the frame ends.
    if (IsMarkedForDeletion() && strcmp(name, "UpdateOnRemove") != 0 && strcmp(name, "GetDataDescMap") != 0)
        NoteCallAfterRemoval(this, entry);
}

// A write is not a call, so m_lastCall keeps its value. Unlike in RecordCall, no entry is exempt
// once the entity is marked for deletion.
void CBaseEntity::RecordWrite(const char *entry)
{
    m_calls.Add(entry);
    if (IsMarkedForDeletion())
        NoteCallAfterRemoval(this, entry);
}

void CallRecord::Add(const char *entry)
{
    // A ring: when it is full, the next entry replaces the oldest.
    V_strncpy(entries[total % kCapacity], entry, kLength);
    ++total;
}

const char *CallRecord::Entry(int i) const
{
    // Once the ring has wrapped, the oldest entry sits where the next would go. With a capacity of
    // 4 and a total of 6, first is 2, and slots 2, 3, 0, 1 hold calls three to six. The index must
    // be from 0 to Count() - 1; a larger one wraps round to an entry already read.
    const int first = total < kCapacity ? 0 : total % kCapacity;
    return entries[(first + i) % kCapacity];
}

// The mass counts only on the creating call; later calls return the existing object unchanged. The
// new object takes over m_velocity, so a moving entity keeps its speed.
CPhysicsObject *CBaseEntity::InitPhysicsObject(float mass)
{
    if (!m_pPhysicsObject)
    {
        m_pPhysicsObject = new CPhysicsObject(this, mass);
        m_pPhysicsObject->SetLinearVelocity(m_velocity);
    }
    return m_pPhysicsObject;
}

Vector CBaseEntity::CurrentVelocity() const
{
    return m_pPhysicsObject ? m_pPhysicsObject->m_velocity : m_velocity;
}

// The offset is not rotated by m_angles, so turning the entity leaves its eyes in place.
Vector CBaseEntity::ComputeEyePosition() const
{
    return m_origin + m_eyeOffset;
}

void CBaseEntity::SetAbsOrigin(const Vector &origin)
{
    // Bodies at rest are put where they are every frame; the engine need not hear of that.
    if (origin == m_origin)
        return;
    // UpdatePartition is given no position, so the new origin has to be stored before it is
    // called.
    m_origin = origin;
    m_Collision.UpdatePartition();
}

// Gives -1 for an entity without an edict, and also while the engine is not connected.
int CBaseEntity::EntityIndex() const
{
    return m_network.m_edict && g_engine ? g_engine->IndexOfEdict(m_network.m_edict) : -1;
}

bool CBaseEntity::ApplyKeyValue(const char *key, const char *value)
{
    // A key may set the origin.
    const bool applied = ApplyKeyField(this, m_pKeyTable, key, value);
    // The key table writes m_origin by its offset and so bypasses SetAbsOrigin; the update is made
    // here, whatever the key was and whether or not it was applied.
    m_Collision.UpdatePartition();
    return applied;
}

// Consults the same table as ApplyKeyValue, but changes nothing and records no call.
const char *CBaseEntity::KeyValueFault(const char *key, const char *value) const
{
    return KeyFieldFault(m_pKeyTable, key, value);
}
