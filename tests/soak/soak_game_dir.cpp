/*
 * Prepares a fresh game directory for one run: it wipes the named one, makes the folders again and
 * copies in the game library, the host, gameinfo.txt and two maps from the default game directory.
 * No configuration is written here; the caller puts it at ConfigurationPath before starting the
 * server.
 */
#include "soak_game_dir.h"

#include <stdio.h>

#include <filesystem>

#include "common/binary_names.h"
#include "common/paths.h"
#include "simulator.h"

namespace fs = std::filesystem;

std::string MakeSoakGameDir(const std::string &name)
{
    const std::string dir = sim::JoinPath(sim::ProgramDirectory(), sim::JoinPath("..", name));
    const std::string source = sim::DefaultGameDir();
    // With an error_code passed, a failing call sets it instead of throwing.
    std::error_code error;
    // Everything under the directory goes, so the name must be one that nothing else uses.
    fs::remove_all(dir, error);
    fs::create_directories(fs::path(dir) / "bin", error);
    fs::create_directories(fs::path(dir) / "maps", error);
    fs::create_directories(fs::path(dir) / "addons" / "quorvel", error);
    fs::copy_file(fs::path(source) / "bin" / sim::kGameLibraryFile, fs::path(dir) / "bin" / sim::kGameLibraryFile, error);
    fs::copy_file(fs::path(source) / "gameinfo.txt", fs::path(dir) / "gameinfo.txt", error);
    fs::create_directories(fs::path(dir) / "addons" / "metamod" / "bin", error);
    // The host has the same file name as the game library; only the folder tells them apart.
    fs::copy_file(fs::path(source) / "addons" / "metamod" / "bin" / sim::kGameLibraryFile,
                  fs::path(dir) / "addons" / "metamod" / "bin" / sim::kGameLibraryFile, error);
    if (error)
    {
        fprintf(stderr, "soak: cannot copy the game library, the host and gameinfo.txt into %s: %s\n", dir.c_str(), error.message().c_str());
        return std::string();
    }
    // The long map is left out: reading half a megabyte at every map start would slow the
    // soak down without exercising anything the other maps do not.
    for (const char *map : {"dm_props.ent", "dm_props_case.ent"})
    {
        fs::copy_file(fs::path(source) / "maps" / map, fs::path(dir) / "maps" / map, error);
        if (error)
        {
            fprintf(stderr, "soak: cannot copy the map %s: %s\n", map, error.message().c_str());
            return std::string();
        }
    }
    return dir;
}

std::string ConfigurationPath(const std::string &gameDir)
{
    return sim::JoinPath(gameDir, "addons/quorvel/quorvel_config.txt");
}
