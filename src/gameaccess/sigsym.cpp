// The two functions the resolver looks for, and the look-up common to both platforms.
#include "gameaccess/sigsym.h"

#include "metamod/ISmmPlugin.h"
#include "services/plugin_services.h"

#if defined(_WIN32)
#include "gameaccess/pattern_scan.h"
#endif

CreateEntityByNameFn sig_CreateEntityByName;
RemoveEntityFn sig_RemoveEntity;

namespace
{
struct ServerFunction
{
    const char *name; // in messages
    const char *symbol;
    const char *pattern; // 16 bytes, zero bytes included: the length is the mask's
    const char *mask;
    void (*store)(void *address);
};

// Each pattern is the function's first instructions in the Windows build of the game.
const ServerFunction kServerFunctions[] = {
    {"CreateEntityByName", "_Z18CreateEntityByNamePKci",
     "\x56\x8B\x74\x24\x0C\x83\xFE\xFF\x57\x8B\x7C\x24\x0C\x74\x25\x8B", "xxxxxxxxxxxxxxxx",
     [](void *address) { sig_CreateEntityByName = reinterpret_cast<CreateEntityByNameFn>(address); }},
    {"Remove", "_Z11UTIL_RemoveP11CBaseEntity",
     "\x8B\x44\x24\x04\x85\xC0\x74\x0E\x05\x48\x01\x00\x00\x89\x44\x24", "xxxxxxxxxxxxxxxx",
     [](void *address) { sig_RemoveEntity = reinterpret_cast<RemoveEntityFn>(address); }},
};
} // namespace

void CSigSym::SigSym()
{
#if defined(_WIN32)
    // Both patterns in one pass over the image, not a pass for each.
    const size_t count = sizeof kServerFunctions / sizeof kServerFunctions[0];
    SoughtPattern sought[count];
    for (size_t i = 0; i < count; ++i)
        sought[i] = {kServerFunctions[i].pattern, kServerFunctions[i].mask, nullptr};
    FindPatterns(moduleBase, moduleSize, sought, count);
    for (size_t i = 0; i < count; ++i)
        kServerFunctions[i].store(Reported(kServerFunctions[i].name, const_cast<unsigned char *>(sought[i].found)));
#else
    for (const ServerFunction &function : kServerFunctions)
        function.store(Find(function.name, function.symbol));
#endif
}

void *CSigSym::Reported(const char *name, void *address)
{
    if (!address)
        g_Services.host->ConPrintf("[SIGSYM] Failed to find address for %s\n", name);
    return address;
}
