// Seizing what is under a player's crosshair: the access letters, the ownership rule for
// physics props, the report in the hint box, the record, and the entity's held state.
#include <math.h>

#include "config/access_letters.h"
#include "config/options.h"
#include "config/user_table.h"
#include "core/quorvel_plugin.h"
#include "engine/IEngineTrace.h"
#include "engine/eiface.h"
#include "engine/iplayerinfo.h"
#include "engine/vphysics_interface.h"
#include "gameaccess/physics_class.h"
#include "gameaccess/vfuncs.h"
#include "grab/eye_trace.h"
#include "tier1/strtools.h"

namespace
{
const float kHeldGravityFactor = 0.0001f;
// Long enough that the game keeps crediting the holder for whatever the prop does.
const float kInfluenceSeconds = 99999.0f;

int TeamOf(edict_t *player)
{
    IPlayerInfo *info = g_QuorvelPlugin.playerInfoManager->GetPlayerInfo(player);
    return info ? info->GetTeamIndex() : -1;
}

// Whether the prop's owner, its physics attacker, lets the issuer seize it; when not, the
// issuer's hint box says why. A player who is no user of the plug-in owns nothing it
// protects, and the look-up leaves that player's console alone.
bool OwnerAllows(edict_t *issuer, int issuerFlags, CBaseEntity *prop)
{
    edict_t *owner = VFuncs::EdictOfEntity(VFuncs::GetPhysicsAttacker(prop));
    if (!owner || !g_QuorvelPlugin.IsValidPlayer(owner) || (issuerFlags & ACCESS_ALL))
        return true;
    const UserEntry *entry = FindUserEntry(g_QuorvelPlugin.engine->GetPlayerNetworkIDString(owner));
    if (!entry)
        return true;
    if (entry->accessFlags != issuerFlags)
    {
        g_QuorvelPlugin.ClientSendHintMessage(issuer, "You cannot grab this object.\nAnother player owns this entity.");
        return false;
    }
    if (optSameTeamAccessOnly && TeamOf(owner) != TeamOf(issuer))
    {
        g_QuorvelPlugin.ClientSendHintMessage(issuer, "You cannot grab this object.\nThe owner is on a different team.");
        return false;
    }
    return true;
}

// While held, a prop floats with drag and counts as the holder's; anything else floats.
void Hold(CBaseEntity *entity, bool physicsClass, CBaseEntity *holder, float curtime)
{
    if (!physicsClass)
    {
        VFuncs::SetGravity(entity, kHeldGravityFactor);
        return;
    }
    IPhysicsObject *physics = VFuncs::UTIL_GetPhysicsObject(entity);
    if (!physics)
        return;
    physics->EnableGravity(false);
    physics->EnableMotion(true);
    physics->EnableDrag(true);
    VFuncs::SetPhysicsAttacker(entity, holder);
    VFuncs::SetLastPhysicsInfluenceTime(entity, curtime + kInfluenceSeconds);
}
// The letters of which a holder needs one to hold an entity of this class.
int LettersToHold(const char *className)
{
    return V_stricmp(className, "player") == 0 ? ACCESS_ALL | ACCESS_GRAB_PLAYERS : ACCESS_ALL | ACCESS_GRAB_PROPS;
}
} // namespace

void QuorvelPlugin::StartGrab(edict_t *player)
{
    GrabInfo *record = GrabRecordOf(engine->IndexOfEdict(player));
    int flags = 0;
    if (!record || !IsQuorvelUser(player, flags))
        return;

    CGameTrace trace;
    GetPVS(player, trace);
    CBaseEntity *hit = trace.m_pEnt;
    CBaseEntity *self = VFuncs::EntityOfEdict(player);
    if (trace.fraction == 1.0f || !hit || hit == VFuncs::EntityOfEdict(engine->PEntityOfEntIndex(0)) || hit == self)
        return;
    // Still in the world until the frame ends, but gone for every purpose of a grab.
    if (VFuncs::IsMarkedForDeletion(hit))
        return;
    edict_t *target = VFuncs::EdictOfEntity(hit);
    if (!target || !target->GetUnknown())
        return;
    const char *className = target->GetClassName();
    const bool physicsClass = IsPhysicsClass(className);

    char text[128];
    if (V_stricmp(className, "player") == 0)
    {
        if (!(flags & LettersToHold(className)))
            return;
        IPlayerInfo *info = playerInfoManager->GetPlayerInfo(target);
        const char *name = info ? info->GetName() : nullptr;
        V_snprintf(text, sizeof text, "You grabbed onto player %s", name ? name : "");
    }
    else
    {
        if (physicsClass && !OwnerAllows(player, flags, hit))
            return;
        if (!(flags & LettersToHold(className)))
            return;
        V_snprintf(text, sizeof text, "You grabbed onto prop id %d", engine->IndexOfEdict(target));
    }
    ClientSendHintMessage(player, text);

    const Vector reach = trace.endpos - trace.startpos;
    record->target = target;
    record->targetHandle = target->GetUnknown()->GetRefEHandle();
    record->shoot = false;
    record->offset = trace.endpos - VFuncs::CollisionOrigin(target);
    record->nextUpdate = globals->curtime;
    // From the eyes, not from where the trace started.
    record->distance = static_cast<int>(sqrtf(reach.Dot(reach))) + kEyeTraceStart;
    Hold(hit, physicsClass, self, globals->curtime);
    SetGrabbing(*record, true);
}

void QuorvelPlugin::ReleaseGrabBeyondAccess(edict_t *player)
{
    const int clientIndex = engine->IndexOfEdict(player);
    const GrabInfo *record = GrabRecordOf(clientIndex);
    if (!record || !record->grabbing)
        return;
    int flags = 0;
    const bool user = IsQuorvelUser(player, flags);
    // A target that is gone is the frame update's to let go; only the entry is asked of it.
    edict_t *target = GrabbedEdict(*record);
    if (!user || (target && !(flags & LettersToHold(target->GetClassName()))))
        StopGrab(clientIndex);
}
