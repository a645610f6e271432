#if !defined(_WIN32)

// The server library opened again by path: the engine holds it already, so closing our handle
// leaves it loaded and the addresses valid.
#include "gameaccess/sigsym.h"

#include <dlfcn.h>

#include "engine/eiface.h"
#include "metamod/ISmmPlugin.h"
#include "services/plugin_services.h"
#include "tier1/strtools.h"

// The loader's functions under their first versions: glibc 2.34 moved them into libc under new
// ones, which the older C libraries that dedicated servers run on do not have.
__asm__(".symver dlopen,dlopen@GLIBC_2.1");
__asm__(".symver dlsym,dlsym@GLIBC_2.0");
__asm__(".symver dlclose,dlclose@GLIBC_2.0");

void CSigSym::Init()
{
    char gameDir[1024] = "";
    g_Services.engine->GetGameDir(gameDir, sizeof gameDir);
    g_Services.host->ConPrintf("[SIGSYM] Game Path: %s\n", gameDir);

    char path[1024];
    V_snprintf(path, sizeof path, "%s/bin/server_i486.so", gameDir);
    libraryHandle = dlopen(path, RTLD_NOW);
    if (!libraryHandle)
    {
        g_Services.host->ConPrintf("[SIGSYM] dlopen() failed");
        return;
    }
    SigSym();
    dlclose(libraryHandle);
}

void *CSigSym::Find(const char *name, const char *symbol)
{
    return Reported(name, libraryHandle ? dlsym(libraryHandle, symbol) : nullptr);
}

#endif
