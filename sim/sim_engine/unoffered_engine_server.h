// Every entry of the engine's server table, each stopping the server by name. The engine's
// server interface derives from it and overrides what the simulated engine offers, so that
// the table is whole and in the platform's order while a call nothing in the project makes
// is never answered.
#pragma once

#include "common/not_offered.h"
#include "engine/eiface.h"

namespace sim
{
// Hands every engine call straight to SIM_NOT_OFFERED: no argument is read and no state is kept.
// The methods that return a value have no return statement, so the macro must not let control come
// back, or the caller would go on with an undefined result. A derived class takes a call over by
// overriding it, and calls that share state or ownership have to be taken over together. Marking
// the methods `override` makes the compiler reject a signature that no longer matches
// IVEngineServer, instead of quietly adding a new virtual beside the old entry.
class UnofferedEngineServer : public IVEngineServer
{
public:
    void ChangeLevel(const char *mapName, const char *landmarkName) override { SIM_NOT_OFFERED(); }
    int IsMapValid(const char *fileName) override { SIM_NOT_OFFERED(); }
    bool IsDedicatedServer() override { SIM_NOT_OFFERED(); }
    int IsInEditMode() override { SIM_NOT_OFFERED(); }
    int PrecacheModel(const char *path, bool preload) override { SIM_NOT_OFFERED(); }
    int PrecacheSentenceFile(const char *path, bool preload) override { SIM_NOT_OFFERED(); }
    int PrecacheDecal(const char *name, bool preload) override { SIM_NOT_OFFERED(); }
    int PrecacheGeneric(const char *path, bool preload) override { SIM_NOT_OFFERED(); }
    // The trailing const on these three queries is part of the signature. An override without it,
    // here or in a derived class, would not match the base entry and would fail to compile.
    bool IsModelPrecached(const char *path) const override { SIM_NOT_OFFERED(); }
    bool IsDecalPrecached(const char *name) const override { SIM_NOT_OFFERED(); }
    bool IsGenericPrecached(const char *path) const override { SIM_NOT_OFFERED(); }
    int GetClusterForOrigin(const Vector &origin) override { SIM_NOT_OFFERED(); }
    // `output` is the caller's buffer and `outputLength` its size in bytes, so an implementation
    // has to bound its writes by that size. CheckOriginInPVS and CheckBoxInPVS take such a bit set
    // back with its size.
    int GetPVSForCluster(int cluster, int outputLength, unsigned char *output) override { SIM_NOT_OFFERED(); }
    bool CheckOriginInPVS(const Vector &origin, const unsigned char *pvs, int pvsSize) override { SIM_NOT_OFFERED(); }
    bool CheckBoxInPVS(const Vector &mins, const Vector &maxs, const unsigned char *pvs, int pvsSize) override
    {
        SIM_NOT_OFFERED();
    }
    int GetPlayerUserId(const edict_t *edict) override { SIM_NOT_OFFERED(); }
    const char *GetPlayerNetworkIDString(const edict_t *edict) override { SIM_NOT_OFFERED(); }
    // ReadConfigurationFile calls this at every read and passes the result on as the base of
    // MaxEntityCount, so a server that loads the configuration needs a derived class that answers
    // it.
    int GetEntityCount() override { SIM_NOT_OFFERED(); }
    // IndexOfEdict and PEntityOfEntIndex are inverse mappings. A derived class that offers both
    // must keep them in agreement, so that an index turned into an edict and back gives the same
    // index.
    int IndexOfEdict(const edict_t *edict) override { SIM_NOT_OFFERED(); }
    edict_t *PEntityOfEntIndex(int entIndex) override { SIM_NOT_OFFERED(); }
    INetChannelInfo *GetPlayerNetInfo(int playerIndex) override { SIM_NOT_OFFERED(); }
    edict_t *CreateEdict(int forceEdictIndex) override { SIM_NOT_OFFERED(); }
    void RemoveEdict(edict_t *edict) override { SIM_NOT_OFFERED(); }
    // Memory from here goes back through FreeEntPrivateData. Override the two together, since a
    // block has to be released by the allocator that made it.
    void *PvAllocEntPrivateData(long size) override { SIM_NOT_OFFERED(); }
    void FreeEntPrivateData(void *entity) override { SIM_NOT_OFFERED(); }
    // Takes a count and an element size, as calloc does, where PvAllocEntPrivateData takes one
    // total. Its blocks go back through SaveFreeMemory, so these two also belong together.
    void *SaveAllocMemory(size_t count, size_t size) override { SIM_NOT_OFFERED(); }
    void SaveFreeMemory(void *memory) override { SIM_NOT_OFFERED(); }
    void EmitAmbientSound(int entIndex, const Vector &position, const char *sample, float volume,
                          soundlevel_t soundLevel, int flags, int pitch, float delay) override
    {
        SIM_NOT_OFFERED();
    }
    void FadeClientVolume(const edict_t *edict, float fadePercent, float fadeOutSeconds, float holdTime,
                          float fadeInSeconds) override
    {
        SIM_NOT_OFFERED();
    }
    int SentenceGroupPick(int groupIndex, char *name, int nameLength) override { SIM_NOT_OFFERED(); }
    int SentenceGroupPickSequential(int groupIndex, char *name, int nameLength, int sentenceIndex, int reset) override
    {
        SIM_NOT_OFFERED();
    }
    int SentenceIndexFromName(const char *sentenceName) override { SIM_NOT_OFFERED(); }
    const char *SentenceNameFromIndex(int sentenceIndex) override { SIM_NOT_OFFERED(); }
    int SentenceGroupIndexFromName(const char *groupName) override { SIM_NOT_OFFERED(); }
    const char *SentenceGroupNameFromIndex(int groupIndex) override { SIM_NOT_OFFERED(); }
    float SentenceLength(int sentenceIndex) override { SIM_NOT_OFFERED(); }
    void ServerCommand(const char *text) override { SIM_NOT_OFFERED(); }
    void ServerExecute() override { SIM_NOT_OFFERED(); }
    // The ellipsis must stay for the override to match. The variable arguments are never opened
    // here; an implementation has to format them with va_start and va_end itself.
    void ClientCommand(edict_t *edict, const char *format, ...) override { SIM_NOT_OFFERED(); }
    void LightStyle(int style, const char *value) override { SIM_NOT_OFFERED(); }
    void StaticDecal(const Vector &originInEntitySpace, int decalIndex, int entityIndex, int modelIndex,
                     bool lowPriority) override
    {
        SIM_NOT_OFFERED();
    }
    // The recipients would be returned through `playerBits`, which the caller owns. The bit
    // vector's size is part of its type, so ABSOLUTE_PLAYER_LIMIT must be the same value here as
    // in the base declaration.
    void Message_DetermineMulticastRecipients(bool usePas, const Vector &origin,
                                              CBitVec<ABSOLUTE_PLAYER_LIMIT> &playerBits) override
    {
        SIM_NOT_OFFERED();
    }
    bf_write *EntityMessageBegin(int entIndex, ServerClass *entityClass, bool reliable) override { SIM_NOT_OFFERED(); }
    // UserMessageDelivery::Begin has the same parameters and result, so an override can forward to
    // it. The caller writes into the returned buffer until MessageEnd, which is why the pointer
    // must stay valid between the two calls.
    bf_write *UserMessageBegin(IRecipientFilter *filter, int messageType) override { SIM_NOT_OFFERED(); }
    // Closes the message opened last and takes no handle for it, so whoever implements it has to
    // remember which message is open, as UserMessageDelivery does with its `open_` flag.
    void MessageEnd() override { SIM_NOT_OFFERED(); }
    void ClientPrintf(edict_t *edict, const char *msg) override { SIM_NOT_OFFERED(); }
    void Con_NPrintf(int position, const char *format, ...) override { SIM_NOT_OFFERED(); }
    void Con_NXPrintf(const con_nprint_s *info, const char *format, ...) override { SIM_NOT_OFFERED(); }
    // Cmd_Args, Cmd_Argc and Cmd_Argv describe the same current command. Offering one calls for
    // the other two, or a handler that counts its arguments would stop the server on reading them.
    const char *Cmd_Args() override { SIM_NOT_OFFERED(); }
    int Cmd_Argc() override { SIM_NOT_OFFERED(); }
    char *Cmd_Argv(int argc) override { SIM_NOT_OFFERED(); }
    void SetView(const edict_t *client, const edict_t *viewEntity) override { SIM_NOT_OFFERED(); }
    float Time() override { SIM_NOT_OFFERED(); }
    void CrosshairAngle(const edict_t *client, float pitch, float yaw) override { SIM_NOT_OFFERED(); }
    // ReadConfigurationFile passes a 192-byte buffer and builds the configuration path from what
    // comes back. Without an override the read ends here, before any file is opened.
    void GetGameDir(char *buffer, int bufferLength) override { SIM_NOT_OFFERED(); }
    // Has two results: the comparison goes through `compare`, and the return value is separate
    // from it. An override has to deal with both.
    int CompareFileTime(const char *fileName1, const char *fileName2, int *compare) override { SIM_NOT_OFFERED(); }
    bool LockNetworkStringTables(bool lock) override { SIM_NOT_OFFERED(); }
    edict_t *CreateFakeClient(const char *name) override { SIM_NOT_OFFERED(); }
    const char *GetClientConVarValue(int clientIndex, const char *name) override { SIM_NOT_OFFERED(); }
    const char *ParseFile(const char *data, char *token, int tokenLength) override { SIM_NOT_OFFERED(); }
    bool CopyFile(const char *source, const char *destination) override { SIM_NOT_OFFERED(); }
    // ResetPVS comes before AddOriginToPVS: it names the buffer and its size, while AddOriginToPVS
    // gets only a point and relies on the buffer set earlier. An implementation therefore has to
    // keep that pointer between the calls.
    void ResetPVS(byte *pvs, int pvsSize) override { SIM_NOT_OFFERED(); }
    void AddOriginToPVS(const Vector &origin) override { SIM_NOT_OFFERED(); }
    void SetAreaPortalState(int portalNumber, int isOpen) override { SIM_NOT_OFFERED(); }
    // The filter comes by reference here, but UserMessageBegin takes a pointer, so only the latter
    // has a null filter to consider.
    void PlaybackTempEntity(IRecipientFilter &filter, float delay, const void *sender, const SendTable *sendTable,
                            int classId) override
    {
        SIM_NOT_OFFERED();
    }
    int CheckHeadnodeVisible(int nodeNumber, const byte *pvs, int pvsSize) override { SIM_NOT_OFFERED(); }
    int CheckAreasConnected(int area1, int area2) override { SIM_NOT_OFFERED(); }
    int GetArea(const Vector &origin) override { SIM_NOT_OFFERED(); }
    void GetAreaBits(int area, unsigned char *bits, int bitsLength) override { SIM_NOT_OFFERED(); }
    bool GetAreaPortalPlane(const Vector &viewOrigin, int portalKey, VPlane *plane) override { SIM_NOT_OFFERED(); }
    void ApplyTerrainMod(TerrainModType type, const CTerrainModParams &params) override { SIM_NOT_OFFERED(); }
    bool LoadGameState(const char *mapName, bool createPlayers) override { SIM_NOT_OFFERED(); }
    void LoadAdjacentEnts(const char *oldLevel, const char *landmarkName) override { SIM_NOT_OFFERED(); }
    void ClearSaveDir() override { SIM_NOT_OFFERED(); }
    const char *GetMapEntitiesString() override { SIM_NOT_OFFERED(); }
    client_textmessage_t *TextMessageGet(const char *name) override { SIM_NOT_OFFERED(); }
    void LogPrint(const char *msg) override { SIM_NOT_OFFERED(); }
    void BuildEntityClusterList(edict_t *edict, PVSInfo_t *pvsInfo) override { SIM_NOT_OFFERED(); }
    void SolidMoved(edict_t *solidEdict, ICollideable *solidCollide, const Vector *previousAbsOrigin) override
    {
        SIM_NOT_OFFERED();
    }
    void TriggerMoved(edict_t *triggerEdict) override { SIM_NOT_OFFERED(); }
    // The caller holds the returned partition until it passes it to DestroySpatialPartition, so
    // creation and destruction have to be offered as a pair.
    ISpatialPartition *CreateSpatialPartition(const Vector &worldMins, const Vector &worldMaxs) override
    {
        SIM_NOT_OFFERED();
    }
    void DestroySpatialPartition(ISpatialPartition *partition) override { SIM_NOT_OFFERED(); }
    void DrawMapToScratchPad(IScratchPad3D *pad, unsigned long flags) override { SIM_NOT_OFFERED(); }
    const CBitVec<MAX_EDICTS> *GetEntityTransmitBitsForClient(int clientIndex) override { SIM_NOT_OFFERED(); }
    bool IsPaused() override { SIM_NOT_OFFERED(); }
    void ForceExactFile(const char *path) override { SIM_NOT_OFFERED(); }
    void ForceModelBounds(const char *path, const Vector &mins, const Vector &maxs) override { SIM_NOT_OFFERED(); }
    void ClearSaveDirAfterClientLoad() override { SIM_NOT_OFFERED(); }
    // Names the client by edict, while GetClientConVarValue uses a client index. An implementation
    // that stores values for later reads must translate one into the other.
    void SetFakeClientConVarValue(edict_t *edict, const char *name, const char *value) override { SIM_NOT_OFFERED(); }
    void InsertServerCommand(const char *text) override { SIM_NOT_OFFERED(); }
    void ForceSimpleMaterial(const char *path) override { SIM_NOT_OFFERED(); }
    int IsInCommentaryMode() override { SIM_NOT_OFFERED(); }
    // The batch form of SetAreaPortalState: `portalNumbers` and `isOpen` run in parallel, and
    // `portalCount` is the length of both. Overriding the single form does not cover this entry,
    // because nothing here forwards to the other.
    void SetAreaPortalStates(const int *portalNumbers, const int *isOpen, int portalCount) override
    {
        SIM_NOT_OFFERED();
    }
    void NotifyEdictFlagsChange(int edictIndex) override { SIM_NOT_OFFERED(); }
    const CCheckTransmitInfo *GetPrevCheckTransmitInfo(edict_t *playerEdict) override { SIM_NOT_OFFERED(); }
    CSharedEdictChangeInfo *GetSharedEdictChangeInfo() override { SIM_NOT_OFFERED(); }
    void AllowImmediateEdictReuse() override { SIM_NOT_OFFERED(); }
    bool IsInternalBuild() override { SIM_NOT_OFFERED(); }
    IChangeInfoAccessor *GetChangeAccessor(const edict_t *edict) override { SIM_NOT_OFFERED(); }
    // Returns a cookie and not the value: the client's answer arrives later, and the cookie ties
    // it to this request.
    QueryCvarCookie_t StartQueryCvarValue(edict_t *playerEdict, const char *name) override { SIM_NOT_OFFERED(); }
};
} // namespace sim
