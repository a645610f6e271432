/*
 * Builds, resolves and inspects paths and reads files, with the system calls split into a Windows
 * half and a POSIX half that keep the same contracts. The text helpers, such as JoinPath and
 * ParentDirectory, never touch the disk; they rest on IsSeparator and the separator constants.
 * Failures come back as an empty string, an empty list, false or a status, except that
 * ProgramDirectory falls back to ".".
 */
#include "common/paths.h"

#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>
#endif

namespace sim
{
namespace
{
#if defined(_WIN32)
const char kSeparator = '\\';
const char kOtherSeparator = '/';
#else
const char kSeparator = '/';
const char kOtherSeparator = '\\';
#endif

// On Linux a backslash is an ordinary file name character, so only Windows accepts both.
bool IsSeparator(char c)
{
#if defined(_WIN32)
    return c == '\\' || c == '/';
#else
    return c == '/';
#endif
}
} // namespace

// Rewrites in place and goes by length alone, not stopping at a null character.
void UseSystemSeparators(char *text, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (text[i] == kOtherSeparator)
            text[i] = kSeparator;
}

bool IsAbsolutePath(const std::string &path)
{
#if defined(_WIN32)
    if (path.size() >= 2 && path[1] == ':')
        return true;
#endif
    return !path.empty() && IsSeparator(path[0]);
}

std::string JoinPath(const std::string &base, const std::string &relative)
{
    // An empty base must not gain a separator, or "a" would turn into "/a", an absolute path.
    if (IsAbsolutePath(relative) || base.empty())
        return relative;
    if (IsSeparator(base.back()))
        return base + relative;
    return base + kSeparator + relative;
}

std::string ParentDirectory(const std::string &path)
{
    size_t cut = path.size();
    while (cut > 0 && !IsSeparator(path[cut - 1]))
        --cut;
    // Drops the separators left at the end but keeps a root: "/a/b" gives "/a", "/a" gives "/",
    // and "C:\a" gives "C:\". A path without a separator gives an empty string.
    while (cut > 1 && IsSeparator(path[cut - 1]) && !(cut == 3 && path[1] == ':'))
        --cut;
    return path.substr(0, cut);
}

#if defined(_WIN32)
std::string ProcessUniqueName(const std::string &stem, const std::string &extension)
{
    return stem + "-" + std::to_string(GetCurrentProcessId()) + extension;
}

std::string WorkingDirectory()
{
    char path[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(sizeof(path), path);
    // When the buffer is too small the call returns the size it needs, so a length at or above the
    // buffer size means failure.
    return length == 0 || length >= sizeof(path) ? std::string() : std::string(path, length);
}

bool SetWorkingDirectory(const std::string &path)
{
    return SetCurrentDirectoryA(path.c_str()) != 0;
}

std::string ProgramDirectory()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
    if (length == 0 || length >= sizeof(path))
        return ".";
    std::string full(path, length);
    const size_t cut = full.find_last_of("\\/");
    return cut == std::string::npos ? "." : full.substr(0, cut);
}

std::string FullPath(const std::string &path)
{
    char full[MAX_PATH];
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof(full), full, nullptr);
    if (length == 0 || length >= sizeof(full))
        return std::string();
    std::string result(full, length);
    // Trailing separators go, as realpath drops them, but the three characters of "C:\" stay,
    // since "C:" alone means the drive's current directory.
    while (result.size() > 3 && IsSeparator(result.back()))
        result.pop_back();
    // GetFullPathNameA works on the text alone, so existence needs its own check.
    if (GetFileAttributesA(result.c_str()) == INVALID_FILE_ATTRIBUTES)
        return std::string();
    return result;
}

std::vector<std::string> FilesIn(const std::string &dir)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(JoinPath(dir, "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
            names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    // The order of the search depends on the file system; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}
#else
std::string ProcessUniqueName(const std::string &stem, const std::string &extension)
{
    return stem + "-" + std::to_string(getpid()) + extension;
}

std::string WorkingDirectory()
{
    char path[PATH_MAX];
    return getcwd(path, sizeof(path)) ? std::string(path) : std::string();
}

bool SetWorkingDirectory(const std::string &path)
{
    return chdir(path.c_str()) == 0;
}

std::string ProgramDirectory()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return ".";
    // readlink writes no terminating null, so the string is built from the returned length.
    std::string full(path, static_cast<size_t>(length));
    const size_t cut = full.rfind('/');
    return cut == std::string::npos || cut == 0 ? "/" : full.substr(0, cut);
}

std::string FullPath(const std::string &path)
{
    char full[PATH_MAX];
    if (!realpath(path.c_str(), full))
        return std::string();
    return full;
}

std::vector<std::string> FilesIn(const std::string &dir)
{
    std::vector<std::string> names;
    DIR *folder = opendir(dir.c_str());
    if (!folder)
        return names;
    // FileExists also filters out "." and "..", which are directories.
    while (const dirent *entry = readdir(folder))
        if (FileExists(JoinPath(dir, entry->d_name)))
            names.push_back(entry->d_name);
    closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
}
#endif

bool FileExists(const std::string &path)
{
    struct stat info;
    // stat follows links, so a link counts by its target and a dangling one is no file.
    return stat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == S_IFREG;
}

FileRead ReadWholeFile(const std::string &path, size_t maxBytes, std::string &contents)
{
    // Binary mode keeps Windows from translating line ends, so the bytes and the limit match the
    // file.
    FILE *file = fopen(path.c_str(), "rb");
    if (!file)
        return FILE_UNREADABLE;
    contents.clear();
    char chunk[4096];
    size_t got;
    bool fits = true;
    while ((got = fread(chunk, 1, sizeof(chunk), file)) > 0)
    {
        // Checked before appending, so contents never exceeds maxBytes; a file of exactly that
        // size fits. With a limit of 5000, a 6000-byte file leaves its first 4096 bytes in
        // contents and reports FILE_TOO_LARGE.
        if (contents.size() + got > maxBytes)
        {
            fits = false;
            break;
        }
        contents.append(chunk, got);
    }
    // fread returns 0 both at the end and on an error, so ferror must tell them apart before the
    // stream is closed.
    const bool failed = ferror(file) != 0;
    fclose(file);
    if (failed)
        return FILE_UNREADABLE;
    return fits ? FILE_READ : FILE_TOO_LARGE;
}
} // namespace sim
