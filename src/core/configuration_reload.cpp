#include "core/configuration_reload.h"

#include "config/model_list.h"
#include "config/user_table.h"
#include "core/quorvel_plugin.h"
#include "metamod/ISmmPlugin.h"
#include "tier1/strtools.h"

void Cmd_QuorvelReload(edict_t *, const CommandArguments &)
{
    // A grab under way is left to its holder's next command, which tests his new entry.
    if (!g_QuorvelPlugin.LoadConfiguration())
        return;
    char line[96];
    V_snprintf(line, sizeof line, "[QUORVEL] Read %d users and %d models from quorvel_config.txt\n", usercount,
               modelcount);
    g_SMAPI->ConPrint(line);
}
