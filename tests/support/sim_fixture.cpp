/*
 * Builds and starts a server before each test and destroys it afterwards. SetUp and Exec drain the
 * same output, so lines taken by one call are not returned by the next. The lookups go past the
 * console and read the engine's edicts and the game's own records.
 */
#include "sim_fixture.h"

#include <string.h>

sim::Options SimServerTest::MakeOptions()
{
    sim::Options options;
    options.pluginPath = sim::DefaultPluginPath();
    return options;
}

void SimServerTest::SetUp()
{
    // The call is virtual, so a derived fixture changes the server by overriding MakeOptions; its
    // members already exist when SetUp runs.
    server_.reset(new sim::Server(MakeOptions()));
    // The message is evaluated only on failure, so after a good start the output is still there
    // for the next line.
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

int SimServerTest::EntityIndex(const char *className, int nth)
{
    for (int index = 0; index < MAX_EDICTS; ++index)
    {
        edict_t *edict = server_->engine().Edict(index);
        if (edict->IsFree() || !edict->GetUnknown() || strcmp(edict->GetClassName(), className) != 0)
            continue;
        // `nth` counts down over the matches: given 1, the first match lowers it to 0 and the
        // second is returned.
        if (nth-- == 0)
            return index;
    }
    return -1;
}

SimEntityInfo SimServerTest::Describe(int index)
{
    SimEntityInfo info;
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed lookup marks the
    // test and still returns `info`.
    EXPECT_TRUE(server_->engine().Game()->DescribeEntity(server_->engine().Edict(index), &info)) << "edict " << index;
    return info;
}

std::vector<std::string> SimServerTest::Received(const std::vector<std::string> &lines, const char *box,
                                                 const std::string &name)
{
    std::vector<std::string> picked;
    // For the box "hint" and the name "alice" the prefix is "[hint -> alice] "; only the text
    // after it is kept.
    const std::string prefix = std::string("[") + box + " -> " + name + "] ";
    for (const std::string &line : lines)
        if (line.compare(0, prefix.size(), prefix) == 0)
            picked.push_back(line.substr(prefix.size()));
    return picked;
}
