// What the simulated engine asks of the simulated game beyond the platform interfaces: the
// console's direct controls (standing in for players' input) and a look at an entity's state
// for `ents` and for tests. Offered by the game library's factory; the plug-in never sees it.
#pragma once

#include "engine/edict.h"
#include "mathlib/vector.h"

#define SIM_GAME_INTERFACE_VERSION "QuorvelSimGame001"

// How many of an entity's latest calls the game keeps, and how long each entry may be.
const int kSimRecordedCalls = 32;
const int kSimCallLength = 96;

// An entity's state as the game keeps it. Fields a class does not have stay zero.
struct SimEntityInfo
{
    char className[64];
    char modelName[128];
    char lastCall[32]; // name of the last method called on the entity or its physics object
    Vector origin;
    QAngle angles;
    Vector velocity;
    Vector eyePosition; // players
    QAngle eyeAngles;   // players
    float gravity;      // gravity factor, 1 by default
    int collisionGroup;
    int moveType;
    int moveCollide;
    int solidType;
    int solidFlags;
    int health;
    unsigned int vehicleType;
    unsigned long physicsAttacker; // raw handle value
    float lastPhysicsInfluenceTime;
    unsigned long refHandle; // the entity's own handle value
    bool hasPhysics;         // the rest of this block is valid only then
    bool physicsGravity;
    bool physicsDrag;
    bool physicsMotion;
    float physicsMass;
    // The latest of what was done to the entity from outside, oldest first: virtual calls, each
    // its method's name and what it was asked ("SetModel models/a.mdl", "KeyValue rendermode=0",
    // "Teleport origin=(1 2 3) angles=- velocity=-", "-": a null argument); its physics object's
    // switches ("EnableGravity 0", "SetMass 40"); and its described fields written directly
    // ("write m_flGravity=1").
    char calls[kSimRecordedCalls][kSimCallLength];
    int callCount;
    unsigned callTotal;  // entries recorded over the entity's life, so a watcher can tell new ones
    bool removalPending; // removed, to be freed at the end of the frame
    bool hasEdict;
    int npcState; // scripted creatures
};

class ISimGame
{
public:
    // Moves a player and turns its view; false when the edict holds no player.
    virtual bool PlacePlayer(edict_t *player, const Vector &origin, const QAngle &eyeAngles) = 0;
    // Moves a player to another team; false when the edict holds no player.
    virtual bool SetTeam(edict_t *player, int team) = 0;
    // The game creates the named event and fires it through the engine's event manager.
    virtual void FireGameEvent(const char *name) = 0;
    // Whether the game fires "round_start" at the first frame of every map (the default).
    virtual void SetRoundStartAtFirstFrame(bool enabled) = 0;
    // From now on the game registers no user message of that name, at any id, as a game
    // built without it would.
    virtual void WithdrawUserMessage(const char *name) = 0;
    // The entity string the running level was built from, as the game received it.
    virtual const char *LevelEntities() = 0;
    // False when the edict carries no entity.
    virtual bool DescribeEntity(edict_t *edict, SimEntityInfo *info) = 0;
    // The same for an entity given by its address, with an edict or without one; false when
    // the game holds no such entity.
    virtual bool DescribeEntityAt(const void *entity, SimEntityInfo *info) = 0;
    // How many calls from outside reached an entity after its removal (UTIL_Remove), over the
    // library's life; the latest of them goes to `latest` ("Teleport ... on #70 prop_physics").
    // A correct caller never makes one: a removed entity is gone as far as it may know.
    virtual int CallsAfterRemoval(char *latest, int size) = 0;

protected:
    ~ISimGame() {}
};
