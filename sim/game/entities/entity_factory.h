// Creating and removing entities: the game's own factory by class name, and removal.
#pragma once

#include "engine/edict.h"

class CBaseEntity;

// A new entity of the class (matched without regard to case; the entity keeps the name as
// given) on a free edict (`forceEdictIndex` -1), or on that edict. Null for an unknown class,
// when the engine has no edict, or when the edict already carries an entity. The entity is
// not spawned yet.
CBaseEntity *CreateEntityByName(const char *className, int forceEdictIndex);
// The same on an edict the caller already holds (a client's).
CBaseEntity *CreateEntityOnEdict(const char *className, edict_t *edict);
// Removes the entity from the game at once: UpdateOnRemove, its edict handed back to the
// engine (which keeps a connected client's), the object destroyed. Null is ignored.
void UTIL_Remove(CBaseEntity *entity);
// Every entity, as at the end of a level.
void RemoveAllEntities();
