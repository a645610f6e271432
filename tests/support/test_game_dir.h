// A game directory of a test's own, under the build tree: the build's game library copied
// in, plus whatever files the test writes (plug-in lists, maps). Made afresh per test.
#pragma once

#include <string>

// The test plug-in built beside the test programs (sim_test_plugin_i486.so / .dll).
std::string TestPluginPath();
// The same without its platform suffix, as plug-in lists and `meta load` name it.
std::string TestPluginPathWithoutSuffix();

// Where a server keeps its game library, relative to the game directory.
std::string GameLibraryInGameDir();
// This build's game library, or a variant of it that lacks functions plug-ins find in it by
// themselves: "without_create", "without_remove", "without_both".
std::string GameLibraryVariant(const std::string &variant);

class TestGameDir
{
public:
    // <build>/test-games/NAME, emptied and holding bin/<game library> unless told otherwise.
    explicit TestGameDir(const std::string &name, bool withGameLibrary = true);

    const std::string &Path() const { return path_; }
    // Writes `contents` to `relative` under the directory, making folders as needed.
    void Write(const std::string &relative, const std::string &contents) const;
    // Copies `source` to `relative` under the directory.
    void Copy(const std::string &source, const std::string &relative) const;
    // Deletes the file or folder `relative` under the directory, with what the folder holds.
    void Remove(const std::string &relative) const;

private:
    std::string path_;
};
