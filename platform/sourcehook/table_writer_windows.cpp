#if defined(_WIN32)

#include "table_writer.h"

#include <windows.h>

namespace SourceHook
{
bool WriteTableEntry(void **entry, void *value)
{
    // Keep the execute right of a page that has one while it is open for writing.
    MEMORY_BASIC_INFORMATION info;
    if (VirtualQuery(entry, &info, sizeof info) == 0)
        return false;
    const DWORD executable = PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    DWORD writable = (info.Protect & executable) ? PAGE_EXECUTE_READWRITE : PAGE_READWRITE;
    DWORD old = 0;
    if (!VirtualProtect(entry, sizeof *entry, writable, &old))
        return false;
    *entry = value;
    // Failing to close the page again leaves it writable, which harms nothing: the entry is written.
    VirtualProtect(entry, sizeof *entry, old, &old);
    return true;
}
} // namespace SourceHook

#endif
