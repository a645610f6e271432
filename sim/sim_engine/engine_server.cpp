#include "sim_engine/engine_server.h"

#include <string.h>

#include <algorithm>

#include "sim_engine/engine.h"

namespace sim
{
namespace
{
// The engine's model precache holds this many models.
const size_t kMaxPrecachedModels = 1024;
} // namespace

edict_t *EngineServer::PEntityOfEntIndex(int entIndex)
{
    return engine_.edicts_.At(entIndex);
}

edict_t *EngineServer::CreateEdict(int forceEdictIndex)
{
    edict_t *edict = engine_.edicts_.Allocate(forceEdictIndex, engine_.globals_.curtime);
    if (!edict && forceEdictIndex < 0)
        engine_.output_.Print("CreateEdict: no free edict");
    return edict;
}

void EngineServer::RemoveEdict(edict_t *edict)
{
    // A connected client keeps its edict; only its entity goes.
    if (engine_.ClientIndexOfEdict(edict))
        EdictTable::Detach(edict);
    else if (engine_.levelLoading_)
        // Nothing can hold an edict of a level still loading: one the game builds again (from a
        // rewritten entity string, say) gets the same edicts back.
        engine_.edicts_.Free(edict, engine_.globals_.curtime - EdictTable::kRestSeconds);
    else
        engine_.edicts_.Free(edict, engine_.globals_.curtime);
}

int EngineServer::IndexOfEdict(const edict_t *edict)
{
    return engine_.edicts_.IndexOf(edict);
}

// As the engine counts: the edict slots handed out so far, free ones between them included,
// so that a walk over 0 to the count meets every entity.
int EngineServer::GetEntityCount()
{
    return engine_.edicts_.HighestInUse();
}

const char *EngineServer::GetPlayerNetworkIDString(const edict_t *edict)
{
    const Client *client = engine_.clients_.At(engine_.ClientIndexOfEdict(edict));
    return client ? client->networkId.c_str() : "";
}

int EngineServer::GetPlayerUserId(const edict_t *edict)
{
    const Client *client = engine_.clients_.At(engine_.ClientIndexOfEdict(edict));
    return client ? client->userId : -1;
}

void EngineServer::ClientPrintf(edict_t *edict, const char *msg)
{
    const int clientIndex = engine_.ClientIndexOfEdict(edict);
    const Client *client = engine_.clients_.At(clientIndex);
    if (!client || !msg)
        return;
    engine_.output_.ToClient("console", client->name, msg);
    if (engine_.keepRecords_)
        engine_.clientPrints_.push_back({clientIndex, msg});
}

void EngineServer::LogPrint(const char *msg)
{
    if (msg)
        engine_.output_.Print(msg);
}

char *EngineServer::Cmd_Argv(int argc)
{
    // Outside a command there are no arguments; the empty text is still the engine's to hand out.
    static char none[1];
    none[0] = '\0';
    return engine_.command_ ? engine_.command_->Argv(argc) : none;
}

int EngineServer::Cmd_Argc()
{
    return engine_.command_ ? engine_.command_->Argc() : 0;
}

void EngineServer::GetGameDir(char *buffer, int bufferLength)
{
    if (!buffer || bufferLength <= 0)
        return;
    const std::string &dir = engine_.gameDir_;
    const size_t length = std::min(dir.size(), static_cast<size_t>(bufferLength - 1));
    memcpy(buffer, dir.data(), length);
    buffer[length] = '\0';
}

int EngineServer::PrecacheModel(const char *path, bool preload)
{
    if (!path || !*path)
        return 0;
    std::vector<std::string> &models = engine_.precached_;
    for (size_t i = 0; i < models.size(); ++i)
        if (models[i] == path)
            return static_cast<int>(i) + 1;
    if (models.size() >= kMaxPrecachedModels)
    {
        engine_.output_.Print("PrecacheModel: the model precache is full");
        return 0;
    }
    models.push_back(path);
    return static_cast<int>(models.size());
}

bool EngineServer::LockNetworkStringTables(bool lock)
{
    return engine_.stringTables_.Lock(lock);
}

bf_write *EngineServer::UserMessageBegin(IRecipientFilter *filter, int messageType)
{
    return engine_.messages_.Begin(filter, messageType);
}

void EngineServer::MessageEnd()
{
    engine_.messages_.End();
}

const char *EngineServer::GetMapEntitiesString()
{
    return engine_.mapEntities_.c_str();
}
} // namespace sim
