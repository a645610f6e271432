// A simulated server that runs the game library alone, without plug-ins, on a game directory
// of its own: a copy of this build's game library and the test maps. A fresh server per test.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "sim_fixture.h"

class GameServerTest : public SimServerTest
{
protected:
    // The map every test starts on (game_test.ent below).
    static const char *const kTestMap;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    // Writes maps/NAME.ent of the test game directory.
    static void WriteMap(const std::string &name, const std::string &entities);

    sim::Options MakeOptions() override;

    sim::Engine &engine() { return server().engine(); }
    // The entity on the edict, as the engine sees it (null when there is none).
    void *Entity(int index);
    // Connects a client and returns its edict index (its player entity's).
    int ConnectPlayer(const std::string &name, const std::string &networkId = "STEAM_0:1:1234");

private:
    static std::string s_gameDir;
};
