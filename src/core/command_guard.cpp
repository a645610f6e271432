/*
 * Joins the issuer lookup to an access test; the && keeps a null issuer from reaching that test.
 */
#include "core/command_guard.h"

#include "core/quorvel_plugin.h"

edict_t *IssuerIfUser()
{
    edict_t *player = ConCmdHelper();
    return player && g_QuorvelPlugin.IsQuorvelUser(player) ? player : nullptr;
}

edict_t *IssuerWithLetters(int requiredLetters)
{
    edict_t *player = ConCmdHelper();
    return player && g_QuorvelPlugin.CheckAccess(player, requiredLetters) ? player : nullptr;
}
