/*
 * Locates the loaded server module, records its base and size, and only then calls SigSym. Find
 * scans the range those two fields give, so Init must run first. Each failure in Init prints a
 * console line and returns before SigSym.
 */
#if defined(_WIN32)

// The server module found among the process's own modules by its full path, and its image
// scanned from the first byte, headers included.
#include "gameaccess/sigsym.h"

#include <windows.h>

#include <tlhelp32.h>

#include "engine/eiface.h"
#include "gameaccess/pattern_scan.h"
#include "metamod/ISmmPlugin.h"
#include "services/plugin_services.h"
#include "tier1/strtools.h"

void CSigSym::Init()
{
    char gameDir[1024] = "";
    g_Services.engine->GetGameDir(gameDir, sizeof gameDir);
    g_Services.host->ConPrintf("[SIGSYM] Game Path: %s\n", gameDir);
    // Cleared before any early return, since no constructor does it; a base still null after the
    // loop means no module matched.
    moduleBase = nullptr;
    moduleSize = 0;

    char path[1024];
    V_snprintf(path, sizeof path, "%s\\bin\\server.dll", gameDir);
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId());
    if (snapshot == INVALID_HANDLE_VALUE)
    {
        g_Services.host->ConPrintf("[SIGSYM] CreateToolhelp32Snapshot failed\n");
        return;
    }
    MODULEENTRY32 module;
    // Module32First fails unless this size is set beforehand.
    module.dwSize = sizeof module;
    if (!Module32First(snapshot, &module))
    {
        g_Services.host->ConPrintf("[SIGSYM] Module32First failed\n");
        CloseHandle(snapshot);
        return;
    }
    do
    {
        // Windows paths ignore case, and comparing the full path rules out a server.dll loaded
        // from another folder.
        if (V_stricmp(module.szExePath, path) == 0)
        {
            moduleBase = module.modBaseAddr;
            moduleSize = module.modBaseSize;
            break;
        }
    } while (Module32Next(snapshot, &module));
    CloseHandle(snapshot);

    if (!moduleBase)
    {
        g_Services.host->ConPrintf("[SIGSYM] Failed to find server module\n");
        return;
    }
    SigSym();
}

void *CSigSym::Find(const char *name, const char *pattern, const char *mask)
{
    return Reported(name, const_cast<unsigned char *>(FindPattern(moduleBase, moduleSize, pattern, mask)));
}

#endif
