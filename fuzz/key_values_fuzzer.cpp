// The key-value reader as the plug-in reads its configuration: through the engine's file
// system, with #include, and then the plug-in's own filling of its tables from the tree. The
// input is up to four files cut apart by kFileBreak; the first is the configuration file,
// the others sit where its includes (and theirs) can name them.
#include <stddef.h>
#include <stdint.h>

#include <string.h>

#include <string>
#include <vector>

#include "config/configuration_layout.h"
#include "config/model_list.h"
#include "config/user_table.h"
#include "fuzz_files.h"
#include "sim_engine/game_file_system.h"
#include "tier0/module_warning.h"
#include "tier1/KeyValues.h"

namespace
{
const char kFileBreak[] = "\n--8<--\n";
const char *const kFiles[] = {
    "addons/quorvel/quorvel_config.txt",
    "addons/quorvel/users.txt",
    "addons/quorvel/more/models.txt",
    "addons/options.txt",
};
const size_t kFileCount = sizeof(kFiles) / sizeof(kFiles[0]);

void Quiet(const char *) {}

// Every key of the tree, read every way the plug-in reads one. Without recursion: the
// input decides how deep the tree is.
void Walk(KeyValues *root)
{
    std::vector<KeyValues *> pending{root};
    while (!pending.empty())
    {
        KeyValues *key = pending.back();
        pending.pop_back();
        for (; key; key = key->GetNextKey())
        {
            FuzzTouch(key->GetName());
            FuzzTouch(key->GetString());
            FuzzTouch(key->GetInt());
            if (KeyValues *sub = key->GetFirstSubKey())
                pending.push_back(sub);
        }
    }
    FuzzTouch(root->FindKey("Configuration/Users"));
    FuzzTouch(root->GetString("Configuration/Options/MaxEntityCount", "none"));
    FuzzTouch(root->GetInt("Configuration/Options/ReplacePhysics", -1));
}

// The tables the plug-in fills from the tree stay inside their bounds, and every user entry
// can be asked about any ID.
void CheckTables()
{
    if (usercount < 0 || usercount > MAX_USERS || modelcount < 0 || modelcount > MAX_MODELS)
        FuzzFail("a table count is out of its range");
    for (int i = 0; i <= modelcount && i <= MAX_MODELS; ++i)
        if (!memchr(models[i].name, '\0', MAX_MODEL_NAME + 1) || !memchr(models[i].path, '\0', MAX_MODEL_PATH + 1))
            FuzzFail("a model record is not terminated within its length");
    for (int i = 0; i <= usercount && i <= MAX_USERS; ++i)
        if (!memchr(users[i].networkId, '\0', sizeof(users[i].networkId)))
            FuzzFail("a user record is not terminated");
    for (const char *id : {"STEAM_0:1:1234", "STEAM_1:0:7", "[U:1:2469]", "BOT", "", "*"})
        FuzzTouch(FindUserEntry(id));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzGameDir game("key-values");
    static sim::GameFileSystem fileSystem;
    static const bool ready = [] {
        SetConsoleOutput(Quiet);
        fileSystem.SetRoot(game.Path());
        return true;
    }();
    (void)ready;

    const std::string input(reinterpret_cast<const char *>(data), size);
    size_t at = 0;
    for (size_t i = 0; i < kFileCount; ++i)
    {
        if (at == std::string::npos)
        {
            game.Remove(kFiles[i]);
            continue;
        }
        const size_t cut = input.find(kFileBreak, at);
        game.Write(kFiles[i], input.substr(at, cut == std::string::npos ? std::string::npos : cut - at));
        at = cut == std::string::npos ? cut : cut + sizeof(kFileBreak) - 1;
    }

    KeyValues *tree = new KeyValues("quorvel_config.txt");
    const std::string path = game.Path() + "/" + kFiles[0];
    // The file is there and readable: whatever it holds, the load stands.
    if (!tree->LoadFromFile(&fileSystem, path.c_str()))
        FuzzFail("LoadFromFile refused a readable file");
    Walk(tree);
    FillConfiguration(tree, "Deathmatch", 50);
    CheckTables();
    tree->deleteThis();
    return 0;
}
