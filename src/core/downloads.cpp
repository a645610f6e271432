// Files the clients fetch from the server: the engine's "downloadables" string table.
#include "core/quorvel_plugin.h"
#include "engine/eiface.h"
#include "engine/networkstringtabledefs.h"

#include <string.h>

// The engine locks its tables once a level has loaded; the lock is lifted for the one string
// and put back as it was.
void QuorvelPlugin::AddDownload(const char *path)
{
    INetworkStringTable *table = stringTables->FindTable("downloadables");
    if (!table)
        return;
    const bool wasLocked = engine->LockNetworkStringTables(false);
    table->AddString(path, static_cast<int>(strlen(path)) + 1, nullptr);
    engine->LockNetworkStringTables(wasLocked);
}
