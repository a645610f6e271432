// Writes one virtual-table entry. Tables live in read-only memory, so the page is opened for
// writing and given its old protection back. One implementation per operating system.
#pragma once

namespace SourceHook
{
bool WriteTableEntry(void **entry, void *value);
}
