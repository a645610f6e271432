// What a plug-in shows the host (ISmmPlugin, plug-in API 9), entry for entry in the host's
// order. The host calls nothing past AllPluginsLoaded.
// Threading: the host calls every entry point on the server's main thread.
#pragma once

#include <stddef.h>

#include "interface.h"
#include "metamod/ISmmAPI.h"
#include "table_destructor.h"

#define METAMOD_PLAPI_VERSION 9
#define METAMOD_PLAPI_NAME "ISmmPlugin"

class ISmmPlugin
{
public:
    virtual int GetApiVersion() { return METAMOD_PLAPI_VERSION; }
    TABLE_DESTRUCTOR(ISmmPlugin) {}
    // `error` may be null; `maxlength` counts its characters, the terminator among them.
    virtual bool Load(PluginId id, ISmmAPI *ismm, char *error, size_t maxlength, bool late) = 0;
    virtual bool QueryRunning(char *error, size_t maxlength) { return true; }
    // False refuses; a host that unloads anyway (at shutdown) closes the library regardless.
    virtual bool Unload(char *error, size_t maxlength) { return true; }
    // The host pauses (unpauses) every hook of the plug-in after a true answer; its console
    // objects stay as they are.
    virtual bool Pause(char *error, size_t maxlength) { return true; }
    virtual bool Unpause(char *error, size_t maxlength) { return true; }
    virtual const char *GetAuthor() = 0;
    virtual const char *GetName() = 0;
    virtual const char *GetDescription() = 0;
    virtual const char *GetURL() = 0;
    // A short name of the plug-in's license.
    virtual const char *GetLicense() = 0;
    virtual const char *GetVersion() = 0;
    virtual const char *GetDate() = 0;
    virtual const char *GetLogTag() = 0;
    virtual void AllPluginsLoaded() {}
};
