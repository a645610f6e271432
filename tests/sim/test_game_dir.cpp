/*
 * Builds a game directory on disk for a test, in a folder next to the program's own, and fills it
 * file by file. The constructor first clears what an earlier run left under the same name, then
 * copies the game library in if asked. Copy reads a whole file into memory and hands it to Write,
 * which makes the parent folders. Two tests that use one name therefore share, and wipe, one
 * directory.
 */
#include "test_game_dir.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/binary_names.h"
#include "common/paths.h"
#include "host/plugin_list.h"
#include "simulator.h"

#if defined(_WIN32)
#include <direct.h>
#include <windows.h>
#else
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
const std::string kGameLibrary = std::string("bin/") + sim::kGameLibraryFile;

// A folder that already exists makes the call fail, and the result is ignored, so callers need not
// look first.
void MakeDirectory(const std::string &path)
{
#if defined(_WIN32)
    _mkdir(path.c_str());
#else
    mkdir(path.c_str(), 0755);
#endif
}

// Every folder on the way to `file`.
void MakeParents(const std::string &file)
{
    // Starting at 1 keeps a leading slash from giving an empty name; for a/b/c.txt this makes a,
    // then a/b.
    for (size_t at = file.find_first_of("/\\", 1); at != std::string::npos; at = file.find_first_of("/\\", at + 1))
        MakeDirectory(file.substr(0, at));
}

// Works depth first, because neither system removes a folder that still has entries.
void RemoveTree(const std::string &path)
{
#if defined(_WIN32)
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            const std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            const std::string child = path + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
                DeleteFileA(child.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(path.c_str());
#else
    if (DIR *folder = opendir(path.c_str()))
    {
        while (const dirent *entry = readdir(folder))
        {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            const std::string child = path + "/" + name;
            struct stat info;
            // lstat does not follow links, so a link to a folder is itself unlinked and the folder
            // it points to keeps its files.
            if (lstat(child.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
                RemoveTree(child);
            else
                unlink(child.c_str());
        }
        closedir(folder);
    }
    rmdir(path.c_str());
#endif
}
} // namespace

std::string TestPluginPath()
{
    return TestPluginPathWithoutSuffix() + sim::kBinarySuffix;
}

std::string TestPluginPathWithoutSuffix()
{
    return sim::JoinPath(sim::ProgramDirectory(), "sim_test_plugin");
}

TestGameDir::TestGameDir(const std::string &name, bool withGameLibrary)
{
    const std::string root = sim::JoinPath(sim::ProgramDirectory(), sim::JoinPath("..", "test-games"));
    MakeDirectory(root);
    path_ = sim::JoinPath(root, name);
    RemoveTree(path_);
    MakeDirectory(path_);
    if (withGameLibrary)
        Copy(sim::JoinPath(sim::DefaultGameDir(), kGameLibrary), kGameLibrary);
}

void TestGameDir::Write(const std::string &relative, const std::string &contents) const
{
    const std::string file = sim::JoinPath(path_, relative);
    MakeParents(file);
    // Binary mode, or Windows would widen each newline byte and spoil a copied library.
    std::ofstream out(file, std::ios::binary);
    out << contents;
    ASSERT_TRUE(out.good()) << "could not write " << file;
}

void TestGameDir::Copy(const std::string &source, const std::string &relative) const
{
    std::ifstream in(source, std::ios::binary);
    // A failed ASSERT returns from Copy alone: nothing is written, and the caller carries on.
    ASSERT_TRUE(in.good()) << "could not read " << source;
    std::ostringstream contents;
    contents << in.rdbuf();
    Write(relative, contents.str());
}
