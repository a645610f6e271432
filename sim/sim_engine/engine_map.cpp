// The engine's map cycle and frame loop, as the game sees them: LevelInit with the map's
// entity string, ServerActivate, GameFrame every tick with ClientPutInServer and ClientActive
// for one returning client before each of the first frames, LevelShutdown before the next map.
#include <algorithm>

#include "common/paths.h"
#include "common/text.h"
#include "sim_engine/builtin_map.h"
#include "sim_engine/engine.h"

namespace sim
{
namespace
{
const size_t kMaxMapNameLength = 64;

// A map name is a file name in maps/: letters, digits and "_-.", no way out of the folder.
// Empty when `name` is one, or else why not.
std::string MapNameFault(const std::string &name)
{
    if (name.empty())
        return "map: the map name is empty";
    if (name.size() > kMaxMapNameLength)
        return Format("map: a map name is at most %u characters (this one has %u)",
                      static_cast<unsigned>(kMaxMapNameLength), static_cast<unsigned>(name.size()));
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.'))
            return Format("map: \"%s\" is not a map name (letters, digits, _ - .)", name.c_str());
    if (name.find("..") != std::string::npos)
        return Format("map: \"%s\" is not a map name (no \"..\")", name.c_str());
    return std::string();
}
} // namespace

bool Engine::LoadMapEntities(const std::string &name, std::string &entities, std::string &error)
{
    error = MapNameFault(name);
    if (!error.empty())
        return false;
    const std::string file = JoinPath(JoinPath(gameDir_, "maps"), name + ".ent");
    if (FileExists(file))
    {
        switch (ReadWholeFile(file, kMaxMapFileBytes, entities))
        {
        case FILE_READ:
        {
            // The game takes the text as a C string, so it ends at the first NUL.
            const size_t nul = entities.find('\0');
            if (nul != std::string::npos)
            {
                const long line = 1 + std::count(entities.begin(), entities.begin() + static_cast<long>(nul), '\n');
                output_.Print(Format("maps/%s.ent line %ld: a NUL byte; the map ends there", name.c_str(), line).c_str());
                entities.resize(nul);
            }
            return true;
        }
        case FILE_UNREADABLE:
            error = Format("map: cannot read %s", file.c_str());
            return false;
        case FILE_TOO_LARGE:
            error = Format("map: %s is larger than %d bytes", file.c_str(), kMaxMapFileBytes);
            return false;
        }
    }
    if (name == kBuiltinMapName)
    {
        entities = kBuiltinMapEntities;
        return true;
    }
    error = Format("map: no map %s (no %s)", name.c_str(), file.c_str());
    return false;
}

bool Engine::StartMap(const std::string &name, std::string &error)
{
    std::string entities;
    if (!LoadMapEntities(name, entities, error))
        return false;
    EndMap();

    mapName_ = name;
    mapEntities_ = entities;

    // A level's precache and string tables start empty; the game fills them while it loads,
    // and they are locked before it is activated.
    precached_.clear();
    stringTables_.Reset();
    levelLoading_ = true;
    const bool accepted = gameDll_->LevelInit(mapName_.c_str(), mapEntities_.c_str(), nullptr, nullptr, false, false);
    levelLoading_ = false;
    if (!accepted)
    {
        error = Format("map: the game refused map %s (LevelInit failed)", name.c_str());
        gameDll_->LevelShutdown();
        FreeEntityEdicts();
        stringTables_.Lock(true);
        return false;
    }
    stringTables_.Lock(true);
    gameDll_->ServerActivate(edicts_.Base(), edicts_.HighestInUse(), clients_.MaxClients());
    mapRunning_ = true;
    return true;
}

void Engine::EndMap()
{
    if (!mapRunning_)
        return;
    gameDll_->LevelShutdown();
    mapRunning_ = false;
    FreeEntityEdicts();
}

// What the game left behind at level shutdown goes now; connected clients keep their edicts.
// Nothing of the old level can hold an edict into the next one.
void Engine::FreeEntityEdicts()
{
    edicts_.Free(edicts_.At(0), globals_.curtime);
    for (int i = clients_.MaxClients() + 1; i < MAX_EDICTS; ++i)
        edicts_.Free(edicts_.At(i), globals_.curtime);
    edicts_.RestAll();
    for (int clientIndex = 1; clientIndex <= clients_.MaxClients(); ++clientIndex)
        if (Client *client = clients_.At(clientIndex))
        {
            EdictTable::Detach(edicts_.At(clientIndex));
            client->inServer = false;
        }
}

void Engine::PutInServer(int clientIndex)
{
    Client *client = clients_.At(clientIndex);
    client->inServer = true;
    edict_t *edict = edicts_.At(clientIndex);
    gameClients_->ClientPutInServer(edict, client->name.c_str());
    gameClients_->ClientActive(edict, false);
}

// A real client reconnects, loads the level and is spawned frames after the level starts, each
// at his own pace; one per frame keeps the order plain and leaves frames of the new level in
// which some clients are back and others are not.
void Engine::PutInFirstWaiting()
{
    if (const int clientIndex = clients_.FirstWaiting())
        PutInServer(clientIndex);
}

void Engine::RunFrames(int count)
{
    if (!mapRunning_)
        return;
    for (int i = 0; i < count && mapRunning_; ++i)
    {
        ++globals_.framecount;
        globals_.realtime = static_cast<float>(static_cast<double>(globals_.framecount) * kTickInterval);
        globals_.absoluteframetime = kTickInterval;
        PutInFirstWaiting();
        if (paused_)
        {
            gameDll_->GameFrame(false);
            continue;
        }
        ++tickCount_;
        globals_.tickcount = tickCount_;
        // From the tick count, so that long runs do not drift.
        globals_.curtime = static_cast<float>(static_cast<double>(tickCount_) * kTickInterval);
        globals_.frametime = kTickInterval;
        gameDll_->GameFrame(true);
    }
}
} // namespace sim
