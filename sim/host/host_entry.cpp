// The host library's one export, CreateInterface, which the engine calls in the game
// library's place. The first call finds the game folder (the working directory is the server
// root, and the host's own file lies in a folder below it), reads its gameinfo.txt and opens
// every game library it names but the host itself; the engine's first name must be a
// ServerGameDLL version from 003 to 007, and the first library that answers it is the game.
// From then on every name goes to the game, but the host's own controls.
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "common/binary_names.h"
#include "common/game_info.h"
#include "common/library.h"
#include "common/paths.h"
#include "common/sim_host.h"
#include "common/text.h"
#include "engine/eiface.h"
#include "host/host.h"
#include "host/host_instance.h"
#include "metamod/ISmmPlugin.h"
#include "tier0/dbg.h"

#if defined(_WIN32)
#define HOST_EXPORT extern "C" __declspec(dllexport)
#else
#define HOST_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace sim
{
namespace
{
const char kGameDllName[] = "ServerGameDLL";
const int kOldestGameDll = 3;
const int kNewestGameDll = 7;
const size_t kMaxGameInfoBytes = 64 * 1024;

struct Candidate
{
    std::unique_ptr<Library> library;
    CreateInterfaceFn factory;
};

// The libraries gameinfo.txt names that opened, until the game is known.
std::vector<Candidate> g_candidates;
bool g_gameInfoRead = false;

// An address of this library's own, never one another module could lend its name to.
void OwnAddress() {}

bool StartsWithNoCase(const char *text, const char *start)
{
    const size_t length = strlen(start);
    return strlen(text) >= length && EqualsNoCase(std::string(text, length).c_str(), start);
}

bool SamePath(const std::string &a, const std::string &b)
{
#if defined(_WIN32)
    return EqualsNoCase(a.c_str(), b.c_str());
#else
    return a == b;
#endif
}

// The folder below the working directory that holds this library's file; empty when the
// library lies outside the working directory.
std::string GameFolderOf(const std::string &root, const std::string &ownFile)
{
    if (root.empty() || ownFile.size() <= root.size() + 1 ||
        !SamePath(ownFile.substr(0, root.size()), root) || (ownFile[root.size()] != '/' && ownFile[root.size()] != '\\'))
        return std::string();
    const size_t start = root.size() + 1;
    const size_t end = ownFile.find_first_of("/\\", start);
    if (end == std::string::npos || end == start)
        return std::string();
    return ownFile.substr(0, end);
}

// False (the process then ends) when the game folder or its gameinfo.txt cannot be found.
bool ReadGameInfo()
{
    const std::string root = WorkingDirectory();
    const std::string ownFile = ModulePathOf(reinterpret_cast<const void *>(&OwnAddress));
    const std::string gameFolder = GameFolderOf(root, ownFile);
    if (gameFolder.empty())
    {
        Error("[META] The host %s is not in a folder below the working directory %s: it cannot find the game\n",
              ownFile.c_str(), root.c_str());
        return false;
    }
    std::string text;
    if (ReadWholeFile(JoinPath(gameFolder, "gameinfo.txt"), kMaxGameInfoBytes, text) != FILE_READ)
    {
        Error("[META] Cannot read %s: the host cannot find the game\n", JoinPath(gameFolder, "gameinfo.txt").c_str());
        return false;
    }
    HostInstance().SetGameFolder(gameFolder, ownFile);
    for (const std::string &path : GameLibraryCandidates(text, root, gameFolder, kGameLibraryFile))
    {
        if (SamePath(FullPath(path), ownFile) || !FileExists(path))
            continue;
        std::unique_ptr<Library> library(new Library());
        if (!library->Open(path))
            continue;
        auto factory = reinterpret_cast<CreateInterfaceFn>(library->Symbol("CreateInterface"));
        if (factory)
            g_candidates.push_back({std::move(library), factory});
    }
    return true;
}

// The engine's first request: the game is the first library that answers it.
void *FindGame(const char *name, int *returnCode)
{
    const size_t prefix = sizeof(kGameDllName) - 1;
    if (strncmp(name, kGameDllName, prefix) != 0)
    {
        Error("[META] The engine asked for %s before the game was known: the host cannot load\n", name);
        return nullptr;
    }
    const int version = atoi(name + prefix);
    for (Candidate &candidate : g_candidates)
    {
        void *game = candidate.factory(name, returnCode);
        if (!game)
            continue;
        if (version < kOldestGameDll || version > kNewestGameDll)
        {
            Error("[META] This game's %s needs another host: this one takes %s%03d to %s%03d\n", name, kGameDllName,
                  kOldestGameDll, kGameDllName, kNewestGameDll);
            return nullptr;
        }
        HostInstance().TakeGame(std::move(candidate.library), candidate.factory, static_cast<IServerGameDLL *>(game));
        g_candidates.clear();
        return game;
    }
    if (returnCode)
        *returnCode = IFACE_FAILED;
    return nullptr;
}
} // namespace
} // namespace sim

HOST_EXPORT void *CreateInterface(const char *name, int *returnCode)
{
    using namespace sim;
    if (!name)
        return nullptr;
    // Neither a plug-in of its own nor a server plug-in of the engine's.
    if (strcmp(name, METAMOD_PLAPI_NAME) == 0 || StartsWithNoCase(name, "ISERVERPLUGINCALLBACKS"))
    {
        Warning("[META] The host is no plug-in: do not load it as one\n");
        if (returnCode)
            *returnCode = IFACE_FAILED;
        return nullptr;
    }
    if (!g_gameInfoRead)
    {
        g_gameInfoRead = true;
        if (!ReadGameInfo())
            return nullptr;
    }
    if (!HostInstance().GameKnown())
        return FindGame(name, returnCode);
    if (strcmp(name, SIM_HOST_INTERFACE_VERSION) == 0)
    {
        if (returnCode)
            *returnCode = IFACE_OK;
        return &HostControls();
    }
    return HostInstance().GameFactory()(name, returnCode);
}
