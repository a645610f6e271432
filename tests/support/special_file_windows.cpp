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
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}
} // namespace

SpecialFile::SpecialFile(Kind kind, const std::string &path) : path_(UnixPath(path))
{
    if (path_.empty())
    {
        fault_ = "not under Wine: Windows itself makes no FIFO or device link in a folder";
        return;
    }
    RunUnix("Z:\\usr\\bin\\rm -f \"" + path_ + "\"");
    const std::string make = kind == FIFO ? "Z:\\usr\\bin\\mkfifo \"" + path_ + "\""
                                          : "Z:\\usr\\bin\\ln -s /dev/zero \"" + path_ + "\"";
    if (!RunUnix(make) || !Opens(path))
        fault_ = "Wine could not run " + make;
}

SpecialFile::~SpecialFile()
{
    if (!path_.empty())
        RunUnix("Z:\\usr\\bin\\rm -f \"" + path_ + "\"");
}

#endif
