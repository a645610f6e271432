/*
 * Swaps an object's virtual table for a copy on a page of its own. The constructor has MapCopy
 * build the page and then redirects the object; Lock has Relock map the same bytes read-only at
 * the same address, so the object's table pointer stays valid. The destructor restores the real
 * table before Unmap releases the page. Windows and POSIX each supply these three helpers.
 */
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
void *MapCopy(const void *data, size_t size, bool writable, void *&handle)
{
    HANDLE section = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kPage, nullptr);
    if (!section)
        return nullptr;
    void *filler = MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, kPage);
    void *view = writable ? filler : MapViewOfFile(section, FILE_MAP_READ, 0, 0, kPage);
    if (filler)
        memcpy(filler, data, size);
    // When a writable copy was asked for, both names mean the same view, which must stay mapped.
    if (filler && filler != view)
        UnmapViewOfFile(filler);
    // Either mapping may have failed alone, so whichever succeeded is released along with the
    // section.
    if (!filler || !view)
    {
        if (view)
            UnmapViewOfFile(view);
        CloseHandle(section);
        return nullptr;
    }
    handle = section;
    return view;
}

// The section keeps the contents; the new view at the same address is read-only.
bool Relock(void *copy, void *handle)
{
    // The address must be free before it can be mapped again.
    UnmapViewOfFile(copy);
    return MapViewOfFileEx(static_cast<HANDLE>(handle), FILE_MAP_READ, 0, 0, kPage, copy) == copy;
}

void Unmap(void *copy, void *handle)
{
    UnmapViewOfFile(copy);
    CloseHandle(handle);
}
#else
// A shared mapping of a file opened read-only: mprotect cannot make it writable.
void *MapReadOnlyPage(const void *data, size_t size, void *at)
{
    char path[] = "/tmp/hook_tests_tableXXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return nullptr;
    // Relock passes the mapped copy itself as `data`, so its bytes are saved here before MAP_FIXED
    // replaces that mapping.
    char page[kPage] = {};
    memcpy(page, data, size);
    bool written = write(fd, page, sizeof page) == static_cast<ssize_t>(sizeof page);
    close(fd);
    fd = written ? open(path, O_RDONLY) : -1;
    // The name can go at once: the open descriptor, and later the mapping, keep the file's
    // contents alive.
    unlink(path);
    if (fd < 0)
        return nullptr;
    void *copy = mmap(at, kPage, PROT_READ, MAP_SHARED | (at ? MAP_FIXED : 0), fd, 0);
    close(fd);
    return copy == MAP_FAILED ? nullptr : copy;
}

void *MapCopy(const void *data, size_t size, bool writable, void *&)
{
    if (!writable)
        return MapReadOnlyPage(data, size, nullptr);
    void *copy = mmap(nullptr, kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (copy == MAP_FAILED)
        return nullptr;
    memcpy(copy, data, size);
    return copy;
}

bool Relock(void *copy, void *) { return MapReadOnlyPage(copy, kPage, copy) == copy; }

void Unmap(void *copy, void *) { munmap(copy, kPage); }
#endif
} // namespace

ReadOnlyTable::ReadOnlyTable(void *object, int entries, Start start)
    : object_(static_cast<void **>(object)), realTable_(*object_)
{
    // With 8-byte pointers, 5 entries take (2 + 5) * 8 = 56 bytes. A table larger than the page
    // leaves `copy_` null and the object untouched.
    const size_t size = (kHeaderWords + entries) * sizeof(void *);
    if (size > kPage)
        return;
    copy_ = MapCopy(static_cast<void **>(realTable_) - kHeaderWords, size, start == Start::Writable, handle_);
    if (copy_)
        *object_ = static_cast<void **>(copy_) + kHeaderWords;
}

bool ReadOnlyTable::Lock() { return copy_ && Relock(copy_, handle_); }

// The object must still exist here, since its table pointer is written back.
ReadOnlyTable::~ReadOnlyTable()
{
    if (!copy_)
        return;
    *object_ = realTable_;
    Unmap(copy_, handle_);
}
