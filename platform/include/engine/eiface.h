// The engine's server interface and the game library's interfaces the engine calls, every
// entry in the platform's order. Threading: every call is made on the server's main thread.
#pragma once

#include <stddef.h>

#include "engine/const.h"
#include "engine/edict.h"
#include "engine/globalvars.h"
#include "interface.h"
#include "soundflags.h"
#include "table_destructor.h"

class bf_read;
class bf_write;
class CBaseEntity;
class CCheckTransmitInfo;
class CPlayerState;
class CSaveRestoreData;
class CSharedEdictChangeInfo;
class CStandardSendProxies;
class CTerrainModParams;
class ICollideable;
class IChangeInfoAccessor;
class INetChannelInfo;
class IRecipientFilter;
class IScratchPad3D;
class ISpatialPartition;
class SendTable;
class ServerClass;
class VPlane;
struct client_textmessage_t;
struct con_nprint_s;
struct datamap_t;
struct PVSInfo_t;
struct typedescription_t;
template <int NUM_BITS> class CBitVec;

typedef unsigned char byte;

enum TerrainModType
{
    TMod_Sphere = 0,
    TMod_Suck,
    TMod_AABB,
};

// A client variable query's ticket, and how it ended.
typedef int QueryCvarCookie_t;
typedef enum
{
    eQueryCvarValueStatus_ValueIntact = 0,
    eQueryCvarValueStatus_CvarNotFound = 1,
    eQueryCvarValueStatus_NotACvar = 2,
    eQueryCvarValueStatus_CvarProtected = 3,
} EQueryCvarValueStatus;

#define ENGINE_SERVER_INTERFACE_VERSION "VEngineServer021"
#define SERVER_GAME_DLL_INTERFACE_VERSION "ServerGameDLL006"
#define SERVER_GAME_CLIENTS_INTERFACE_VERSION "ServerGameClients003"
#define SERVER_GAME_ENTS_INTERFACE_VERSION "ServerGameEnts001"

class IVEngineServer
{
public:
    // Levels.
    virtual void ChangeLevel(const char *mapName, const char *landmarkName) = 0;
    virtual int IsMapValid(const char *fileName) = 0;
    virtual bool IsDedicatedServer() = 0;
    virtual int IsInEditMode() = 0;

    // Precaches. A model's index counts from 1; 0 means it was not precached.
    virtual int PrecacheModel(const char *path, bool preload = false) = 0;
    virtual int PrecacheSentenceFile(const char *path, bool preload = false) = 0;
    virtual int PrecacheDecal(const char *name, bool preload = false) = 0;
    virtual int PrecacheGeneric(const char *path, bool preload = false) = 0;
    virtual bool IsModelPrecached(const char *path) const = 0;
    virtual bool IsDecalPrecached(const char *name) const = 0;
    virtual bool IsGenericPrecached(const char *path) const = 0;

    // Visibility.
    virtual int GetClusterForOrigin(const Vector &origin) = 0;
    virtual int GetPVSForCluster(int cluster, int outputLength, unsigned char *output) = 0;
    virtual bool CheckOriginInPVS(const Vector &origin, const unsigned char *pvs, int pvsSize) = 0;
    virtual bool CheckBoxInPVS(const Vector &mins, const Vector &maxs, const unsigned char *pvs, int pvsSize) = 0;

    // Players and edicts.
    virtual int GetPlayerUserId(const edict_t *edict) = 0; // -1 for an edict no client holds
    virtual const char *GetPlayerNetworkIDString(const edict_t *edict) = 0;
    // The edict slots handed out so far, free ones between them included.
    virtual int GetEntityCount() = 0;
    virtual int IndexOfEdict(const edict_t *edict) = 0;
    virtual edict_t *PEntityOfEntIndex(int entIndex) = 0; // null when the index holds no edict
    virtual INetChannelInfo *GetPlayerNetInfo(int playerIndex) = 0;
    // A free edict for a new entity (`forceEdictIndex` -1: the lowest free non-client one).
    virtual edict_t *CreateEdict(int forceEdictIndex = -1) = 0;
    virtual void RemoveEdict(edict_t *edict) = 0;
    virtual void *PvAllocEntPrivateData(long size) = 0;
    virtual void FreeEntPrivateData(void *entity) = 0;
    virtual void *SaveAllocMemory(size_t count, size_t size) = 0;
    virtual void SaveFreeMemory(void *memory) = 0;

