// The engine's server interface (IVEngineServer) as the game and the plug-ins call it: what
// the simulated engine offers of the table. A separate object from the engine itself, so that
// a hook placed on it touches this interface's table and nothing else.
#pragma once

#include "sim_engine/unoffered_engine_server.h"

namespace sim
{
class Engine;

class EngineServer : public UnofferedEngineServer
{
public:
    explicit EngineServer(Engine &engine) : engine_(engine) {}

    int PrecacheModel(const char *path, bool preload) override;
    int GetPlayerUserId(const edict_t *edict) override;
    const char *GetPlayerNetworkIDString(const edict_t *edict) override;
    int GetEntityCount() override;
    int IndexOfEdict(const edict_t *edict) override;
    edict_t *PEntityOfEntIndex(int entIndex) override;
    edict_t *CreateEdict(int forceEdictIndex) override;
    void RemoveEdict(edict_t *edict) override;
    bf_write *UserMessageBegin(IRecipientFilter *filter, int messageType) override;
    void MessageEnd() override;
    void ClientPrintf(edict_t *edict, const char *msg) override;
    int Cmd_Argc() override;
    char *Cmd_Argv(int argc) override;
    void GetGameDir(char *buffer, int bufferLength) override;
    bool LockNetworkStringTables(bool lock) override;
    const char *GetMapEntitiesString() override;
    // The server's log is its console: the text as given, as a server that echoes its log
    // shows it.
    void LogPrint(const char *msg) override;

private:
    Engine &engine_;
};
} // namespace sim
