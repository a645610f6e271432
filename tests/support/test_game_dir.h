// A server tree of a test's own, under the build tree, laid out as the build's: a server root
// holding the engine's support libraries in bin/, and below it the game folder with the
// build's gameinfo.txt and game library copied in, plus whatever files the test writes
// (plug-in lists, maps). Made afresh per test.
#pragma once

#include <string>

// The test plug-in built beside the test programs (sim_test_plugin_i486.so / .dll).
std::string TestPluginPath();
// The same without its platform suffix, as plug-in lists and `meta load` name it.
std::string TestPluginPathWithoutSuffix();

// Where a server keeps its game library, relative to the game directory.
std::string GameLibraryInGameDir();
// Where the host stands, relative to the game directory.
std::string HostLibraryInGameDir();
// This build's game library, or a variant of it that lacks functions plug-ins find in it by
// themselves: "without_create", "without_remove", "without_both".
std::string GameLibraryVariant(const std::string &variant);

class TestGameDir
{
public:
    // The game folder <build>/test-servers/NAME/game, emptied and holding gameinfo.txt, the
    // game library in bin/ and the host in addons/metamod/bin/ unless told otherwise.
    explicit TestGameDir(const std::string &name, bool withGameLibrary = true);

    // The game folder.
    const std::string &Path() const { return path_; }
    // The server root above it.
    const std::string &Root() const { return root_; }
    // A gameinfo.txt whose SearchPaths block holds `searchPaths` (lines such as
    // "GameBin |gameinfo_path|bin").
    void WriteGameInfo(const std::string &searchPaths) const;
    // Writes `contents` to `relative` under the directory, making folders as needed.
    void Write(const std::string &relative, const std::string &contents) const;
    // Copies `source` to `relative` under the directory.
    void Copy(const std::string &source, const std::string &relative) const;
    // Deletes the file or folder `relative` under the directory, with what the folder holds.
    void Remove(const std::string &relative) const;

private:
    static void CopyFile(const std::string &source, const std::string &target);

    std::string root_;
    std::string path_;
};
