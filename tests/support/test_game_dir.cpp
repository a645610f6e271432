/*
 * Builds a directory tree that a server can run from and lets a test fill it. The constructor
 * first clears what an earlier run left under the same name, then copies in the libraries. Write,
 * Copy and Remove take paths relative to the game folder, not the server root. Their fatal
 * assertions end the helper but not the test body that called it.
 */
#include "test_game_dir.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/binary_names.h"
#include "common/paths.h"
#include "simulator.h"

namespace fs = std::filesystem;

namespace
{
const std::string kGameLibrary = std::string("bin/") + sim::kGameLibraryFile;
// The host, where Metamod:Source is installed, under the game library's name.
const std::string kHostLibrary = std::string("addons/metamod/bin/") + sim::kGameLibraryFile;
} // namespace

std::string TestPluginPath()
{
    return TestPluginPathWithoutSuffix() + sim::kBinarySuffix;
}

std::string TestPluginPathWithoutSuffix()
{
    return sim::JoinPath(sim::ProgramDirectory(), "sim_test_plugin");
}

std::string GameLibraryInGameDir()
{
    return kGameLibrary;
}

std::string HostLibraryInGameDir()
{
    return kHostLibrary;
}

std::string GameLibraryVariant(const std::string &variant)
{
    // An empty name means the plain library in the build's default game directory;
    // "without_remove" is looked up in the folder of that name under game-variants, beside the
    // program's directory.
    if (variant.empty())
        return sim::JoinPath(sim::DefaultGameDir(), kGameLibrary);
    const std::string variants = sim::JoinPath(sim::ProgramDirectory(), sim::JoinPath("..", "game-variants"));
    return sim::JoinPath(sim::JoinPath(variants, variant), sim::kGameLibraryFile);
}

TestGameDir::TestGameDir(const std::string &name, bool withGameLibrary)
{
    const std::string servers = sim::JoinPath(sim::ProgramDirectory(), sim::JoinPath("..", "test-servers"));
    root_ = sim::JoinPath(servers, name);
    path_ = sim::JoinPath(root_, "game");
    std::error_code ignored;
    // Errors are dropped here, while create_directories below has no error argument and throws if
    // the folder cannot be made.
    fs::remove_all(root_, ignored);
    fs::create_directories(path_);
    // These belong in the root's bin, above the game folder, so CopyFile gets a full target; Copy
    // would put them under `path_`.
    for (const char *library : {sim::kTier0File, sim::kVstdlibFile})
        CopyFile(sim::JoinPath(sim::ProgramDirectory(), library), sim::JoinPath(sim::JoinPath(root_, "bin"), library));
    if (withGameLibrary)
    {
        Copy(sim::JoinPath(sim::DefaultGameDir(), "gameinfo.txt"), "gameinfo.txt");
        Copy(GameLibraryVariant(""), kGameLibrary);
        Copy(sim::JoinPath(sim::DefaultGameDir(), kHostLibrary), kHostLibrary);
    }
}

void TestGameDir::Write(const std::string &relative, const std::string &contents) const
{
    const std::string file = sim::JoinPath(path_, relative);
    fs::create_directories(fs::path(file).parent_path());
    // Binary mode keeps line ends exactly as given, so the file holds the same bytes on Windows
    // and Linux.
    std::ofstream out(file, std::ios::binary);
    out << contents;
    ASSERT_TRUE(out.good()) << "could not write " << file;
}

void TestGameDir::WriteGameInfo(const std::string &searchPaths) const
{
    Write("gameinfo.txt", "\"GameInfo\"\n{\n\tgame\t\"Test\"\n\tFileSystem\n\t{\n\t\tSearchPaths\n\t\t{\n\t\t\t" +
                              searchPaths + "\n\t\t}\n\t}\n}\n");
}

void TestGameDir::Remove(const std::string &relative) const
{
    const std::string file = sim::JoinPath(path_, relative);
    std::error_code error;
    // remove_all returns 0 when nothing was there, so removing a path that does not exist fails
    // the test.
    ASSERT_GT(fs::remove_all(file, error), 0u) << "could not delete " << file;
}

void TestGameDir::Copy(const std::string &source, const std::string &relative) const
{
    CopyFile(source, sim::JoinPath(path_, relative));
}

void TestGameDir::CopyFile(const std::string &source, const std::string &target)
{
    std::ifstream in(source, std::ios::binary);
    ASSERT_TRUE(in.good()) << "could not read " << source;
    fs::create_directories(fs::path(target).parent_path());
    std::ofstream out(target, std::ios::binary);
    // An empty source also fails the check below, because streaming a buffer that yields no
    // characters sets failbit.
    out << in.rdbuf();
    ASSERT_TRUE(out.good()) << "could not write " << target;
}
