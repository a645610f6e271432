// The engine's server interface and the game library's interfaces the engine calls.
// Threading: every call is made on the server's main thread.
#pragma once

#include "interface.h"
#include "engine/edict.h"

class bf_write;
class IRecipientFilter;

#define ENGINE_SERVER_INTERFACE_VERSION "VEngineServer021"
#define SERVER_GAME_DLL_INTERFACE_VERSION "ServerGameDLL006"
#define SERVER_GAME_CLIENTS_INTERFACE_VERSION "ServerGameClients003"
#define SERVER_GAME_ENTS_INTERFACE_VERSION "ServerGameEnts001"

class IVEngineServer
{
public:
    virtual edict_t *PEntityOfEntIndex(int entIndex) = 0; // null when the index holds no edict
    // A free edict for a new entity (`forceEdictIndex` -1: the lowest free non-client one).
    virtual edict_t *CreateEdict(int forceEdictIndex = -1) = 0;
    virtual void RemoveEdict(edict_t *edict) = 0;
    virtual int IndexOfEdict(const edict_t *edict) = 0;
    virtual int GetEntityCount() = 0;
    virtual const char *GetPlayerNetworkIDString(const edict_t *edict) = 0;
    virtual int GetPlayerUserId(const edict_t *edict) = 0;
    virtual void ClientPrintf(edict_t *edict, const char *msg) = 0;
    // Argument `argc` of the console command being run; the empty text when missing.
    virtual const char *Cmd_Argv(int argc) = 0;
    virtual int Cmd_Argc() = 0;
    // The game directory's full path, without a trailing separator.
    virtual void GetGameDir(char *buffer, int bufferLength) = 0;
    virtual int PrecacheModel(const char *path, bool preload = false) = 0;
    // Returns the previous lock state.
    virtual bool LockNetworkStringTables(bool lock) = 0;
    // A user message for the filter's recipients: write the payload, then MessageEnd.
    virtual bf_write *UserMessageBegin(IRecipientFilter *filter, int messageType) = 0;
    virtual void MessageEnd() = 0;
    virtual const char *GetMapEntitiesString() = 0;
};

class IServerGameDLL
{
public:
    virtual bool DLLInit(CreateInterfaceFn engineFactory, CGlobalVars *globals) = 0;
    virtual void DLLShutdown() = 0;
    virtual bool LevelInit(const char *mapName, const char *mapEntities, const char *oldLevel,
                           const char *landmarkName, bool loadGame, bool background) = 0;
    virtual void ServerActivate(edict_t *edictList, int edictCount, int clientMax) = 0;
    virtual void GameFrame(bool simulating) = 0;
    virtual void LevelShutdown() = 0;
    virtual const char *GetGameDescription() = 0;
    // The name of user message `msgType` into `name`; false when there is none.
    virtual bool GetUserMessageInfo(int msgType, char *name, int maxNameLength, int &size) = 0;
};

class IServerGameClients
{
public:
    virtual bool ClientConnect(edict_t *entity, const char *name, const char *address, char *reject,
                               int maxRejectLength) = 0;
    virtual void ClientPutInServer(edict_t *entity, const char *playerName) = 0;
    virtual void ClientDisconnect(edict_t *entity) = 0;
    // The 0-based slot of the client whose console command runs next.
    virtual void SetCommandClient(int index) = 0;
};

class IServerGameEnts
{
public:
    virtual CBaseEntity *EdictToBaseEntity(edict_t *edict) = 0;

protected:
    ~IServerGameEnts() {}
};
