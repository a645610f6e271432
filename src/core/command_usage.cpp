// grab_help's usage text: the help lines of the command table in its order, then a line that
// credits the plug-in's maker.
#include "core/command_table.h"
#include "core/quorvel_plugin.h"
#include "tier1/strtools.h"

namespace
{
// Where the text goes on after a piece V_snprintf wrote from `used`: it answers the length
// the whole piece needed, so a cut piece leaves the position at the buffer's last character.
int After(int used, int written, int size)
{
    const int end = used + written;
    return end < size - 1 ? end : size - 1;
}
} // namespace

const char *CommandUsage()
{
    // Built once; the table and the credit are constants. A text too long for the buffer is
    // cut, never overrun.
    static char usage[1024];
    if (usage[0])
        return usage;
    const int size = static_cast<int>(sizeof usage);
    int used = After(0, V_snprintf(usage, size, "Usage:\n"), size);
    for (int i = 0; i < kCommandCount; ++i)
    {
        if (kCommands[i].help)
            used = After(used, V_snprintf(usage + used, size - used, "%s\n", kCommands[i].help), size);
    }
    V_snprintf(usage + used, size - used, "%s by %s", g_QuorvelPlugin.GetName(), g_QuorvelPlugin.GetAuthor());
    return usage;
}
