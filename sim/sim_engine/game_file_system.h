// The engine's file system (IFileSystem), rooted at the game directory: a relative name is
// looked up under it, an absolute one taken as it stands. Files are raw bytes unless the mode
// asks for text ("t"). Handles are checked, so a stale or made-up handle is refused rather
// than followed.
#pragma once

#include <stdio.h>

#include <string>
#include <vector>

#include "engine/filesystem.h"

namespace sim
{
// Reading is the part that works: SetRoot, then Open, Size and Read as needed, then Close. A
// handle is the FILE pointer itself, valid from a successful Open until Close or the destruction
// of this object. The overrides fill the slots IFileSystem lays down, so their order here does not
// shape the table; a signature that drifts from the interface fails to compile because of
// override.
class GameFileSystem final : public IFileSystem
{
public:
    // Files left open are closed here, so this object has to outlive its last reader.
    ~GameFileSystem();

    // Affects later calls of Open only: a file already open stays the one it was. It has to be set
    // before a relative name is opened.
    void SetRoot(const std::string &gameDir) { root_ = gameDir; }

    // Returns FILESYSTEM_INVALID_HANDLE for a null or empty name, a mode that is not accepted or a
    // failed fopen. The pathID is not looked at, so a relative name leads to the same root
    // whatever is passed. A w mode creates or empties the file even though Write is not offered.
    FileHandle_t Open(const char *fileName, const char *options, const char *pathID) override;
    // An unknown handle is ignored, so a second Close right after the first does nothing.
    void Close(FileHandle_t file) override;
    // Returns the bytes read, from 0 to size. A short count is the end of the file or an error,
    // which the result does not tell apart: asking for 100 bytes with 30 left gives 30, the next
    // call 0.
    int Read(void *output, int size, FileHandle_t file) override;
    // Size of the whole file, not of what is left to read; 0 stands for an empty file, an unknown
    // handle and a failure alike.
    unsigned int Size(FileHandle_t file) override;

