#include "sim_fixture.h"

sim::Options SimServerTest::MakeOptions()
{
    sim::Options options;
    options.pluginPath = sim::DefaultPluginPath();
    return options;
}

void SimServerTest::SetUp()
{
    server_.reset(new sim::Server(MakeOptions()));
    ASSERT_TRUE(server_->Start()) << ::testing::PrintToString(server_->TakeOutput());
    startOutput_ = server_->TakeOutput();
}

void SimServerTest::TearDown()
{
    server_.reset();
}

std::vector<std::string> SimServerTest::Exec(const std::string &line)
{
    server_->Exec(line);
    return server_->TakeOutput();
}
