#if defined(_WIN32)

#include "special_file.h"

#include <windows.h>

#include <string>

namespace
{
// Windows has neither FIFOs nor links to devices, but the Wine the tests run under makes them
// on its Unix side, where the Windows program meets them as a pipe and a device. Wine tells a
// Windows path's Unix one; it runs a Unix program as it does a Windows one.
typedef char *(CDECL *UnixFileNameFn)(const WCHAR *path);

std::string UnixPath(const std::string &path)
{
    const auto unixFileName = reinterpret_cast<UnixFileNameFn>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixFileName)
        return std::string();
    std::wstring wide(path.begin(), path.end());
    char *unixPath = unixFileName(wide.c_str());
    if (!unixPath)
        return std::string();
    std::string result = unixPath;
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}

bool RunUnix(const std::string &commandLine)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process;
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    WaitForSingleObject(process.hProcess, 30000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}
// Wine's view of these files: a handle opens on them, though they have no attributes.
bool Opens(const std::string &path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}
// A Unix program that Wine starts runs on after its Windows handle says it ended: what it makes
// or removes shows a little later.
bool Shows(const std::string &path, bool present)
{
    for (int wait = 0; wait < 1000; ++wait)
    {
        if (Opens(path) == present)
            return true;
        Sleep(10);
    }
    return false;
}
} // namespace

SpecialFile::SpecialFile(Kind kind, const std::string &path) : path_(path)
{
    const std::string unixPath = UnixPath(path);
    if (unixPath.empty())
    {
        fault_ = "no Unix path for " + path;
        return;
    }
    RunUnix("Z:\\usr\\bin\\rm -f \"" + unixPath + "\"");
    Shows(path, false);
    const std::string make = kind == FIFO ? "Z:\\usr\\bin\\mkfifo \"" + unixPath + "\""
                                          : "Z:\\usr\\bin\\ln -s /dev/zero \"" + unixPath + "\"";
    if (!RunUnix(make) || !Shows(path, true))
        fault_ = "Wine could not run " + make;
}

bool SpecialFile::Supported()
{
    return !UnixPath("C:\\").empty();
}

SpecialFile::~SpecialFile()
{
    const std::string unixPath = UnixPath(path_);
    if (!unixPath.empty() && RunUnix("Z:\\usr\\bin\\rm -f \"" + unixPath + "\""))
        Shows(path_, false);
}

#endif