    // The rest of the table, in its order: nothing calls it, so the server stops at a call
    // (game_file_system_not_offered.cpp).
    bool Connect(CreateInterfaceFn factory) override;
    void Disconnect() override;
    void *QueryInterface(const char *interfaceName) override;
    InitReturnVal_t Init() override;
    void Shutdown() override;
    // A file can be opened for writing, but the first write stops the server.
    int Write(const void *input, int size, FileHandle_t file) override;
    // Without Seek and Tell a caller moves the position through Read alone; to start again, it
    // closes the file and opens it anew.
    void Seek(FileHandle_t file, int pos, FileSystemSeek_t seekType) override;
    unsigned int Tell(FileHandle_t file) override;
    // Takes a name, unlike the offered Size: the argument types decide which one a call reaches.
    unsigned int Size(const char *fileName, const char *pathID) override;
    void Flush(FileHandle_t file) override;
    bool Precache(const char *fileName, const char *pathID) override;
    // Existence is found out by trying Open in a read mode and testing the handle.
    bool FileExists(const char *fileName, const char *pathID) override;
    bool IsFileWritable(const char *fileName, const char *pathID) override;
    bool SetFileWritable(const char *fileName, bool writable, const char *pathID) override;
    long GetFileTime(const char *fileName, const char *pathID) override;
    // Whole files are read by Open, Size, Read and Close instead, into a buffer of the caller's
    // own.
    bool ReadFile(const char *fileName, const char *path, CUtlBuffer &buf, int maxBytes, int startingByte, FSAllocFunc_t alloc) override;
    bool WriteFile(const char *fileName, const char *path, CUtlBuffer &buf) override;
    bool ConnectApp(CreateInterfaceFn factory) override;
    InitReturnVal_t InitApp() override;
    void ShutdownApp() override;
    void DisconnectApp() override;
    bool IsSteam() const override;
    FilesystemMountRetval_t MountSteamContent(int extraAppId) override;
    // Search paths do not exist here: root_ is the one place relative names are looked up.
    void AddSearchPath(const char *path, const char *pathID, SearchPathAdd_t addType) override;
    bool RemoveSearchPath(const char *path, const char *pathID) override;
    void RemoveAllSearchPaths() override;
    void RemoveSearchPaths(const char *pathID) override;
    void MarkPathIDByRequestOnly(const char *pathID, bool requestOnly) override;
    const char *RelativePathToFullPath(const char *fileName, const char *pathID, char *localPath, int localPathBufferSize) override;
    int GetSearchPath(const char *pathID, bool getPackFiles, char *path, int maxLen) override;
    bool AddPackFile(const char *fullPath, const char *pathID) override;
    void RemoveFile(const char *relativePath, const char *pathID) override;
    void RenameFile(const char *oldPath, const char *newPath, const char *pathID) override;
    void CreateDirHierarchy(const char *path, const char *pathID) override;
    bool IsDirectory(const char *fileName, const char *pathID) override;
    void FileTimeToString(char *strip, int maxCharsIncludingTerminator, long fileTime) override;
    void SetBufferSize(FileHandle_t file, unsigned bytes) override;
    bool IsOk(FileHandle_t file) override;
    bool EndOfFile(FileHandle_t file) override;
    char *ReadLine(char *output, int maxChars, FileHandle_t file) override;
    int FPrintf(FileHandle_t file, const char *format, ...) override;
    CSysModule *LoadModule(const char *fileName, const char *pathID, bool validatedDllOnly) override;
    void UnloadModule(CSysModule *module) override;
    const char *FindFirst(const char *wildCard, FileFindHandle_t *handle) override;
    const char *FindNext(FileFindHandle_t handle) override;
    bool FindIsDirectory(FileFindHandle_t handle) override;
    void FindClose(FileFindHandle_t handle) override;
    const char *FindFirstEx(const char *wildCard, const char *pathID, FileFindHandle_t *handle) override;
    const char *GetLocalPath(const char *fileName, char *localPath, int localPathBufferSize) override;
    bool FullPathToRelativePath(const char *fullPath, char *relative, int maxLen) override;
    // On Windows, windows.h defines this name as a macro, so including it before one use of this
    // class and not another would give the method two names.
    bool GetCurrentDirectory(char *directory, int maxLen) override;
    FileNameHandle_t FindOrAddFileName(const char *fileName) override;
    bool String(const FileNameHandle_t &handle, char *buf, int bufLen) override;
    // No request is ever queued, so the async calls after this one have no control to wait on,
    // query or release.
    FSAsyncStatus_t AsyncReadMultiple(const FileAsyncRequest_t *requests, int count, FSAsyncControl_t *controls) override;
    FSAsyncStatus_t AsyncAppend(const char *fileName, const void *src, int srcBytes, bool freeMemory, FSAsyncControl_t *control) override;
    FSAsyncStatus_t AsyncAppendFile(const char *appendToFileName, const char *appendFromFileName, FSAsyncControl_t *control) override;
    void AsyncFinishAll(int toPriority) override;
    void AsyncFinishAllWrites() override;
    FSAsyncStatus_t AsyncFlush() override;
    bool AsyncSuspend() override;
    bool AsyncResume() override;
    FSAsyncStatus_t AsyncBeginRead(const char *file, FSAsyncFile_t *handle) override;
    FSAsyncStatus_t AsyncEndRead(FSAsyncFile_t file) override;
    FSAsyncStatus_t AsyncFinish(FSAsyncControl_t control, bool wait) override;
    FSAsyncStatus_t AsyncGetResult(FSAsyncControl_t control, void **data, int *size) override;
    FSAsyncStatus_t AsyncAbort(FSAsyncControl_t control) override;
    FSAsyncStatus_t AsyncStatus(FSAsyncControl_t control) override;
    FSAsyncStatus_t AsyncSetPriority(FSAsyncControl_t control, int newPriority) override;
    void AsyncAddRef(FSAsyncControl_t control) override;
    void AsyncRelease(FSAsyncControl_t control) override;
    WaitForResourcesHandle_t WaitForResources(const char *resourceList) override;
    bool GetWaitForResourcesProgress(WaitForResourcesHandle_t handle, float *progress, bool *complete) override;
    void CancelWaitForResources(WaitForResourcesHandle_t handle) override;
    int HintResourceNeed(const char *hintList, int forgetEverything) override;
    bool IsFileImmediatelyAvailable(const char *fileName) override;
    void GetLocalCopy(const char *fileName) override;
    void PrintOpenedFiles() override;
    void PrintSearchPaths() override;
    void SetWarningFunc(void (*warning)(const char *format, ...)) override;
    void SetWarningLevel(FileWarningLevel_t level) override;
    void AddLoggingFunc(void (*logFunc)(const char *fileName, const char *accessType)) override;
    void RemoveLoggingFunc(FileSystemLoggingFunc_t logFunc) override;
    const FileSystemStatistics *GetFilesystemStatistics() override;
    FileHandle_t OpenEx(const char *fileName, const char *options, unsigned flags, const char *pathID, char **resolvedFileName) override;
    int ReadEx(void *output, int sizeDest, int size, FileHandle_t file) override;
    int ReadFileEx(const char *fileName, const char *path, void **buf, bool nullTerminate, bool optimalAlloc, int maxBytes, int startingByte, FSAllocFunc_t alloc) override;
    FileNameHandle_t FindFileName(const char *fileName) override;
    void PurgePreloadedData() override;
    void PreloadData() override;
    void LoadCompiledKeyValues(KeyValuesPreloadType_t type, const char *archiveFile) override;
    KeyValues *LoadKeyValues(KeyValuesPreloadType_t type, const char *fileName, const char *pathID) override;
    bool LoadKeyValues(KeyValues &head, KeyValuesPreloadType_t type, const char *fileName, const char *pathID) override;
    bool ExtractRootKeyName(KeyValuesPreloadType_t type, char *outBuf, size_t bufSize, const char *fileName, const char *pathID) override;
    FSAsyncStatus_t AsyncWrite(const char *fileName, const void *src, int srcBytes, bool freeMemory, bool append, FSAsyncControl_t *control) override;
    FSAsyncStatus_t AsyncReadMultipleCreditAlloc(const FileAsyncRequest_t *requests, int count, const char *sourceFile, int line, FSAsyncControl_t *controls) override;
    bool GetFileTypeForFullPath(const char *fullPath, wchar_t *buf, size_t bufSizeInBytes) override;
    bool ReadToBuffer(FileHandle_t file, CUtlBuffer &buf, int maxBytes, FSAllocFunc_t alloc) override;
    bool GetOptimalIOConstraints(FileHandle_t file, unsigned *offsetAlign, unsigned *sizeAlign, unsigned *bufferAlign) override;
    void *AllocOptimalReadBuffer(FileHandle_t file, unsigned size, unsigned offset) override;
    void FreeOptimalReadBuffer(void *buffer) override;
    void BeginMapAccess() override;
    void EndMapAccess() override;
    bool FullPathToRelativePathEx(const char *fullPath, const char *pathID, char *relative, int maxLen) override;
    int GetPathIndex(const FileNameHandle_t &handle) override;
    long GetPathTime(const char *path, const char *pathID) override;

private:
    // Finds a handle in open_ by address and gives null if it is not there, without dereferencing
    // it. A method that takes a handle has to go through this before it touches the file.
    FILE *Lookup(FileHandle_t file) const;

    // Empty until SetRoot; joined with the name at each Open.
    std::string root_;
    // One entry for each file open now: an entry left after fclose would let a dead handle pass
    // Lookup.
    std::vector<FILE *> open_;
};
} // namespace sim
