// What each player was told he holds. The plug-in tells a player in his hint box when a grab
// starts and when it ends; the game's own state names the holder of a physics prop only, so
// the hints are where the server's views of a run (status, the picture) learn who holds what.
#pragma once

#include "sim_engine/clients.h"

namespace sim
{
class Engine;

struct GrabHint
{
    enum Kind
    {
        kOther,    // a hint about something else
        kGrabbed,  // "You grabbed onto prop id N" or "You grabbed onto player NAME"
        kReleased, // "You have released your grabbed item"
    };
    Kind kind = kOther;
    // kGrabbed: the held entity's index; kReleased, as GrabReports::OnHint tells it: the
    // entity that was held. 0 when it cannot be told.
    int entity = 0;
};

// What a hint text says about a grab; a grabbed player is found by name among the clients.
GrabHint ReadGrabHint(const char *text, const Engine &engine);

class GrabReports
{
public:
    // A hint reached client `clientIndex` (1-based); returns what it said about a grab.
    GrabHint OnHint(int clientIndex, const char *text, const Engine &engine);
    // The entity the client was last told he grabbed, until told of its release; 0: none.
    int Held(int clientIndex) const;
    // A client left or joined at that index: whatever it was told is gone with it.
    void Forget(int clientIndex);

private:
    int held_[ClientList::kClientCapacity + 1] = {};
};
} // namespace sim
