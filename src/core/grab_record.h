// Every player's grab: one record per client index, in `props`. Entry 0 is never used, and
// nothing beyond entry 64 exists: a server with more clients gives the others no grab.
// Declared here, below the plug-in object's declaration, for grab/ (which defines and owns the
// records) and spawn/ (whose grab_delete, and the removal of a leaver's props, read them) alike.
//
// Who writes which field (nothing else may):
//   grabbing     StartGrab (true, its last step); StopGrab (false); level shutdown (false);
//                each through SetGrabbing, which keeps the set of Holding records and
//                earliestNextUpdate
//   shoot        grab_shoot, -physcannon (true); StartGrab (false)
//   alignAngles  grab_toggle 1 (true); StopGrab of a grabbing record (false); level shutdown (false)
//   nextUpdate   StartGrab (curtime); every completed frame update (curtime + 0.05)
//   target       StartGrab (when it accepts a grab, with targetHandle); level shutdown (null)
//   offset       StartGrab
//   distance     StartGrab (eyes to the grabbed point); grab_forward (+32); grab_reverse (-32);
//                +physcannon (192); each thrown update (+512)
// and a player's arrival makes his record fresh again, once it is Idle (MakeFresh).
// Records are not cleared when a player leaves; a player's arrival ends what the previous
// occupant of the client index left behind (ReleaseGrabsAtArrival).
// Threading: main thread only.
#pragma once

#include <stdint.h>

#include "engine/basehandle.h"
#include "mathlib/vector.h"

struct edict_t;

#define GRAB_RECORD_COUNT 65 // client indices 0 to 64

struct GrabInfo
{
    bool grabbing;    // Holding; false: Idle
    bool shoot;       // throw at the next update of a grabbing record
    bool alignAngles; // pull the entity's origin to the hold point and turn it with the view
    float nextUpdate; // server time after which the record is next updated
    edict_t *target;  // what is held; after a release, what was last grabbed. Not owned
    // The handle the target's entity had when it was grabbed. An edict outlives its entity and
    // is handed to the next one, whose handle carries another serial number.
    CBaseHandle targetHandle;
    Vector offset;    // grabbed point minus the entity's origin, in world axes
    int distance;     // world units from the eyes to the hold point; may be zero or negative
};

extern GrabInfo props[GRAB_RECORD_COUNT];

// The record of a client index; null for index 0 and for indices past the table.
GrabInfo *GrabRecordOf(int clientIndex);

// The record as the library's load gives it: Idle, nothing recorded, nothing requested, and
// an offset that no grab can use before StartGrab has written it. Only for a record that is
// Idle already: it does not leave the set of Holding records.
void MakeFresh(GrabInfo &record);

// A client has just been put in at `clientIndex`, whose edict may have been another player's
// a moment ago: a grab that player left in the record is let go (the entity's gravity back,
// nobody told) and the record made fresh, so that nothing he asked for (an alignment, a throw,
// a hold distance, a last target) passes to the newcomer; and every grab of that player is
// ended for its holder (who is told) without touching the newcomer, whatever the client
// index, a record of its own or none. The frame update would notice neither before its holder's next due
// update, and until then the newcomer would be steered, or steer, in the other's place.
void ReleaseGrabsAtArrival(int clientIndex);

// `edict` while it still carries the entity whose handle is `handle` and the game is not
// removing that entity; else null. An edict outlives its entity and is handed to the next one,
// whose handle carries another serial number.
edict_t *EdictOfLiveEntity(edict_t *edict, const CBaseHandle &handle);

// The record's target while it still carries the entity its grab took; null when there is
// none, when that entity is gone, or when another entity has taken its edict since. Whatever
// acts on a record's target takes it from here.
edict_t *GrabbedEdict(const GrabInfo &record);

// A record to Holding (true) or Idle, and into or out of the set of Holding records. A record
// made Holding has its nextUpdate written already.
void SetGrabbing(GrabInfo &record, bool grabbing);
// The Holding records, one bit per client index: bit i - 1 for index i. The frame update
// visits these alone, so an idle frame costs the same however many records there are.
uint64_t HoldingRecords();

// At most the earliest nextUpdate of the Holding records whose nextUpdate is a number (a NaN
// one is never due): until the time is past it no record is due, and the frame update looks
// at none. SetGrabbing lowers it to the nextUpdate of a record it makes Holding; the frame
// update sets it again from the records it visits.
extern float earliestNextUpdate;

// Level shutdown: every record drops its grab and forgets its target, so that nothing of the
// next level is steered, released or frozen through an edict of this one. Entities are not
// touched and nobody is told.
void ForgetAllGrabs();

// The host pauses the plug-in: every grab is let go (the entity's gravity back, its holder
// told) and then forgotten as at level shutdown, since the plug-in's hooks will not see a level
// that ends before it is unpaused.
void ReleaseAllGrabs();
