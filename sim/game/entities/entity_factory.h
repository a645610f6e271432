// Creating and removing entities: the game's own factory by class name, and removal.
#pragma once

#include "engine/edict.h"

class CBaseEntity;
class IServerNetworkable;

// The library's export list (CMakeLists.txt) decides which of these plug-ins see.
#if defined(_WIN32)
#define GAME_FUNCTION
#else
#define GAME_FUNCTION __attribute__((visibility("default")))
#endif

// The two functions plug-ins find in the game library by themselves (exported under their
// C++ names on Linux; on Windows, entry code they recognise by its bytes).
//
// A new entity of the class (matched without regard to case; the entity keeps the name as
// given) on a free edict (`forceEdictIndex` -1), or on that edict. Null for an unknown class,
// when the engine has no edict, or when the edict already carries an entity. The entity is
// not spawned yet.
GAME_FUNCTION CBaseEntity *CreateEntityByName(const char *className, int forceEdictIndex);
// Removes the entity the game's way: it hears UpdateOnRemove at once and stays in the game,
// edict and all, until the end of the frame (FreeRemovedEntities). Null, or an entity already
// being removed, is ignored.
GAME_FUNCTION void UTIL_Remove(CBaseEntity *entity);

// What those two do, in the form the Windows entry code calls it.
extern "C" CBaseEntity *CreateEntityOnFreeEdict(const char *className);
extern "C" CBaseEntity *CreateEntityOnEdictIndex(const char *className, int edictIndex);
extern "C" void RemoveNetworkedEntity(IServerNetworkable *network);

// The same on an edict the caller already holds (a client's).
CBaseEntity *CreateEntityOnEdict(const char *className, edict_t *edict);
// Removes the entity from the game at once: UpdateOnRemove unless it heard it already, its
// edict handed back to the engine (which keeps a connected client's), the object destroyed.
void RemoveEntityNow(CBaseEntity *entity);
// The end of the frame: every entity removed during it is freed.
void FreeRemovedEntities();
// A call from outside reached an entity whose removal is pending; `entry` is the call as
// recorded. The game's own UpdateOnRemove during removal is not one.
void NoteCallAfterRemoval(const CBaseEntity *entity, const char *entry);
// How many such calls the library has seen; the latest goes to `latest` (may be null).
int CallsAfterRemoval(char *latest, int size);
// Every entity, as at the end of a level.
void RemoveAllEntities();
