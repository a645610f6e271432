/*
 * Takes the second field of /proc/self/statm, the resident pages, times the page size; 0 when it
 * cannot be read.
 */
#include "resident_memory.h"

#include <stdio.h>
#include <unistd.h>

size_t ResidentBytes()
{
    FILE *statm = fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    unsigned long size = 0, resident = 0;
    const bool read = fscanf(statm, "%lu %lu", &size, &resident) == 2;
    fclose(statm);
    return read ? resident * static_cast<size_t>(sysconf(_SC_PAGESIZE)) : 0;
}
