// A server on a game directory of its own whose configuration lists five models and three
// users: alice (letter a), frank (letter f) and bea (letter b). Each test may write another
// configuration and start a map to read it. Entities are looked at as the game keeps them.
#pragma once

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/sim_game.h"
#include "support/game_dir_fixture.h"

// Entries 0 to 4; "crate" is in the names of 1 and 2, "2" in the name of 3.
const char kSpawnModels[] = "\t\t\t\"models/props_c17/oildrum001.mdl\" \"oildrum\"\n"
                            "\t\t\t\"models/props_junk/wood_crate001a.mdl\" \"crate\"\n"
                            "\t\t\t\"models/props_junk/wood_crate002a.mdl\" \"bigcrate\"\n"
                            "\t\t\t\"models/props_c17/FurnitureChair001a.mdl\" \"chair2\"\n"
                            "\t\t\t\"models/props_junk/CinderBlock01a.mdl\" \"cinderblock\"\n";

// A configuration with these models and options lines (each "\"Key\" \"value\"\n").
std::string SpawnConfiguration(const std::string &models, const std::string &options);

class SpawnTest : public GameDirServerTest
{
protected:
    void SetUp() override;
    sim::Options MakeOptions() override;
    // The game library the server runs: the build's own (null), or a variant named as the
    // test game directory names them ("without_remove", "without_create").
    virtual const char *GameLibrary() const { return nullptr; }

    // Writes the configuration and starts a map, which reads it.
    void Configure(const std::string &models, const std::string &options);
    // Starts the map and runs its first three frames, which bring the three players back in.
    void StartMap(const std::string &name);
    // The player's edict index.
    int Player(const std::string &name);
    // The texts printed to the player's console by the command.
    std::vector<std::string> Command(const std::string &player, const std::string &command);
    // Edicts that carry an entity now.
    std::set<int> Entities();
    // Entities that are there now and were not in `before`, in edict order.
    std::vector<int> NewEntities(const std::set<int> &before);
    // The entity's recorded calls, without the data description map fetches of the entity
    // access layer.
    std::vector<std::string> Calls(int index);

    size_t seenPrints_ = 0;
};
