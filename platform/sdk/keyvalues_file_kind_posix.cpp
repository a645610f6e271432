#if !defined(_WIN32)

#include "keyvalues_file_kind.h"

#include <sys/stat.h>

// glibc 2.33 renamed its stat functions; the C libraries that dedicated servers run on offer
// them only under the old entry point, which takes the layout of the result (3 on x86, the
// layout of stat64) first.
extern "C" int __xstat64(int layout, const char *path, struct stat64 *info);

FileKind KindOfFile(const char *path)
{
    const int kStat64Layout = 3;
    struct stat64 info;
    if (__xstat64(kStat64Layout, path, &info) != 0)
        return FILE_ABSENT;
    return S_ISREG(info.st_mode) ? FILE_REGULAR : FILE_OTHER;
}

#endif
