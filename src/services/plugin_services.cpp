/*
 * Defines the shared record without an initialiser; static storage starts zeroed, which gives the
 * null pointers before loading.
 */
#include "services/plugin_services.h"

PluginServices g_Services;
