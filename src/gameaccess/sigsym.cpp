// The two functions the resolver looks for, and the look-up common to both platforms.
#include "gameaccess/sigsym.h"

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
    for (const ServerFunction &function : kServerFunctions)
    {
#if defined(_WIN32)
        function.store(Find(function.name, function.pattern, function.mask));
#else
        function.store(Find(function.name, function.symbol));
#endif
    }
}
