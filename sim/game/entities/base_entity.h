// The base of every entity the game creates. Its virtual table is what plug-ins reach by slot
// number, so the declaration order below *is* the layout: the numbers in the comments are the
// slots of the Linux build, with the Windows build's in brackets where they differ. The real
// game's Windows compiler gives the destructor one slot where GCC gives two (as here, through
// table_destructor.h), so every Windows slot is one lower; it also lays the KeyValue overloads
// out in reverse.
//
// Call record: every virtual method after the engine-facing accessors notes its own name when
// called, with the arguments that say what it was asked to do, and the entity keeps its latest
// calls in order. The game's own work inside a method goes through non-virtual helpers, so the
// record holds only the methods called from outside. The accessors are not recorded: the
// engine and plug-ins read them all the time, and they are not the entity's behaviour. The
// record also holds what was done to the entity by other ways: the switches of its physics
// object ("EnableMotion 0") and the fields written through its data description map
// ("write m_flGravity=1", field_watch.h).
#pragma once

#include <vector>

#include "common/sim_game.h"
#include "engine/edict.h"
#include "engine/iserverentity.h"
#include "entities/collision_property.h"
#include "entities/field_watch.h"
#include "entities/key_fields.h"
#include "entities/network_property.h"
#include "entities/virtual_fillers.h"
#include "game/datamap.h"
#include "mathlib/vector.h"

class CPhysicsObject;

// Where the targeted game build keeps an entity's network property (its removal function
// reaches it by this offset) and, inside that, the edict pointer. Plug-ins rely on both.
#if defined(_WIN32)
#define ENTITY_NETWORK_OFFSET 328
#define ENTITY_EDICT_OFFSET 340
#else
#define ENTITY_NETWORK_OFFSET 348
#define ENTITY_EDICT_OFFSET 360
#endif

// How an entity moves when no physics object moves it. 6 is the value plug-ins store for a
// body driven by its physics object; the others are this game's own.
enum MoveType_t
{
    MOVETYPE_NONE = 0,     // stays put
    MOVETYPE_GROUNDED = 1, // moves by its velocity and falls (players)
    MOVETYPE_VPHYSICS = 6, // only its physics object moves it
};

// The entity's own state flags (m_iEFlags), as the real game numbers them.
enum
{
    EFL_KILLME = 1 << 0, // removed: freed at the end of the frame
};

// The latest calls made on an entity, oldest first once read out.
struct CallRecord
{
    static const int kCapacity = kSimRecordedCalls;
    static const int kLength = kSimCallLength; // a longer entry is cut

    void Add(const char *entry);
    // The i-th entry of the `Count()` kept, oldest first.
    const char *Entry(int i) const;
    int Count() const { return total < kCapacity ? static_cast<int>(total) : kCapacity; }

    char entries[kCapacity][kLength];
    unsigned total; // calls recorded over the entity's life
};

struct Rgba
{
    unsigned char r, g, b, a;
};

class CBaseEntity : public IServerEntity
{
public:
    CBaseEntity();
    TABLE_DESTRUCTOR_OVERRIDE(CBaseEntity); // 0, 1 (0)

    void SetRefEHandle(const CBaseHandle &handle) override;  // 2 (1)
    const CBaseHandle &GetRefEHandle() const override;       // 3 (2)
    ICollideable *GetCollideable() override;                  // 4 (3)
    IServerNetworkable *GetNetworkable() override;            // 5 (4)
    CBaseEntity *GetBaseEntity() override;                    // 6 (5)

