// Letting go: the record back to Idle, the entity's gravity back, and the player told; and
// what a departed player left behind ended when a newcomer takes his client index.
#include "core/quorvel_plugin.h"
#include "engine/eiface.h"
#include "engine/vphysics_interface.h"
#include "gameaccess/physics_class.h"
#include "gameaccess/vfuncs.h"

namespace
{
void Release(QuorvelPlugin &plugin, int clientIndex, bool tellHolder)
{
    GrabInfo *record = GrabRecordOf(clientIndex);
    if (!record || !record->grabbing)
        return;
    SetGrabbing(*record, false);
    record->alignAngles = false;

    // Motion, the physics attacker and the influence time stay as the grab left them.
    // Whatever has taken the edict since is none of this grab's.
    if (edict_t *target = GrabbedEdict(*record))
    {
        CBaseEntity *entity = VFuncs::EntityOfEdict(target);
        if (!IsPhysicsClass(target->GetClassName()))
            VFuncs::SetGravity(entity, 1.0f);
        else if (IPhysicsObject *physics = VFuncs::UTIL_GetPhysicsObject(entity))
        {
            physics->EnableGravity(true);
            physics->EnableDrag(false);
        }
    }
    if (tellHolder)
        plugin.ClientSendHintMessage(plugin.engine->PEntityOfEntIndex(clientIndex), "You have released your grabbed item");
}
} // namespace

void QuorvelPlugin::StopGrab(int clientIndex)
{
    Release(*this, clientIndex, true);
}

void ReleaseGrabsAtArrival(int clientIndex)
{
    if (GrabInfo *own = GrabRecordOf(clientIndex))
    {
        Release(g_QuorvelPlugin, clientIndex, false);
        MakeFresh(*own);
    }

    // A client index past the records still has an edict that holders may have designated.
    edict_t *arrival = g_QuorvelPlugin.engine->PEntityOfEntIndex(clientIndex);
    for (int i = 1; i < GRAB_RECORD_COUNT; ++i)
    {
        GrabInfo &record = props[i];
        if (i == clientIndex || record.target != arrival)
            continue;
        // What was held has left; its edict is the newcomer's now and must not be touched.
        record.target = nullptr;
        g_QuorvelPlugin.StopGrab(i);
    }
}

void ReleaseAllGrabs()
{
    for (int i = 1; i < GRAB_RECORD_COUNT; ++i)
        g_QuorvelPlugin.StopGrab(i);
    ForgetAllGrabs();
}
