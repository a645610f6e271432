#if !defined(_WIN32)

#include "table_writer.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

namespace SourceHook
{
namespace
{
// mprotect cannot report a page's protection, so read it from the process's own map: a page
// of code and tables must not lose its execute right while we write.
bool PageProtection(uintptr_t address, int &protection)
{
    FILE *maps = fopen("/proc/self/maps", "r");
    if (!maps)
        return false;
    char line[256];
    bool atLineStart = true;
    bool found = false;
    while (!found && fgets(line, sizeof line, maps))
    {
        // Long lines (long paths) arrive in pieces; only a line's first piece holds the range.
        bool lineStart = atLineStart;
        atLineStart = strchr(line, '\n') != nullptr;
        unsigned long start = 0;
        unsigned long end = 0;
        char perms[5] = {};
        if (!lineStart || sscanf(line, "%lx-%lx %4s", &start, &end, perms) != 3)
            continue;
        if (address < start || address >= end)
            continue;
        protection = (perms[0] == 'r' ? PROT_READ : 0) | (perms[1] == 'w' ? PROT_WRITE : 0) |
                     (perms[2] == 'x' ? PROT_EXEC : 0);
        found = true;
    }
    fclose(maps);
    return found;
}
} // namespace

bool WriteTableEntry(void **entry, void *value)
{
    uintptr_t address = reinterpret_cast<uintptr_t>(entry);
    int protection = 0;
    if (!PageProtection(address, protection))
        return false;
    if (protection & PROT_WRITE)
    {
        *entry = value;
        return true;
    }
    // An aligned pointer never straddles two pages.
    uintptr_t pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    void *page = reinterpret_cast<void *>(address & ~(pageSize - 1));
    if (mprotect(page, pageSize, protection | PROT_WRITE) != 0)
        return false;
    *entry = value;
    // Failing to close the page again leaves it writable, which harms nothing: the entry is written.
    mprotect(page, pageSize, protection);
    return true;
}
} // namespace SourceHook

#endif
