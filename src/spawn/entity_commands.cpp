// The delete and teleport commands: they act on entities already in the map.
#include "spawn/entity_commands.h"

#include "config/model_list.h"
#include "core/quorvel_plugin.h"
#include "engine/IEngineTrace.h"
#include "engine/edict.h"
#include "engine/eiface.h"
#include "gameaccess/physics_class.h"
#include "gameaccess/sigsym.h"
#include "gameaccess/vfuncs.h"
#include "services/command_arguments.h"
#include "services/plugin_services.h"
#include "spawn/model_selection.h"
#include "tier1/strtools.h"

// Only a physics prop the issuer holds: a held player or other entity stays held. No owner
// test here: the ownership rule decided at grab time whether the issuer could take it.
void Cmd_GrabDelete(edict_t *issuer, const CommandArguments &args)
{
    const int client = g_Services.engine->IndexOfEdict(issuer);
    GrabInfo *record = GrabRecordOf(client);
    if (!record || !record->grabbing)
        return;
    edict_t *target = GrabbedEdict(*record);
    if (!target || !IsPhysicsClass(target->GetClassName()))
        return;
    // A game whose removal function was not found would keep the prop: it stays held, and the
    // player hears that it stays rather than that it went.
    if (!sig_RemoveEntity)
    {
        g_Services.engine->ClientPrintf(issuer,
                                        "Error: Unable to delete entity.  The game's removal function was not found.\n");
        return;
    }
    // The release shows its own hint.
    g_QuorvelPlugin.StopGrab(client);
    g_QuorvelPlugin.sigsym.Remove(VFuncs::EntityOfEdict(target));
    g_QuorvelPlugin.ClientSendHintMessage(issuer, "Entity deleted");
}

// Every physics prop with the model among the edicts counted at the start, whoever spawned or
// holds it; a holder's record lets go at its next frame update.
void Cmd_GrabDeleteAll(edict_t *issuer, const CommandArguments &args)
{
    const int index = SelectModel(args.Arg(1));
    if (!IsValidModel(index))
    {
        g_Services.engine->ClientPrintf(issuer, "Error: Specified model index is out of range.\n");
        return;
    }
    const int count = g_Services.engine->GetEntityCount();
    for (int i = 0; i < count; ++i)
    {
        edict_t *edict = g_Services.engine->PEntityOfEntIndex(i);
        if (!g_QuorvelPlugin.IsValidEntity(edict) || !IsPhysicsClass(edict->GetClassName()))
            continue;
        CBaseEntity *entity = VFuncs::EntityOfEdict(edict);
        const char *model = VFuncs::GetModelName(entity);
        if (model && V_stricmp(model, models[index].path) == 0)
            g_QuorvelPlugin.sigsym.Remove(entity);
    }
}

// 64 units above where the aim meets something; view and speed stay the player's. An aim
// that meets nothing ends ten million units out, and one that starts inside a wall (the
// trace starts 64 units in front of the eyes) ends in it: the player would be stuck there or
// fall out of the world, so he stays where he is.
void Cmd_GrabTeleport(edict_t *issuer, const CommandArguments &args)
{
    CGameTrace trace;
    g_QuorvelPlugin.GetPVS(issuer, trace);
    if (trace.startsolid || trace.allsolid)
    {
        g_Services.engine->ClientPrintf(issuer, "Error: Unable to teleport.  You are too close to what you face.\n");
        return;
    }
    if (trace.fraction == 1.0f)
    {
        g_Services.engine->ClientPrintf(issuer, "Error: Unable to teleport.  Your aim meets nothing.\n");
        return;
    }
    const Vector destination(trace.endpos.x, trace.endpos.y, trace.endpos.z + 64.0f);
    VFuncs::Teleport(VFuncs::EntityOfEdict(issuer), &destination, nullptr, nullptr);
}
