// The resolver: finds, once per load, the two functions of the game's server library that no
// engine interface offers, and keeps them in sig_CreateEntityByName and sig_RemoveEntity.
// Linux looks them up by symbol in server_i486.so; Windows finds server.dll among the
// process's modules and scans its image for the bytes their entry code begins with.
// Threading: main thread only; Init runs inside Load before any hook or command can.
#pragma once

#include <stdint.h>

#include "gameaccess/entity_classes.h"
#include "mathlib/vector.h"

// The game's own free functions; null until found, and for good when not found.
typedef CBaseEntity *(*CreateEntityByNameFn)(const char *className, int forceEdictIndex);
typedef void (*RemoveEntityFn)(CBaseEntity *entity);
extern CreateEntityByNameFn sig_CreateEntityByName;
extern RemoveEntityFn sig_RemoveEntity;

// No constructor: Init sets the fields before anything reads them.
class CSigSym
{
public:
    // Finds the library or module and, when found, resolves both functions. Every failure is
    // reported on the server console and survived; nothing is tried again later.
    void Init();
    // Resolves both functions, storing each address or null and reporting the missing ones
    // in table order. Windows looks for both patterns in one pass over the image.
    void SigSym();

    // The prop factory (spawn/prop_factory.cpp): entities made and removed through the game's
    // functions, so without them nothing is created or removed.
    CBaseEntity *CreateEntityByName(const char *className, int forceEdictIndex); // -1: any free edict
    void Remove(CBaseEntity *entity);
    // A movable physics prop of the class: model, position, physics properties and render
    // keys set, never spawned or activated. Null angles or velocity leave the entity's own.
    CBaseEntity *SpawnPhysicsProp(const char *model, Vector *origin, QAngle *angles, Vector *velocity, bool debris,
                                  const char *className);
#if QUORVEL_LINUX_ONLY
    // Offered by the Linux deliverable only (spawn/linux_only_prop_factory.cpp): a
    // "monster_generic" with the model, solid by its physics, in its scripted state.
    CBaseEntity *SpawnMonster(const char *model, Vector *origin);
#endif

#if defined(_WIN32)
    // The lowest address in the module's image where the pattern (length from the mask, "?"
    // any byte) begins, or null, reported by its display name. One pattern on its own;
    // SigSym looks for both of its patterns in one pass instead.
    void *Find(const char *name, const char *pattern, const char *mask);

    unsigned char *moduleBase; // the server module's image, or null
    uint32_t moduleSize;
#else
    // The symbol's address in the server library, or null, reported by its display name.
    void *Find(const char *name, const char *symbol);

    void *libraryHandle; // from dlopen; closed again once the functions are resolved
#endif

private:
    // The address, after reporting on the console by the display name when it is null.
    static void *Reported(const char *name, void *address);
};
