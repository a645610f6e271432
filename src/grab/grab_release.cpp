// Letting go: the record back to Idle, the entity's gravity back, and the player told.
#include "core/quorvel_plugin.h"
#include "engine/eiface.h"
#include "engine/vphysics_interface.h"
#include "gameaccess/physics_class.h"
#include "gameaccess/vfuncs.h"

void QuorvelPlugin::StopGrab(int clientIndex)
{
    GrabInfo *record = GrabRecordOf(clientIndex);
    if (!record || !record->grabbing)
        return;
    record->grabbing = false;
    record->alignAngles = false;

    // Motion, the physics attacker and the influence time stay as the grab left them.
    if (IsValidEntity(record->target))
    {
        CBaseEntity *entity = VFuncs::EntityOfEdict(record->target);
        if (!IsPhysicsClass(record->target->GetClassName()))
            VFuncs::SetGravity(entity, 1.0f);
        else if (IPhysicsObject *physics = VFuncs::UTIL_GetPhysicsObject(entity))
        {
            physics->EnableGravity(true);
            physics->EnableDrag(false);
        }
    }
    ClientSendHintMessage(engine->PEntityOfEntIndex(clientIndex), "You have released your grabbed item");
}
