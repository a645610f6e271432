// The plug-in host: what a plug-in implements (ISmmPlugin) and what the host offers it (ISmmAPI).
// Threading: the host calls every entry point on the server's main thread.
#pragma once

#include <stddef.h>

#include "interface.h"
#include "table_destructor.h"

#define METAMOD_PLAPI_VERSION 9
#define METAMOD_PLAPI_NAME "ISmmPlugin"

typedef int PluginId;

class ConCommandBase;
class CGlobalVars;
class ISmmPlugin;

class ISmmAPI
{
public:
    // Host-level interfaces by name ("ISourceHook"); `ret` and `id` may be null.
    virtual void *MetaFactory(const char *name, int *ret, PluginId *id) = 0;
    // The engine's and the game library's interface factories.
    virtual CreateInterfaceFn engineFactory(bool syn = true) = 0;
    virtual CreateInterfaceFn serverFactory(bool syn = true) = 0;
    // Asks `fn` for `iface` ("Name007") or a compatible version. `min` -1 searches from the
    // named version upward; 0 searches from version 1 upward. Null when none answers.
    virtual void *VInterfaceMatch(CreateInterfaceFn fn, const char *iface, int min = -1) = 0;
    virtual CGlobalVars *pGlobals() = 0;
    // Hands a console object to the engine's console on behalf of `plugin`.
    virtual bool RegisterConCmdBase(ISmmPlugin *plugin, ConCommandBase *pCommand) = 0;
    virtual void ConPrint(const char *str) = 0;
    virtual void ConPrintf(const char *fmt, ...) = 0;
};

class ISmmPlugin
{
public:
    virtual int GetApiVersion() { return METAMOD_PLAPI_VERSION; }
    TABLE_DESTRUCTOR(ISmmPlugin) {}
    // `error` may be null; `maxlength` counts its characters.
    virtual bool Load(PluginId id, ISmmAPI *ismm, char *error, size_t maxlength, bool late) = 0;
    virtual bool QueryRunning(char *error, size_t maxlength) { return true; }
    virtual bool Unload(char *error, size_t maxlength) = 0;
    virtual bool Pause(char *error, size_t maxlength) = 0;
    virtual bool Unpause(char *error, size_t maxlength) = 0;
    virtual const char *GetAuthor() = 0;
    virtual const char *GetName() = 0;
    virtual const char *GetDescription() = 0;
    virtual const char *GetURL() = 0;
    virtual const char *GetVersion() = 0;
    virtual const char *GetDate() = 0;
    virtual const char *GetLogTag() = 0;
    virtual void AllPluginsLoaded() {}
};
