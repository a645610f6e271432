// Every entry of the game library's tables for the engine, each stopping the server by name.
// A game (the simulated one, or a test's stand-in) derives from them and overrides what it
// offers, so that its tables are whole and in the platform's order while a call nothing in the
// project makes is never answered.
#pragma once

#include "common/not_offered.h"
#include "engine/eiface.h"

namespace sim
{
// Overrides the engine's main game interface with bodies that hold SIM_NOT_OFFERED alone. The
// table order comes from the interface, so the order here does not matter, while the override
// keyword makes the compiler reject an entry whose signature no longer matches. Methods with a
// result have no return statement and rely on the macro not coming back. A derived class does well
// to write override too: a slightly different parameter list would otherwise only hide the method,
// and calls through the interface would still end here.
class UnofferedServerGameDLL : public IServerGameDLL
{
public:
    // Three factories of one type stand side by side, so a swapped pair compiles unnoticed; keep
    // the order engine, physics, file system.
    bool DLLInit(CreateInterfaceFn engineFactory, CreateInterfaceFn physicsFactory, CreateInterfaceFn fileSystemFactory,
                 CGlobalVars *globals) override
    {
        SIM_NOT_OFFERED();
    }
    bool GameInit() override { SIM_NOT_OFFERED(); }
    bool LevelInit(const char *mapName, const char *mapEntities, const char *oldLevel, const char *landmarkName,
                   bool loadGame, bool background) override
    {
        SIM_NOT_OFFERED();
    }
    void ServerActivate(edict_t *edictList, int edictCount, int clientMax) override { SIM_NOT_OFFERED(); }
    void GameFrame(bool simulating) override { SIM_NOT_OFFERED(); }
    void PreClientUpdate(bool simulating) override { SIM_NOT_OFFERED(); }
    void LevelShutdown() override { SIM_NOT_OFFERED(); }
    void GameShutdown() override { SIM_NOT_OFFERED(); }
    void DLLShutdown() override { SIM_NOT_OFFERED(); }
    // The const is part of the signature: a version without it is a different method and leaves
    // this one in the table.
    float GetTickInterval() const override { SIM_NOT_OFFERED(); }
    ServerClass *GetAllServerClasses() override { SIM_NOT_OFFERED(); }
    const char *GetGameDescription() override { SIM_NOT_OFFERED(); }
    void CreateNetworkStringTables() override { SIM_NOT_OFFERED(); }
    CSaveRestoreData *SaveInit(int size) override { SIM_NOT_OFFERED(); }
    void SaveWriteFields(CSaveRestoreData *save, const char *name, void *object, datamap_t *map,
                         typedescription_t *fields, int fieldCount) override
    {
        SIM_NOT_OFFERED();
    }
    // Takes the same parameters as SaveWriteFields, so one field table can describe both writing
    // and reading.
    void SaveReadFields(CSaveRestoreData *save, const char *name, void *object, datamap_t *map,
                        typedescription_t *fields, int fieldCount) override
    {
        SIM_NOT_OFFERED();
    }
    void SaveGlobalState(CSaveRestoreData *save) override { SIM_NOT_OFFERED(); }
    void RestoreGlobalState(CSaveRestoreData *save) override { SIM_NOT_OFFERED(); }
    void PreSave(CSaveRestoreData *save) override { SIM_NOT_OFFERED(); }
    void Save(CSaveRestoreData *save) override { SIM_NOT_OFFERED(); }
    void GetSaveComment(char *comment, int maxLength) override { SIM_NOT_OFFERED(); }
    void WriteSaveHeaders(CSaveRestoreData *save) override { SIM_NOT_OFFERED(); }
    void ReadRestoreHeaders(CSaveRestoreData *save) override { SIM_NOT_OFFERED(); }
    void Restore(CSaveRestoreData *save, bool createPlayers) override { SIM_NOT_OFFERED(); }
    bool IsRestoring() override { SIM_NOT_OFFERED(); }
    int CreateEntityTransitionList(CSaveRestoreData *save, int levelMask) override { SIM_NOT_OFFERED(); }
    void BuildAdjacentMapList() override { SIM_NOT_OFFERED(); }
    // The name goes into a buffer of maxNameLength characters and the size comes back by
    // reference, so a game that offers this has both to fill.
    bool GetUserMessageInfo(int msgType, char *name, int maxNameLength, int &size) override { SIM_NOT_OFFERED(); }
    CStandardSendProxies *GetStandardSendProxies() override { SIM_NOT_OFFERED(); }
    void PostInit() override { SIM_NOT_OFFERED(); }
    void Think(bool finalTick) override { SIM_NOT_OFFERED(); }
    void GetSaveCommentEx(char *comment, int maxLength, float minutes, float seconds) override { SIM_NOT_OFFERED(); }
    // The cookie ties an answer to the query that asked for it, since the client's reply arrives
    // later.
    void OnQueryCvarValueFinished(QueryCvarCookie_t cookie, edict_t *playerEdict, EQueryCvarValueStatus status,
                                  const char *name, const char *value) override
    {
        SIM_NOT_OFFERED();
    }
};

// The same scheme for calls about clients. Each override stands alone, so a game can offer
// ClientConnect and ClientDisconnect and leave ProcessUsercmds as it is here.
class UnofferedServerGameClients : public IServerGameClients
{
public:
    // The limits go back through the three references, so an override has to set each of them; it
    // must be const as well.
    void GetPlayerLimits(int &minPlayers, int &maxPlayers, int &defaultMaxPlayers) const override { SIM_NOT_OFFERED(); }
    // Besides the returned bool, a refusal can carry its reason in reject, a buffer of
    // maxRejectLength characters.
    bool ClientConnect(edict_t *entity, const char *name, const char *address, char *reject,
                       int maxRejectLength) override
    {
        SIM_NOT_OFFERED();
    }
    void ClientActive(edict_t *entity, bool loadGame) override { SIM_NOT_OFFERED(); }
    void ClientDisconnect(edict_t *entity) override { SIM_NOT_OFFERED(); }
    void ClientPutInServer(edict_t *entity, const char *playerName) override { SIM_NOT_OFFERED(); }
    void ClientCommand(edict_t *entity) override { SIM_NOT_OFFERED(); }
    void SetCommandClient(int index) override { SIM_NOT_OFFERED(); }
    void ClientSettingsChanged(edict_t *edict) override { SIM_NOT_OFFERED(); }
    void ClientSetupVisibility(edict_t *viewEntity, edict_t *client, unsigned char *pvs, int pvsSize) override
    {
        SIM_NOT_OFFERED();
    }
    float ProcessUsercmds(edict_t *player, bf_read *buffer, int commandCount, int totalCommands, int droppedPackets,
                          bool ignore, bool paused) override
    {
        SIM_NOT_OFFERED();
    }
    void PostClientMessagesSent() override { SIM_NOT_OFFERED(); }
    CPlayerState *GetPlayerState(edict_t *player) override { SIM_NOT_OFFERED(); }
    void ClientEarPosition(edict_t *entity, Vector *earOrigin) override { SIM_NOT_OFFERED(); }
    // Gives back two things, the delay as the result and an entity index through the reference.
    int GetReplayDelay(edict_t *player, int &entity) override { SIM_NOT_OFFERED(); }
    void GetBugReportInfo(char *buffer, int bufferLength) override { SIM_NOT_OFFERED(); }
};

// The same scheme for calls that relate edicts to the game's entities.
class UnofferedServerGameEnts : public IServerGameEnts
{
public:
    void SetDebugEdictBase(edict_t *base) override { SIM_NOT_OFFERED(); }
    void MarkEntitiesAsTouching(edict_t *edict1, edict_t *edict2) override { SIM_NOT_OFFERED(); }
    void FreeContainingEntity(edict_t *edict) override { SIM_NOT_OFFERED(); }
    // This and EdictToBaseEntity are opposite lookups; a game that offers both should have them
    // agree, so that a round trip ends at the same edict.
    edict_t *BaseEntityToEdict(CBaseEntity *entity) override { SIM_NOT_OFFERED(); }
    CBaseEntity *EdictToBaseEntity(edict_t *edict) override { SIM_NOT_OFFERED(); }
    void CheckTransmit(CCheckTransmitInfo *info, const unsigned short *edictIndices, int edictCount) override
    {
        SIM_NOT_OFFERED();
    }
};
} // namespace sim