    int GetModelIndex() const override;                       // 7 (6)
#if defined(_WIN32)
    string_t *GetModelName(string_t *result) const override;  // (7)
#else
    string_t GetModelName() const override;                   // 8
#endif
    void SetModelIndex(int index) override;                   // 9 (8)
    GAME_FILLERS(EntityA, 0, 4)                               // 10-13 (9-12)
    virtual datamap_t *GetDataDescMap();                      // 14 (13)
    GAME_FILLERS(EntityB, 0, 9)                               // 15-23 (14-22)
    virtual void Spawn();                                     // 24 (23)
    virtual void Precache();                                  // 25 (24)
    virtual void SetModel(const char *modelName);             // 26 (25)
    GAME_FILLERS(EntityC, 0, 3)                               // 27-29 (26-28)
#if defined(_WIN32)
    virtual bool KeyValue(const char *key, const Vector &value); // (29)
    virtual bool KeyValue(const char *key, float value);         // (30)
    virtual bool KeyValue(const char *key, const char *value);   // (31)
#else
    virtual bool KeyValue(const char *key, const char *value);   // 30
    virtual bool KeyValue(const char *key, float value);         // 31
    virtual bool KeyValue(const char *key, const Vector &value); // 32
#endif
    virtual void Activate();                                  // 33 (32)
    GAME_FILLERS(EntityD, 6, 5)                               // 34-98 (33-97)
    // Each non-null argument replaces that property; the velocity also goes to the physics object.
    virtual void Teleport(const Vector *origin, const QAngle *angles, const Vector *velocity); // 99 (98)
    GAME_FILLERS(EntityE, 1, 8)                               // 100-117 (99-116)
#if defined(_WIN32)
    // Microsoft's compiler, which builds the real Windows game, takes the result's address as
    // the first stack argument and returns it; so does this declaration, under GCC.
    virtual Vector *EyePosition(Vector *result);              // (117)
#else
    virtual Vector EyePosition();                             // 118
#endif
    virtual const QAngle &EyeAngles();                        // 119 (118)
    GAME_FILLERS(EntityF, 2, 0)                               // 120-139 (119-138)
    virtual bool CreateVPhysics();                            // 140 (139)
    // Called by the game just before the entity is removed.
    virtual void UpdateOnRemove();                            // 141 (140)
    GAME_FILLERS(EntityG, 1, 8)                               // 142-159 (141-158)

    // Non-virtual helpers for the game's own work.
    // A call from outside begins: what was written into the entity since the game last looked
    // is recorded, then the call; `detail` (may be null) says with what, as in "KeyValue
    // model=x.mdl". The game's work for the call lasts as long as the result.
    OwnWork NoteCall(const char *name, const char *detail = nullptr);
    void RecordCall(const char *name, const char *detail);
    void RecordWrite(const char *entry);
    // The physics object, created on the first call.
    CPhysicsObject *InitPhysicsObject(float mass);
    // The velocity the entity moves with: its physics object's when it has one.
    Vector CurrentVelocity() const;
    Vector ComputeEyePosition() const;
    // Every move of the origin goes through here, so that the engine's traces see it.
    void SetAbsOrigin(const Vector &origin);
    int EntityIndex() const;
    // UTIL_Remove was called; the entity is freed at the end of the frame.
    bool IsMarkedForDeletion() const { return (m_iEFlags & EFL_KILLME) != 0; }
    // The text form of a value, through the class's key table; false for an unknown key or a
    // value that does not read as its kind.
    bool ApplyKeyValue(const char *key, const char *value);
    // Why KeyValue would refuse `value` for a key of the class, or null (key_fields.h).
    const char *KeyValueFault(const char *key, const char *value) const;

    static datamap_t s_DataMap;
    static const KeyTable s_KeyTable;

    // Members, in the order the game lays them out. The data description map names most of
    // them; plug-ins find them there.
    CBaseHandle m_handle;
    const char *m_entityClass; // pooled
    const char *m_targetName;  // pooled target name, or null
    const char *m_ModelName;   // pooled, or null
    Vector m_origin;
    QAngle m_angles;
    Vector m_velocity;
    Vector m_eyeOffset;
    float m_flGravity; // gravity factor for entities moved without a physics object
    int m_iHealth;
    int m_maxHealth;
    int m_team;
    int m_CollisionGroup;
    int m_spawnOptions;
    int m_stateFlags;
    unsigned char m_MoveType;
    unsigned char m_MoveCollide;
    unsigned char m_renderMode;
    unsigned char m_renderEffect;
    Rgba m_tint;
    CPhysicsObject *m_pPhysicsObject; // owned
    CBaseHandle m_ownerHandle;
    const KeyTable *m_pKeyTable; // the most derived class's keys
    CollisionProperty m_Collision;
    // State of the real game's entity that this one does not model. The two builds of the
    // game keep different amounts of it ahead of the network property, which is why the edict
    // pointer sits at a different offset in each.
#if defined(_WIN32)
    unsigned char m_unmodelled[168];
#else
    unsigned char m_unmodelled[188];
#endif
    NetworkProperty m_network;
    char m_lastCall[32]; // name of the latest recorded call
    CallRecord m_calls;
    int m_iEFlags; // EFL_...
    // The most derived class's data description map, and its fields' values as the game last
    // left them (field_watch.h); empty until the game first looks.
    const datamap_t *m_pDataMap;
    std::vector<unsigned char> m_settledFields;
    int m_workDepth; // OwnWork scopes open on the entity
};
