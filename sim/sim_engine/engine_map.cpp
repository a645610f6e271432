// The engine's map cycle and frame loop, as the game sees them: LevelInit with the map's
// entity string, ServerActivate, ClientPutInServer for the clients already there, GameFrame
// every tick, LevelShutdown before the next map.
#include "common/paths.h"
#include "common/text.h"
#include "sim_engine/builtin_map.h"
#include "sim_engine/engine.h"

namespace sim
{
namespace
{
// A map name is a file name in maps/: letters, digits and "_-.", no way out of the folder.
bool IsMapName(const std::string &name)
{
    if (name.empty() || name.size() > 64 || name.find("..") != std::string::npos)
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.'))
            return false;
    return true;
}
} // namespace

bool Engine::LoadMapEntities(const std::string &name, std::string &entities, std::string &error)
{
    if (!IsMapName(name))
    {
        error = Format("map: \"%s\" is not a map name (letters, digits, _ - .)", name.c_str());
        return false;
    }
    const std::string file = JoinPath(JoinPath(gameDir_, "maps"), name + ".ent");
    if (FileExists(file))
    {
        if (!ReadWholeFile(file, kMaxMapFileBytes, entities))
        {
            error = Format("map: cannot read %s (at most %d bytes)", file.c_str(), kMaxMapFileBytes);
            return false;
        }
        return true;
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
    for (int clientIndex = 1; clientIndex <= clients_.MaxClients(); ++clientIndex)
        if (clients_.At(clientIndex))
            PutInServer(clientIndex);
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
        if (clients_.At(clientIndex))
            EdictTable::Detach(edicts_.At(clientIndex));
}

void Engine::PutInServer(int clientIndex)
{
    gameClients_->ClientPutInServer(edicts_.At(clientIndex), clients_.At(clientIndex)->name.c_str());
}

void Engine::RunFrames(int count)
{
    if (!mapRunning_)
        return;
    for (int i = 0; i < count && mapRunning_; ++i)
    {
        if (paused_)
        {
            gameDll_->GameFrame(false);
            continue;
        }
        ++tickCount_;
        globals_.tickCount = tickCount_;
        // From the tick count, so that long runs do not drift.
        globals_.curtime = static_cast<float>(static_cast<double>(tickCount_) * kTickInterval);
        globals_.frameTime = kTickInterval;
        gameDll_->GameFrame(true);
    }
}
} // namespace sim