    // Sounds and sentences.
    virtual void EmitAmbientSound(int entIndex, const Vector &position, const char *sample, float volume,
                                  soundlevel_t soundLevel, int flags, int pitch, float delay = 0.0f) = 0;
    virtual void FadeClientVolume(const edict_t *edict, float fadePercent, float fadeOutSeconds, float holdTime,
                                  float fadeInSeconds) = 0;
    virtual int SentenceGroupPick(int groupIndex, char *name, int nameLength) = 0;
    virtual int SentenceGroupPickSequential(int groupIndex, char *name, int nameLength, int sentenceIndex,
                                            int reset) = 0;
    virtual int SentenceIndexFromName(const char *sentenceName) = 0;
    virtual const char *SentenceNameFromIndex(int sentenceIndex) = 0;
    virtual int SentenceGroupIndexFromName(const char *groupName) = 0;
    virtual const char *SentenceGroupNameFromIndex(int groupIndex) = 0;
    virtual float SentenceLength(int sentenceIndex) = 0;

    // Console commands issued in the server's or a client's name.
    virtual void ServerCommand(const char *text) = 0;
    virtual void ServerExecute() = 0;
    virtual void ClientCommand(edict_t *edict, const char *format, ...) = 0;

    virtual void LightStyle(int style, const char *value) = 0;
    virtual void StaticDecal(const Vector &originInEntitySpace, int decalIndex, int entityIndex, int modelIndex,
                             bool lowPriority) = 0;
    virtual void Message_DetermineMulticastRecipients(bool usePas, const Vector &origin,
                                                      CBitVec<ABSOLUTE_PLAYER_LIMIT> &playerBits) = 0;

    // Messages. A user message for the filter's recipients: write the payload, then MessageEnd.
    virtual bf_write *EntityMessageBegin(int entIndex, ServerClass *entityClass, bool reliable) = 0;
    virtual bf_write *UserMessageBegin(IRecipientFilter *filter, int messageType) = 0;
    virtual void MessageEnd() = 0;
    virtual void ClientPrintf(edict_t *edict, const char *msg) = 0;
    virtual void Con_NPrintf(int position, const char *format, ...) = 0;
    virtual void Con_NXPrintf(const con_nprint_s *info, const char *format, ...) = 0;

    // The console command being run: the text after its name, the argument count, and
    // argument `argc` (the empty text when missing), in the engine's own writable buffer.
    virtual const char *Cmd_Args() = 0;
    virtual int Cmd_Argc() = 0;
    virtual char *Cmd_Argv(int argc) = 0;

    virtual void SetView(const edict_t *client, const edict_t *viewEntity) = 0;
    virtual float Time() = 0;
    virtual void CrosshairAngle(const edict_t *client, float pitch, float yaw) = 0;
    // The game directory's full path, without a trailing separator.
    virtual void GetGameDir(char *buffer, int bufferLength) = 0;
    virtual int CompareFileTime(const char *fileName1, const char *fileName2, int *compare) = 0;
    // Returns the previous lock state.
    virtual bool LockNetworkStringTables(bool lock) = 0;
    virtual edict_t *CreateFakeClient(const char *name) = 0;
    virtual const char *GetClientConVarValue(int clientIndex, const char *name) = 0;
    virtual const char *ParseFile(const char *data, char *token, int tokenLength) = 0;
    virtual bool CopyFile(const char *source, const char *destination) = 0;

    // Visibility sets and area portals.
    virtual void ResetPVS(byte *pvs, int pvsSize) = 0;
    virtual void AddOriginToPVS(const Vector &origin) = 0;
    virtual void SetAreaPortalState(int portalNumber, int isOpen) = 0;
    virtual void PlaybackTempEntity(IRecipientFilter &filter, float delay, const void *sender,
                                    const SendTable *sendTable, int classId) = 0;
    virtual int CheckHeadnodeVisible(int nodeNumber, const byte *pvs, int pvsSize) = 0;
    virtual int CheckAreasConnected(int area1, int area2) = 0;
    virtual int GetArea(const Vector &origin) = 0;
    virtual void GetAreaBits(int area, unsigned char *bits, int bitsLength) = 0;
    virtual bool GetAreaPortalPlane(const Vector &viewOrigin, int portalKey, VPlane *plane) = 0;
    virtual void ApplyTerrainMod(TerrainModType type, const CTerrainModParams &params) = 0;

