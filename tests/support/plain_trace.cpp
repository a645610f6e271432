/*
 * Linear search that clips the ray to each solid entity's box and keeps the hit with the smallest
 * fraction.
 */
#include "plain_trace.h"

#include "engine/iserverunknown.h"
#include "simulator.h"

int PlainNearestEdict(sim::Engine &engine, const Ray_t &ray, int limit, sim::BoxHit &nearest)
{
    int found = 0;
    for (int index = 1; index < limit; ++index)
    {
        edict_t *edict = engine.Edict(index);
        IServerUnknown *unknown = edict->IsFree() ? nullptr : edict->GetUnknown();
        ICollideable *box = unknown ? unknown->GetCollideable() : nullptr;
        if (!box || box->GetSolid() == SOLID_NONE || (box->GetSolidFlags() & FSOLID_NOT_SOLID))
            continue;
        // The box's corners are relative to the origin, so adding it places them in the world; no
        // rotation is applied.
        const Vector &origin = box->GetCollisionOrigin();
        sim::BoxHit hit;
        // `nearest` is compared only once `found` is set, so the caller need not initialise it.
        if (sim::ClipRayToBox(ray, origin + box->OBBMins(), origin + box->OBBMaxs(), hit) &&
            (!found || hit.fraction < nearest.fraction))
        {
            found = index;
            nearest = hit;
        }
    }
    return found;
}
