// How much of the process is resident in memory, in bytes; 0 when it cannot be told.
#pragma once

#include <stddef.h>

size_t ResidentBytes();