    // Saved games.
    virtual bool LoadGameState(const char *mapName, bool createPlayers) = 0;
    virtual void LoadAdjacentEnts(const char *oldLevel, const char *landmarkName) = 0;
    virtual void ClearSaveDir() = 0;

    // The running map's entity text, as the map file holds it.
    virtual const char *GetMapEntitiesString() = 0;
    virtual client_textmessage_t *TextMessageGet(const char *name) = 0;
    virtual void LogPrint(const char *msg) = 0;

    // Spatial partitions and transmission.
    virtual void BuildEntityClusterList(edict_t *edict, PVSInfo_t *pvsInfo) = 0;
    virtual void SolidMoved(edict_t *solidEdict, ICollideable *solidCollide, const Vector *previousAbsOrigin) = 0;
    virtual void TriggerMoved(edict_t *triggerEdict) = 0;
    virtual ISpatialPartition *CreateSpatialPartition(const Vector &worldMins, const Vector &worldMaxs) = 0;
    virtual void DestroySpatialPartition(ISpatialPartition *partition) = 0;
    virtual void DrawMapToScratchPad(IScratchPad3D *pad, unsigned long flags) = 0;
    virtual const CBitVec<MAX_EDICTS> *GetEntityTransmitBitsForClient(int clientIndex) = 0;
    virtual bool IsPaused() = 0;
    virtual void ForceExactFile(const char *path) = 0;
    virtual void ForceModelBounds(const char *path, const Vector &mins, const Vector &maxs) = 0;
    virtual void ClearSaveDirAfterClientLoad() = 0;
    virtual void SetFakeClientConVarValue(edict_t *edict, const char *name, const char *value) = 0;
    virtual void InsertServerCommand(const char *text) = 0;
    virtual void ForceSimpleMaterial(const char *path) = 0;
    virtual int IsInCommentaryMode() = 0;
    virtual void SetAreaPortalStates(const int *portalNumbers, const int *isOpen, int portalCount) = 0;
    virtual void NotifyEdictFlagsChange(int edictIndex) = 0;
    virtual const CCheckTransmitInfo *GetPrevCheckTransmitInfo(edict_t *playerEdict) = 0;
    virtual CSharedEdictChangeInfo *GetSharedEdictChangeInfo() = 0;
    virtual void AllowImmediateEdictReuse() = 0;
    virtual bool IsInternalBuild() = 0;
    virtual IChangeInfoAccessor *GetChangeAccessor(const edict_t *edict) = 0;
    virtual QueryCvarCookie_t StartQueryCvarValue(edict_t *playerEdict, const char *name) = 0;
};

class IServerGameDLL
{
public:
    // Once, after the library is loaded. False stops the server.
    virtual bool DLLInit(CreateInterfaceFn engineFactory, CreateInterfaceFn physicsFactory,
                         CreateInterfaceFn fileSystemFactory, CGlobalVars *globals) = 0;
    virtual bool GameInit() = 0;
    // The level's entities are built from `mapEntities`.
    virtual bool LevelInit(const char *mapName, const char *mapEntities, const char *oldLevel,
                           const char *landmarkName, bool loadGame, bool background) = 0;
    virtual void ServerActivate(edict_t *edictList, int edictCount, int clientMax) = 0;
    // Every tick; `simulating` false while the server is paused.
    virtual void GameFrame(bool simulating) = 0;
    virtual void PreClientUpdate(bool simulating) = 0;
    virtual void LevelShutdown() = 0;
    virtual void GameShutdown() = 0;
    virtual void DLLShutdown() = 0;
    virtual float GetTickInterval() const = 0;
    virtual ServerClass *GetAllServerClasses() = 0;
    virtual const char *GetGameDescription() = 0;
    virtual void CreateNetworkStringTables() = 0;

