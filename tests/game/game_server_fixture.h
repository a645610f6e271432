// A simulated server that runs the game library alone, without plug-ins, on a game directory
// of its own: a copy of this build's game library and the test maps. A fresh server per test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/sim_game.h"
#include "simulator.h"

class GameServerTest : public ::testing::Test
{
protected:
    // The map every test starts on (game_test.ent below).
    static const char *const kTestMap;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    // Writes maps/NAME.ent of the test game directory.
    static void WriteMap(const std::string &name, const std::string &entities);

    void SetUp() override;
    void TearDown() override;

    sim::Server &server() { return *server_; }
    sim::Engine &engine() { return server_->engine(); }
    std::vector<std::string> Exec(const std::string &line);

    // The edict index of the `nth` entity of the class (counted from 0 in edict order), or -1.
    int FindEntity(const char *className, int nth = 0);
    // The entity on the edict, as the engine sees it (null when there is none).
    void *Entity(int index);
    SimEntityInfo Describe(int index);
    // Connects a client and returns its edict index (its player entity's).
    int ConnectPlayer(const std::string &name, const std::string &networkId = "STEAM_0:1:1234");

private:
    static std::string s_gameDir;
    std::unique_ptr<sim::Server> server_;
};
