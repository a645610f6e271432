#include "read_only_table.h"

#include <string.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace
{
const int kHeaderWords = 2;
const size_t kPage = 4096;

#if defined(_WIN32)
// A section filled through a writable view and shown through a read-only one: the read-only
// view can never be given write access.
void *MapReadOnly(const void *data, size_t size, void *&handle)
{
    HANDLE section = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kPage, nullptr);
    if (!section)
        return nullptr;
    void *writable = MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, kPage);
    void *readable = MapViewOfFile(section, FILE_MAP_READ, 0, 0, kPage);
    if (writable)
    {
        memcpy(writable, data, size);
        UnmapViewOfFile(writable);
    }
    if (!writable || !readable)
    {
        if (readable)
            UnmapViewOfFile(readable);
        CloseHandle(section);
        return nullptr;
    }
    handle = section;
    return readable;
}

void Unmap(void *copy, void *handle)
{
    UnmapViewOfFile(copy);
    CloseHandle(handle);
}
#else
// A shared mapping of a file opened read-only: mprotect cannot make it writable.
void *MapReadOnly(const void *data, size_t size, void *&)
{
    char path[] = "/tmp/hook_tests_tableXXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return nullptr;
    char page[kPage] = {};
    memcpy(page, data, size);
    bool written = write(fd, page, sizeof page) == static_cast<ssize_t>(sizeof page);
    close(fd);
    fd = written ? open(path, O_RDONLY) : -1;
    unlink(path);
    if (fd < 0)
        return nullptr;
    void *copy = mmap(nullptr, kPage, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    return copy == MAP_FAILED ? nullptr : copy;
}

void Unmap(void *copy, void *) { munmap(copy, kPage); }
#endif
} // namespace

ReadOnlyTable::ReadOnlyTable(void *object, int entries)
    : object_(static_cast<void **>(object)), realTable_(*object_)
{
    const size_t size = (kHeaderWords + entries) * sizeof(void *);
    if (size > kPage)
        return;
    copy_ = MapReadOnly(static_cast<void **>(realTable_) - kHeaderWords, size, handle_);
    if (copy_)
        *object_ = static_cast<void **>(copy_) + kHeaderWords;
}

ReadOnlyTable::~ReadOnlyTable()
{
    if (!copy_)
        return;
    *object_ = realTable_;
    Unmap(copy_, handle_);
}
