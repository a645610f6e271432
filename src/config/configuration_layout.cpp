/*
 * Finds the model, user and option blocks in a parsed KeyValues tree and copies them into the
 * global tables. FillConfiguration empties both tables, then passes each block, or null when it is
 * absent, to its reader. A missing list therefore leaves its table empty, while a missing option
 * block changes no option. Text is copied, so the tree can be freed afterwards.
 */
#include "config/configuration_layout.h"

#include "config/access_letters.h"
#include "config/model_list.h"
#include "config/network_id.h"
#include "config/options.h"
#include "config/user_table.h"
#include "tier1/KeyValues.h"
#include "tier1/strtools.h"

#include <limits.h>

const char kModelListName[] = "models";
const char kSameTeamAccessOnly[] = "SameTeamAccessOnly";
const char kReplacePhysics[] = "ReplacePhysics";
const char kMaxEntityCount[] = "MaxEntityCount";
const char kMaxSpawnsPerPlayer[] = "MaxSpawnsPerPlayer";
const char kRemoveSpawnsOnLeave[] = "RemoveSpawnsOnLeave";

namespace
{
void ReadModels(KeyValues *list)
{
    for (KeyValues *model = list ? list->GetFirstSubKey() : nullptr; model && modelcount < MAX_MODELS;
         model = model->GetNextKey())
    {
        // Stops after MAX_MODELS entries, leaving the spare last record untouched. Duplicates are
        // kept, each as its own entry.
        ModelEntry &entry = models[modelcount++];
        V_strncpy(entry.path, model->GetName(), MAX_MODEL_PATH + 1);
        V_strncpy(entry.name, model->GetString(), MAX_MODEL_NAME + 1);
    }
}

void ReadUsers(KeyValues *list)
{
    for (KeyValues *user = list ? list->GetFirstSubKey() : nullptr; user && usercount < MAX_USERS;
         user = user->GetNextKey())
    {
        UserEntry &entry = users[usercount++];
        V_strncpy(entry.networkId, user->GetName(), sizeof(entry.networkId));
        // Needs both the stored id and the uncut key, so it has to run after the copy.
        DropIdCutShort(entry.networkId, user->GetName());
        entry.accessFlags = ParseAccessLetters(user->GetString());
    }
}

// An option the file leaves out keeps its value.
void ReadSwitch(KeyValues *options, const char *name, bool &option)
{
    // Zero, a negative number or text that is no number turns the switch off.
    if (KeyValues *key = options->FindKey(name))
        option = key->GetInt() > 0;
}

// Saturates instead of wrapping when the configured number is near the limits of an int.
int AddSaturated(int configured, int counted)
{
    // The sum is made in 64 bits: 2147483647 + 350 would overflow an int, and here gives INT_MAX.
    const long long sum = static_cast<long long>(configured) + counted;
    return sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
}

void ReadOptions(KeyValues *options, int entityCount)
{
    if (!options)
        return;
    ReadSwitch(options, kSameTeamAccessOnly, optSameTeamAccessOnly);
    ReadSwitch(options, kReplacePhysics, optReplacePhysics);
    // The file's number is an allowance on top of what the map already holds: 100 with 350
    // entities counted gives a limit of 450.
    if (KeyValues *key = options->FindKey(kMaxEntityCount))
        optMaxEntityCount = AddSaturated(key->GetInt(), entityCount);
    if (KeyValues *key = options->FindKey(kMaxSpawnsPerPlayer))
        optMaxSpawnsPerPlayer = key->GetInt();
    ReadSwitch(options, kRemoveSpawnsOnLeave, optRemoveSpawnsOnLeave);
}
} // namespace

KeyValues *FindModelList(KeyValues *file, const char *gameDescription)
{
    KeyValues *game = file->FindKey(gameDescription);
    return game ? game->FindKey(kModelListName) : nullptr;
}

KeyValues *FindConfiguration(KeyValues *file)
{
    return file->FindKey("Configuration");
}

KeyValues *FindUserList(KeyValues *file)
{
    KeyValues *configuration = FindConfiguration(file);
    return configuration ? configuration->FindKey("Users") : nullptr;
}

KeyValues *FindOptionList(KeyValues *file)
{
    KeyValues *configuration = FindConfiguration(file);
    return configuration ? configuration->FindKey("Options") : nullptr;
}

void FillConfiguration(KeyValues *file, const char *gameDescription, int entityCount)
{
    // The readers append at these counts, so both must be zero first, or a second map start would
    // add to the old lists.
    usercount = 0;
    modelcount = 0;
    ReadModels(FindModelList(file, gameDescription));
    ReadUsers(FindUserList(file));
    ReadOptions(FindOptionList(file), entityCount);
}
