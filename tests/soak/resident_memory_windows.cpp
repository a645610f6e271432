/*
 * Gives the process's current working set as its resident size, 0 on failure.
 */
#include "resident_memory.h"

#include <windows.h>
#include <psapi.h>

size_t ResidentBytes()
{
    PROCESS_MEMORY_COUNTERS counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)))
        return 0;
    return counters.WorkingSetSize;
}
