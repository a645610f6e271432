/*
 * Runs a server on a written configuration with three players and reports what a command printed
 * and created. SetUp writes the file, starts the server and connects the players; Configure
 * replaces the file and restarts the map. Command returns a player's new prints, using seenPrints_
 * as the mark of what was already read. Entities and NewEntities compare the edicts before and
 * after.
 */
#include "spawn_fixture.h"

#include "support/configuration_text.h"

std::string SpawnConfiguration(const std::string &models, const std::string &options)
{
    return ConfigurationFile(models, "\t\t\t\"STEAM_0:1:1\" \"a\"\n\t\t\t\"STEAM_0:1:2\" \"f\"\n\t\t\t\"STEAM_0:1:3\" \"b\"\n",
                             options);
}

sim::Options SpawnTest::MakeOptions()
{
    // Null keeps the standard game library; a variant is copied over it before the options are
    // made.
    if (const char *variant = GameLibrary())
        game_.Copy(GameLibraryVariant(variant), GameLibraryInGameDir());
    return GameDirServerTest::MakeOptions();
}

void SpawnTest::SetUp()
{
    game_.Write("addons/quorvel/quorvel_config.txt", SpawnConfiguration(kSpawnModels, "\"MaxEntityCount\" \"100\"\n"));
    GameDirServerTest::SetUp();
    Exec("connect alice STEAM_0:1:1");
    Exec("connect frank STEAM_0:1:2");
    Exec("connect bea STEAM_0:1:3");
    // Whatever was printed while connecting is skipped, so the first Command returns only its own
    // replies.
    seenPrints_ = server().engine().ClientPrints().size();
}

void SpawnTest::Configure(const std::string &models, const std::string &options)
{
    game_.Write("addons/quorvel/quorvel_config.txt", SpawnConfiguration(models, options));
    StartMap("dm_quorvel");
    seenPrints_ = server().engine().ClientPrints().size();
}

void SpawnTest::StartMap(const std::string &name)
{
    Exec("map " + name);
    Exec("run 0.045");
}

int SpawnTest::Player(const std::string &name)
{
    return server().engine().ClientIndex(name);
}

std::vector<std::string> SpawnTest::Command(const std::string &player, const std::string &command)
{
    Exec("as " + player + " " + command);
    const int client = Player(player);
    std::vector<std::string> texts;
    const auto &prints = server().engine().ClientPrints();
    // The mark moves past other players' prints too; those are dropped and no later call returns
    // them.
    for (; seenPrints_ < prints.size(); ++seenPrints_)
        if (prints[seenPrints_].clientIndex == client)
            texts.push_back(prints[seenPrints_].text);
    return texts;
}

std::set<int> SpawnTest::Entities()
{
    std::set<int> indices;
    for (int index = 0; index < MAX_EDICTS; ++index)
    {
        edict_t *edict = server().engine().Edict(index);
        // An edict in use but with no entity behind it is not counted.
        if (!edict->IsFree() && edict->GetUnknown())
            indices.insert(index);
    }
    return indices;
}

std::vector<int> SpawnTest::NewEntities(const std::set<int> &before)
{
    std::vector<int> added;
    // An entity that takes over an index already in the earlier set does not show up as new.
    for (int index : Entities())
        if (!before.count(index))
            added.push_back(index);
    return added;
}

std::vector<std::string> SpawnTest::Calls(int index)
{
    const SimEntityInfo info = Describe(index);
    std::vector<std::string> calls;
    for (int i = 0; i < info.callCount; ++i)
        if (std::string(info.calls[i]) != "GetDataDescMap")
            calls.push_back(info.calls[i]);
    return calls;
}
