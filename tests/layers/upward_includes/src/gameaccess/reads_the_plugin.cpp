#include "core/quorvel_plugin.h"
#include "services/plugin_services.h"
