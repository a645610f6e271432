// grab_help's usage text: the help lines of the command table in its order, then a line that
// credits the plug-in's maker.
#include "core/command_table.h"
#include "core/quorvel_plugin.h"
#include "tier1/strtools.h"

const char *CommandUsage()
{
    // Built once; the table and the credit are constants. V_snprintf counts only what it
    // wrote, so a text too long for the buffer is cut, never overrun.
    static char usage[1024];
    if (usage[0])
        return usage;
    const int size = static_cast<int>(sizeof usage);
    int used = V_snprintf(usage, size, "Usage:\n");
    for (int i = 0; i < kCommandCount; ++i)
    {
        if (kCommands[i].help)
            used += V_snprintf(usage + used, size - used, "%s\n", kCommands[i].help);
    }
    V_snprintf(usage + used, size - used, "%s by %s", g_QuorvelPlugin.GetName(), g_QuorvelPlugin.GetAuthor());
    return usage;
}
