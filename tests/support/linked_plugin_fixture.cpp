/*
 * Keeps one server for a whole suite: it is started before the suite's first test, its pending
 * output is thrown away before each test, and it is dropped after the last.
 */
#include "linked_plugin_fixture.h"

// The plug-in's entry point, linked in from quorvel_core.
extern "C" void *CreateInterface(const char *name, int *returnCode);

std::unique_ptr<sim::Server> LinkedPluginTest::server_;
std::vector<std::string> LinkedPluginTest::startOutput_;

void LinkedPluginTest::SetUpTestSuite()
{
    StartServer(sim::Options());
}

void LinkedPluginTest::StartServer(sim::Options options)
{
    options.pluginFactory = &CreateInterface;
    server_.reset(new sim::Server(options));
    const bool started = server_->Start();
    // Taken before a failed server is dropped, so that SetUp can still print why the start failed.
    startOutput_ = server_->TakeOutput();
    if (!started)
        server_.reset();
}

void LinkedPluginTest::TearDownTestSuite()
{
    server_.reset();
}

void LinkedPluginTest::SetUp()
{
    ASSERT_TRUE(server_) << "the simulated server did not start: " << ::testing::PrintToString(startOutput_);
    server_->TakeOutput();
}

std::vector<std::string> LinkedPluginTest::Exec(const std::string &line)
{
    server_->Exec(line);
    return server_->TakeOutput();
}
