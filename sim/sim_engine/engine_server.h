// The engine's server interface (IVEngineServer) as the game and the plug-ins call it. A
// separate object from the engine itself, so that a hook placed on it touches this
// interface's table and nothing else.
#pragma once

#include "engine/eiface.h"

namespace sim
{
class Engine;

class EngineServer final : public IVEngineServer
{
public:
    explicit EngineServer(Engine &engine) : engine_(engine) {}

    edict_t *PEntityOfEntIndex(int entIndex) override;
    edict_t *CreateEdict(int forceEdictIndex) override;
    void RemoveEdict(edict_t *edict) override;
    int IndexOfEdict(const edict_t *edict) override;
    int GetEntityCount() override;
    const char *GetPlayerNetworkIDString(const edict_t *edict) override;
    int GetPlayerUserId(const edict_t *edict) override;
    void ClientPrintf(edict_t *edict, const char *msg) override;
    const char *Cmd_Argv(int argc) override;
    int Cmd_Argc() override;
    void GetGameDir(char *buffer, int bufferLength) override;
    int PrecacheModel(const char *path, bool preload) override;
    bool LockNetworkStringTables(bool lock) override;
    bf_write *UserMessageBegin(IRecipientFilter *filter, int messageType) override;
    void MessageEnd() override;
    const char *GetMapEntitiesString() override;

private:
    Engine &engine_;
};
} // namespace sim
