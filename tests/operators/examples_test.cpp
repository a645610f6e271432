// The scenarios in examples/ stay runnable: each runs in the simulated server with its
// configuration, every line of it succeeding, and the README names each.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/binary_names.h"
#include "common/paths.h"
#include "simulator.h"
#include "support/test_game_dir.h"

namespace
{
const std::string kConfigSuffix = "_config.txt";

// The size test comes first because the sizes are unsigned: with an end longer than the text, the
// subtraction would wrap round to a huge position.
bool EndsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The scenarios' names without their extension. A file ending in kConfigSuffix is a scenario's
// configuration and is left out: throw.txt gives "throw", while throw_config.txt gives nothing.
std::vector<std::string> Examples()
{
    std::vector<std::string> names;
    for (const std::string &file : sim::FilesIn(QUORVEL_EXAMPLES))
        if (EndsWith(file, ".txt") && !EndsWith(file, kConfigSuffix))
            names.push_back(file.substr(0, file.size() - 4));
    return names;
}

// A file that cannot be opened reads as an empty string, with no error of its own.
std::string Read(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ExamplesTest, EveryLineOfEveryExampleSucceeds)
{
    const std::vector<std::string> examples = Examples();
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_GE(examples.size(), 3u);
    for (const std::string &name : examples)
    {
        TestGameDir game("example_" + name);
        // An example may bring its own configuration under its name; one without it runs with the
        // default game directory's.
        const std::string config = sim::JoinPath(QUORVEL_EXAMPLES, name + kConfigSuffix);
        if (sim::FileExists(config))
            game.Copy(config, "addons/quorvel/quorvel_config.txt");
        else
            game.Copy(sim::JoinPath(sim::DefaultGameDir(), "addons/quorvel/quorvel_config.txt"),
                      "addons/quorvel/quorvel_config.txt");
        // Installed as an operator installs it, listed where the host reads its list.
        game.Copy(sim::DefaultPluginPath(), sim::kPluginFile);
        game.Copy(sim::JoinPath(sim::DefaultGameDir(), "addons/metamod/metaplugins.ini"), "addons/metamod/metaplugins.ini");
        sim::Options options;
        options.gameDir = game.Path();
        // The server comes after the copies, since its options point at the directory they fill.
        sim::Server server(options);
        ASSERT_TRUE(server.Start()) << name;
        EXPECT_TRUE(server.StartupPluginsLoaded()) << name;
        std::istringstream lines(Read(sim::JoinPath(QUORVEL_EXAMPLES, name + ".txt")));
        std::string line;
        // A line that stops the server ends the loop without a failure, and the lines after it are
        // not run. The count starts at 1 to match the file's own line numbers.
        for (int number = 1; std::getline(lines, line) && server.Running(); ++number)
        {
            // Drops what earlier lines printed, so that a failure message shows this line's output
            // alone. The second call below runs only when the expectation fails.
            server.TakeOutput();
            EXPECT_TRUE(server.Execute(line)) << name << ".txt, line " << number << ": " << line << "\n"
                                              << ::testing::PrintToString(server.TakeOutput());
        }
    }
}

TEST(ExamplesTest, TheReadmeNamesEveryExample)
{
    const std::string readme = Read(QUORVEL_README);
    // The bars and backticks make the name fill a whole table cell, so a mention in running text
    // or inside a longer name does not count.
    for (const std::string &name : Examples())
        EXPECT_NE(std::string::npos, readme.find("| `" + name + "` |")) << name;
}
} // namespace
