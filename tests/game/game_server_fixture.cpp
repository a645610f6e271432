/*
 * Builds a throwaway game directory for each test suite and points the simulated server at it. The
 * suite's set-up copies in the game library, gameinfo.txt and the metamod library, then writes the
 * standard map; the tear-down deletes the whole tree. All of it hangs on the static game directory
 * path, which must be set before a map is written or the options are made. The remaining helpers
 * turn edict indices and client names into entities and indices for the tests.
 */
#include "game_server_fixture.h"

#include "common/binary_names.h"
#include "common/paths.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{

// The props stand on the floor so that frames leave them where they are.
const char *const kTestMapEntities = R"({
"classname" "worldspawn"
"model" "maps/game_test.bsp"
"skyname" "sky_test"
}
{
"classname" "info_player_deathmatch"
"origin" "-256 0 0"
"angles" "0 0 0"
}
{
"classname" "info_player_deathmatch"
"origin" "256 0 0"
"angles" "10 180 0"
}
{
"classname" "prop_physics"
"model" "models/props_c17/oildrum001.mdl"
"origin" "0 128 0"
"targetname" "drum"
}
{
"classname" "prop_physics_override"
"model" "models/props_junk/wood_crate001a.mdl"
"origin" "0 256 0"
}
{
"classname" "prop_physics_multiplayer"
"model" "models/props_junk/CinderBlock01a.mdl"
"origin" "0 384 0"
}
{
"classname" "prop_vehicle_driveable"
"model" "models/buggy.mdl"
"origin" "512 512 0"
"vehiclescript" "scripts/vehicles/jeep_test.txt"
}
{
"classname" "weapon_crowbar"
"origin" "64 -64 0"
}
)";
} // namespace

const char *const GameServerTest::kTestMap = "game_test";
std::string GameServerTest::s_gameDir;

void GameServerTest::SetUpTestSuite()
{
    // The clock's count goes into the directory name, so that runs do not share a folder.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // A server root of its own, the game folder below it.
    const fs::path dir = fs::temp_directory_path() / ("quorvel-game-test-" + std::to_string(stamp)) / "game";
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "maps");
    fs::copy_file(fs::path(sim::DefaultGameDir()) / "bin" / sim::kGameLibraryFile, dir / "bin" / sim::kGameLibraryFile);
    fs::copy_file(fs::path(sim::DefaultGameDir()) / "gameinfo.txt", dir / "gameinfo.txt");
    fs::create_directories(dir / "addons" / "metamod" / "bin");
    fs::copy_file(fs::path(sim::DefaultGameDir()) / "addons" / "metamod" / "bin" / sim::kGameLibraryFile,
                  dir / "addons" / "metamod" / "bin" / sim::kGameLibraryFile);
    // Set before WriteMap, which builds its path from it.
    s_gameDir = dir.string();
    WriteMap(kTestMap, kTestMapEntities);
}

void GameServerTest::TearDownTestSuite()
{
    std::error_code ignored;
    // The parent is the server root made above the game folder, so both go. With an error code
    // given, a failed removal is not thrown and does not fail the suite.
    fs::remove_all(fs::path(s_gameDir).parent_path(), ignored);
}

void GameServerTest::WriteMap(const std::string &name, const std::string &entities)
{
    // Binary mode keeps the bytes as given, including line breaks and the NUL byte some maps
    // contain. The stream is a temporary, closed at the end of this statement, so a following map
    // command finds the complete file.
    std::ofstream(fs::path(s_gameDir) / "maps" / (name + ".ent"), std::ios::binary) << entities;
}

sim::Options GameServerTest::MakeOptions()
{
    sim::Options options;
    options.gameDir = s_gameDir;
    options.loadPlugins = false;
    options.startMap = kTestMap;
    return options;
}

void *GameServerTest::Entity(int index)
{
    edict_t *edict = engine().Edict(index);
    // The edict is tested first, then its unknown: a free or out-of-use edict may have no entity
    // behind it.
    return edict && edict->GetUnknown() ? edict->GetUnknown()->GetBaseEntity() : nullptr;
}

int GameServerTest::ConnectPlayer(const std::string &name, const std::string &networkId)
{
    Exec("connect " + name + " " + networkId);
    // The index is looked up by name after the command, so the name has to be one that no other
    // connected client uses.
    return engine().ClientIndex(name);
}
