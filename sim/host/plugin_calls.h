// The host's calls of a plug-in object's methods. A real host knows the plug-in interface
// only as the table its own compiler lays out, so these go by slot number through
// table_call.h, never through this program's declaration of the interface: a plug-in whose
// table is laid out another way fails here as it would under a real host.
#pragma once

#include <stddef.h>

#include "common/table_call.h"
#include "metamod/ISmmPlugin.h"

namespace sim
{
// The plug-in interface's table, in declaration order; the destructor follows GetApiVersion.
enum PluginSlot : int
{
    kGetApiVersion = 0,
    kLoad = 1 + kDestructorEntries,
    kQueryRunning,
    kUnload,
    kPause,
    kUnpause,
    kGetAuthor,
    kGetName,
    kGetDescription,
    kGetURL,
    kGetLicense,
    kGetVersion,
    kGetDate,
    kGetLogTag,
    kAllPluginsLoaded,
};

class PluginCalls
{
public:
    explicit PluginCalls(ISmmPlugin *plugin) : plugin_(plugin) {}

    int GetApiVersion() const { return TableCall<int()>::Call(plugin_, kGetApiVersion); }
    bool Load(PluginId id, ISmmAPI *api, char *error, size_t maxlength, bool late) const
    {
        return TableCall<bool(PluginId, ISmmAPI *, char *, size_t, bool)>::Call(plugin_, kLoad, id, api, error,
                                                                               maxlength, late);
    }
    bool Unload(char *error, size_t maxlength) const { return WithError(kUnload, error, maxlength); }
    bool Pause(char *error, size_t maxlength) const { return WithError(kPause, error, maxlength); }
    bool Unpause(char *error, size_t maxlength) const { return WithError(kUnpause, error, maxlength); }
    const char *GetAuthor() const { return Text(kGetAuthor); }
    const char *GetName() const { return Text(kGetName); }
    const char *GetLicense() const { return Text(kGetLicense); }
    const char *GetVersion() const { return Text(kGetVersion); }
    const char *GetDate() const { return Text(kGetDate); }
    void AllPluginsLoaded() const { TableCall<void()>::Call(plugin_, kAllPluginsLoaded); }

private:
    bool WithError(PluginSlot slot, char *error, size_t maxlength) const
    {
        return TableCall<bool(char *, size_t)>::Call(plugin_, slot, error, maxlength);
    }
    const char *Text(PluginSlot slot) const { return TableCall<const char *()>::Call(plugin_, slot); }

    ISmmPlugin *plugin_;
};
} // namespace sim
