// The post hook on every server frame. It reports MRES_IGNORED: the frame stands as the game
// ran it.
#include "core/quorvel_plugin.h"
#include "sourcehook/sourcehook.h"

void QuorvelPlugin::GameFrame(bool simulating)
{
    RETURN_META(MRES_IGNORED);
}
