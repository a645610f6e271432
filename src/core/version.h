// The version the plug-in reports to the host and announces on the server console.
#pragma once

#define QUORVEL_VERSION "1.2.0"