    // Saved games.
    virtual CSaveRestoreData *SaveInit(int size) = 0;
    virtual void SaveWriteFields(CSaveRestoreData *save, const char *name, void *object, datamap_t *map,
                                 typedescription_t *fields, int fieldCount) = 0;
    virtual void SaveReadFields(CSaveRestoreData *save, const char *name, void *object, datamap_t *map,
                                typedescription_t *fields, int fieldCount) = 0;
    virtual void SaveGlobalState(CSaveRestoreData *save) = 0;
    virtual void RestoreGlobalState(CSaveRestoreData *save) = 0;
    virtual void PreSave(CSaveRestoreData *save) = 0;
    virtual void Save(CSaveRestoreData *save) = 0;
    virtual void GetSaveComment(char *comment, int maxLength) = 0;
    virtual void WriteSaveHeaders(CSaveRestoreData *save) = 0;
    virtual void ReadRestoreHeaders(CSaveRestoreData *save) = 0;
    virtual void Restore(CSaveRestoreData *save, bool createPlayers) = 0;
    virtual bool IsRestoring() = 0;
    virtual int CreateEntityTransitionList(CSaveRestoreData *save, int levelMask) = 0;
    virtual void BuildAdjacentMapList() = 0;

    // The name of user message `msgType` into `name`; false when there is none.
    virtual bool GetUserMessageInfo(int msgType, char *name, int maxNameLength, int &size) = 0;
    virtual CStandardSendProxies *GetStandardSendProxies() = 0;
    virtual void PostInit() = 0;
    virtual void Think(bool finalTick) = 0;
    virtual void GetSaveCommentEx(char *comment, int maxLength, float minutes, float seconds) = 0;
    virtual void OnQueryCvarValueFinished(QueryCvarCookie_t cookie, edict_t *playerEdict,
                                          EQueryCvarValueStatus status, const char *name, const char *value) = 0;
};

class IServerGameEnts
{
public:
    TABLE_DESTRUCTOR(IServerGameEnts) {}
    virtual void SetDebugEdictBase(edict_t *base) = 0;
    virtual void MarkEntitiesAsTouching(edict_t *edict1, edict_t *edict2) = 0;
    virtual void FreeContainingEntity(edict_t *edict) = 0;
    virtual edict_t *BaseEntityToEdict(CBaseEntity *entity) = 0;
    virtual CBaseEntity *EdictToBaseEntity(edict_t *edict) = 0;
    virtual void CheckTransmit(CCheckTransmitInfo *info, const unsigned short *edictIndices, int edictCount) = 0;
};

class IServerGameClients
{
public:
    virtual void GetPlayerLimits(int &minPlayers, int &maxPlayers, int &defaultMaxPlayers) const = 0;
    // False refuses the client, with the reason in `reject`.
    virtual bool ClientConnect(edict_t *entity, const char *name, const char *address, char *reject,
                               int maxRejectLength) = 0;
    // After ClientPutInServer, when the client is in the game.
    virtual void ClientActive(edict_t *entity, bool loadGame) = 0;
    virtual void ClientDisconnect(edict_t *entity) = 0;
    virtual void ClientPutInServer(edict_t *entity, const char *playerName) = 0;
    // A line the client typed that no console object took; its arguments are the engine's
    // (IVEngineServer::Cmd_Argc, Cmd_Argv).
    virtual void ClientCommand(edict_t *entity) = 0;
    // The 0-based slot of the client whose console line runs next; -1 for the server console.
    virtual void SetCommandClient(int index) = 0;
    virtual void ClientSettingsChanged(edict_t *edict) = 0;
    virtual void ClientSetupVisibility(edict_t *viewEntity, edict_t *client, unsigned char *pvs, int pvsSize) = 0;
    virtual float ProcessUsercmds(edict_t *player, bf_read *buffer, int commandCount, int totalCommands,
                                  int droppedPackets, bool ignore, bool paused) = 0;
    virtual void PostClientMessagesSent() = 0;
    virtual CPlayerState *GetPlayerState(edict_t *player) = 0;
    virtual void ClientEarPosition(edict_t *entity, Vector *earOrigin) = 0;
    virtual int GetReplayDelay(edict_t *player, int &entity) = 0;
    virtual void GetBugReportInfo(char *buffer, int bufferLength) = 0;
};
