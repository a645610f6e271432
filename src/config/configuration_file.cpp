#include "config/configuration_file.h"

#include "config/configuration_layout.h"
#include "engine/eiface.h"
#include "engine/filesystem.h"
#include "metamod/ISmmPlugin.h"
#include "services/plugin_services.h"
#include "tier1/KeyValues.h"
#include "tier1/strtools.h"

namespace
{
const char kUnreadable[] = "[QUORVEL] Could not load quorvel_config.txt\n";
} // namespace

bool ReadConfigurationFile()
{
    KeyValues *file = new KeyValues("quorvel_config.txt");
    if (!file)
    {
        g_Services.host->ConPrint(kUnreadable);
        return false;
    }
    char gameDir[192];
    g_Services.engine->GetGameDir(gameDir, sizeof(gameDir));
    char path[256];
    V_snprintf(path, sizeof(path), "%s/addons/quorvel/quorvel_config.txt", gameDir);
    // The reader takes the basic file operations: a base of the file system with a table of
    // its own, after the application system's.
    IBaseFileSystem *files = g_Services.fileSystem;
    if (!file->LoadFromFile(files, path, nullptr))
    {
        g_Services.host->ConPrint(kUnreadable);
        file->deleteThis();
        return false;
    }

    // A file that opens counts as read, whatever its faults: the tables hold what it gave.
    FillConfiguration(file, g_Services.serverGameDll->GetGameDescription(), g_Services.engine->GetEntityCount());
    file->deleteThis();
    return true;
}
