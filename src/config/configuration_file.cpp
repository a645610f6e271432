#include "config/configuration_file.h"

#include "config/access_letters.h"
#include "config/model_list.h"
#include "config/options.h"
#include "config/user_table.h"
#include "engine/eiface.h"
#include "engine/filesystem.h"
#include "metamod/ISmmPlugin.h"
#include "services/plugin_services.h"
#include "tier1/KeyValues.h"
#include "tier1/strtools.h"

#include <limits.h>

namespace
{
const char kUnreadable[] = "[QUORVEL] Could not load quorvel_config.txt\n";

// Under the block that the game's description names (the file itself when it is empty), so
// that one file can hold a model list for each game.
void ReadModels(KeyValues *file)
{
    const char *description = g_Services.serverGameDll->GetGameDescription();
    KeyValues *game = file->FindKey(description);
    KeyValues *list = game ? game->FindKey("models") : nullptr;
    if (!list)
        return;
    for (KeyValues *model = list->GetFirstSubKey(); model && modelcount < MAX_MODELS; model = model->GetNextKey())
    {
        ModelEntry &entry = models[modelcount++];
        V_strncpy(entry.path, model->GetName(), MAX_MODEL_PATH + 1);
        V_strncpy(entry.name, model->GetString(), MAX_MODEL_NAME + 1);
    }
}

void ReadUsers(KeyValues *configuration)
{
    KeyValues *list = configuration->FindKey("Users");
    if (!list)
        return;
    for (KeyValues *user = list->GetFirstSubKey(); user && usercount < MAX_USERS; user = user->GetNextKey())
    {
        UserEntry &entry = users[usercount++];
        V_strncpy(entry.networkId, user->GetName(), sizeof(entry.networkId));
        entry.accessFlags = ParseAccessLetters(user->GetString());
    }
}

// An option the file leaves out keeps its value.
void ReadSwitch(KeyValues *options, const char *name, bool &option)
{
    if (KeyValues *key = options->FindKey(name))
        option = key->GetInt() > 0;
}

// Saturates instead of wrapping when the configured number is near the limits of an int.
int AddSaturated(int configured, int counted)
{
    const long long sum = static_cast<long long>(configured) + counted;
    return sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
}

void ReadOptions(KeyValues *configuration)
{
    KeyValues *options = configuration->FindKey("Options");
    if (!options)
        return;
    ReadSwitch(options, "SameTeamAccessOnly", optSameTeamAccessOnly);
    ReadSwitch(options, "ReplacePhysics", optReplacePhysics);
    if (KeyValues *key = options->FindKey("MaxEntityCount"))
        optMaxEntityCount = AddSaturated(key->GetInt(), g_Services.engine->GetEntityCount());
}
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
    if (!file->LoadFromFile(g_Services.fileSystem, path, nullptr))
    {
        g_Services.host->ConPrint(kUnreadable);
        file->deleteThis();
        return false;
    }

    // A file that opens counts as read, whatever its faults: the tables hold what it gave.
    usercount = 0;
    modelcount = 0;
    ReadModels(file);
    if (KeyValues *configuration = file->FindKey("Configuration"))
    {
        ReadUsers(configuration);
        ReadOptions(configuration);
    }
    file->deleteThis();
    return true;
}
