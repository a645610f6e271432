#include "core/configuration_reload.h"

#include "config/model_list.h"
#include "config/user_table.h"
#include "core/quorvel_plugin.h"
#include "metamod/ISmmPlugin.h"
#include "tier1/strtools.h"

void Cmd_QuorvelReload(edict_t *, const CommandArguments &)
{
    // A grab under way is left to its holder's next command, which tests his new entry.
    int unprecached = 0;
    if (!g_QuorvelPlugin.LoadConfiguration(&unprecached))
        return;
    char line[128];
    V_snprintf(line, sizeof line, "[QUORVEL] Read %d users and %d models from quorvel_config.txt\n", usercount,
               modelcount);
    g_SMAPI->ConPrint(line);
    // Mid-map the engine's precache list may be full with what the level took already; the
    // next map start precaches the list afresh.
    if (unprecached > 0)
    {
        V_snprintf(line, sizeof line,
                   "[QUORVEL] The engine did not precache %d of them now; the next map start precaches them\n",
                   unprecached);
        g_SMAPI->ConPrint(line);
    }
}
