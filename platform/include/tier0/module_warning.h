// Not tier0's: a module that must not need the engine's tier0 (the plug-in, which a server
// loads beside whatever tier0 it has) defines Warning itself for the SDK code compiled into
// it, and says where that text goes; until it does, standard error.
// Threading: the output is set and used on the server's main thread.
#pragma once

#include "tier0/dbg.h"

typedef void (*ConsoleOutputFn)(const char *text);

// Null restores standard error.
void SetConsoleOutput(ConsoleOutputFn output);
