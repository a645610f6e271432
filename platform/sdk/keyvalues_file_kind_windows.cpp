#if defined(_WIN32)

#include "keyvalues_file_kind.h"

#include <windows.h>

// Opening a handle reads nothing and never waits for a pipe's other end; the handle then tells
// a file on disk from a pipe or a device such as CON, whose read would wait for the console.
FileKind KindOfFile(const char *path)
{
    const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE file = CreateFileA(path, GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FILE_ABSENT;
    BY_HANDLE_FILE_INFORMATION information;
    const bool regular = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
                         !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(file);
    return regular ? FILE_REGULAR : FILE_OTHER;
}

#endif
