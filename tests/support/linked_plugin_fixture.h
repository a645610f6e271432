// One simulated server per test program, with the plug-in's code linked into the program
// (white-box tests). The plug-in's static state lives as long as the program, so the tests
// of a program share this server and reset what they change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simulator.h"

class LinkedPluginTest : public ::testing::Test
{
protected:
    // The server of the build's game directory. A suite that wants other options declares a
    // SetUpTestSuite of its own that calls StartServer.
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static void StartServer(sim::Options options);
    void SetUp() override;

    static sim::Server &server() { return *server_; }
    // Runs one console line and returns the output lines produced since the last look.
    static std::vector<std::string> Exec(const std::string &line);
    static const std::vector<std::string> &StartOutput() { return startOutput_; }

private:
    static std::unique_ptr<sim::Server> server_;
    static std::vector<std::string> startOutput_;
};
