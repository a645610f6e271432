// Who spawned what: the entities grab_spawn and grab_testspawn made, each with its player, for
// the per-player limit and for taking a leaving player's entities with him. Kept whatever the
// options say, so that a configuration read mid-map finds the count already right.
// Threading: main thread only.
#pragma once

struct edict_t;
class CBaseEntity;

// `owner` has just spawned `entity`. Nothing is recorded for no entity or one without an edict.
void RecordSpawn(edict_t *owner, CBaseEntity *entity);

// How many of the entities `owner` spawned are still in the map (an entity the game is
// removing no longer counts).
int SpawnsInMap(edict_t *owner);

// `owner` is leaving, and the entities he spawned that are still in the map go with him,
// through the game's removal function; a player other than him who holds one is let go first,
// and told. Without the removal function they stay, and the server console says so.
void RemoveSpawnsOf(edict_t *owner);

// Level shutdown: the next level's entities are nobody's spawns.
void ForgetAllSpawns();
