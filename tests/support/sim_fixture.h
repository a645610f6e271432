// A fresh simulated server per test, with the real plug-in binary loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/sim_game.h"
#include "simulator.h"

class SimServerTest : public ::testing::Test
{
protected:
    // The server's options; by default the deliverable of this build, the built-in map.
    virtual sim::Options MakeOptions();

    void SetUp() override;
    void TearDown() override;

    sim::Server &server() { return *server_; }
    // Runs one console line and returns the output lines produced since the last look.
    std::vector<std::string> Exec(const std::string &line);
    // What the server printed while it started (the plug-in's load, the first map).
    const std::vector<std::string> &StartOutput() const { return startOutput_; }
    // The edict index of the `nth` entity of the class (counted from 0 in edict order), or -1.
    int EntityIndex(const char *className, int nth = 0);
    // The entity on edict `index` as the game keeps it.
    SimEntityInfo Describe(int index);
    // The texts among `lines` that the player's hint box ("hint") or console ("console") received.
    static std::vector<std::string> Received(const std::vector<std::string> &lines, const char *box,
                                             const std::string &name);

private:
    std::unique_ptr<sim::Server> server_;
    std::vector<std::string> startOutput_;
};
