// What the plug-in host offers a plug-in (ISmmAPI), entry for entry in the host's order.
// Variadic entries are cdecl with `this` on the stack under both compilers; the others are
// member calls of the platform's own kind.
// Threading: the host is called on the server's main thread only.
#pragma once

#include <stddef.h>

#include "interface.h"
#include "sourcehook/sourcehook.h"

// The host's name for the hook core's interface, asked for through MetaFactory.
#define MMIFACE_SOURCEHOOK "ISourceHook"
// The highest interface version the host's search tries.
#define IFACE_MAXNUM 999

typedef int PluginId;

class CGlobalVars;
class ConCommandBase;
class IConCommandBaseAccessor;
class IMetamodListener;
class ISmmPlugin;
struct edict_t;

class ISmmAPI
{
public:
    // A line to the server's log, tagged with the plug-in's log tag; the line break is added.
    virtual void LogMsg(ISmmPlugin *pl, const char *msg, ...) = 0;
    // Interface factories. `syn` true gives the host's own, which plug-ins may be offered
    // overrides through; false the engine's or the game's as they came.
    virtual CreateInterfaceFn engineFactory(bool syn = true) = 0;
    virtual CreateInterfaceFn physicsFactory(bool syn = true) = 0;
    virtual CreateInterfaceFn fileSystemFactory(bool syn = true) = 0;
    virtual CreateInterfaceFn serverFactory(bool syn = true) = 0;
    virtual CGlobalVars *pGlobals() = 0;
    // The hook macros' store of the last handler result.
    virtual void SetLastMetaReturn(META_RES res) = 0;
    virtual META_RES GetLastMetaReturn() = 0;
    // The host's own accessor: what it is handed goes to the engine's console.
    virtual IConCommandBaseAccessor *GetCvarBaseAccessor() = 0;
    // A console object into the engine's console, on behalf of `plugin`, which the host takes
    // it back for when that plug-in goes; Unregister takes it back at once.
    virtual bool RegisterConCmdBase(ISmmPlugin *plugin, ConCommandBase *pCommand) = 0;
    virtual void UnregisterConCmdBase(ISmmPlugin *plugin, ConCommandBase *pCommand) = 0;
    // Text to the server console as it stands; no line break is added.
    virtual void ConPrint(const char *str) = 0;
    virtual void ConPrintf(const char *fmt, ...) = 0;
    virtual bool RemotePrintingAvailable() = 0;
    virtual void GetApiVersions(int &major, int &minor, int &plvers, int &plmin) = 0;
    virtual void GetShVersions(int &shvers, int &shimpl) = 0;
    virtual void AddListener(ISmmPlugin *plugin, IMetamodListener *pListener) = 0;
    // Host-level interfaces by name (MMIFACE_SOURCEHOOK); `ret` and `id` may be null.
    virtual void *MetaFactory(const char *iface, int *ret, PluginId *id) = 0;
    // Rewrites the version at the end of `iface` ("Name006") to the next one, three digits
    // ("Name007"; "Name" becomes "Name001") and returns it; -1 when `maxlength` is too small.
    virtual int FormatIface(char iface[], unsigned int maxlength) = 0;
    // Asks `fn` for `iface`, then each next version up to `max`; null when none answers.
    virtual void *InterfaceSearch(CreateInterfaceFn fn, const char *iface, int max, int *ret) = 0;
    // The game directory's path.
    virtual const char *GetBaseDir() = 0;
    // Formats into `buffer` (`len` counts its terminator) with the system's path separator.
    virtual void PathFormat(char *buffer, size_t len, const char *fmt, ...) = 0;
    virtual void ClientConPrintf(edict_t *client, const char *fmt, ...) = 0;
    // Asks `fn` for `iface` ("Name007") or a compatible version. `min` -1 searches from the
    // named version upward; 0 from version 1 upward, so an earlier version may come back;
    // another number from that version upward. Null when none answers.
    virtual void *VInterfaceMatch(CreateInterfaceFn fn, const char *iface, int min = -1) = 0;
};
