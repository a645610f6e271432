#include "core/quorvel_plugin.h"
#include "grab/grab_commands.h"
