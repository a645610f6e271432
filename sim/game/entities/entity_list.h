// The game's live entities, by edict index, and the tie between an entity and its edict.
#pragma once

#include "engine/edict.h"

class CBaseEntity;

// Null when the index holds no entity of the game's (or is out of range).
CBaseEntity *EntityAt(int index);
CBaseEntity *EntityOfEdict(edict_t *edict);
// The entity a handle names, or null when that edict now holds another (or none). Index 0
// is no entity here: a handle field of 0 means "none".
CBaseEntity *EntityFromHandle(const CBaseHandle &handle);

// Entities that live on the server only, without an edict: the engine never hears of them.
// At most kMaxServerOnlyEntities at a time; Add is false when that many live already.
const int kMaxServerOnlyEntities = 256;
bool AddServerOnlyEntity(CBaseEntity *entity);
void ForgetServerOnlyEntity(CBaseEntity *entity);
// Null past the last one.
CBaseEntity *ServerOnlyEntityAt(int position);
// Whether the address is one of the game's live entities, with an edict or without.
bool IsLiveEntity(const void *address);

// Gives the entity the edict: the edict's networkable and server-unknown parts, the entity's
// edict pointer and its reference handle (edict index and that index's serial number, which
// changes whenever an entity leaves the edict); and files it in the engine's spatial
// partition, which it leaves with the edict.
void AttachEntity(CBaseEntity *entity, edict_t *edict, int index);
// Undoes AttachEntity; the edict itself stays as it is. Returns the edict, or null.
edict_t *DetachEntity(CBaseEntity *entity);
