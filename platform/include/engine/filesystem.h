// The engine's file system, rooted at the game directory. Its table is the application
// system's (IAppSystem) followed by the file system's own entries; the basic file operations
// (IBaseFileSystem) are a second base with a table of their own, so an IFileSystem pointer
// converted to an IBaseFileSystem pointer moves past the first table's pointer.
// Threading: the server calls it on its main thread.
#pragma once

#include <limits.h>
#include <stddef.h>
#include <stdio.h>

#include "appframework/IAppSystem.h"

// A pointer obtained under one name must be used as that name's class. The two tables sit at
// different addresses in the object, so reading one as the other would call unrelated entries.
#define BASE_FILE_SYSTEM_INTERFACE_VERSION "VBaseFileSystem011"
#define FILE_SYSTEM_INTERFACE_VERSION "VFileSystem017"

// Incomplete types are enough here because they appear only behind pointers and references. Code
// that builds a FileAsyncRequest_t array or fills a CUtlBuffer needs their full definitions.
class CUtlBuffer;
class KeyValues;
class CSysModule;
struct FileAsyncRequest_t;
struct FileSystemStatistics;

// This and FileNameHandle_t are both plain void pointers, so the compiler accepts one where the
// other is meant. The two int handles below can be mixed up in the same way, unlike the
// asynchronous ones.
typedef void *FileHandle_t;
typedef int FileFindHandle_t;
typedef int WaitForResourcesHandle_t;
typedef void *FileNameHandle_t;
typedef void (*FileSystemLoggingFunc_t)(const char *fileName, const char *accessType);
typedef void *(*FSAllocFunc_t)(const char *fileName, unsigned bytes);
// Handles of the asynchronous reads: pointers to types of their own.
typedef struct FSAsyncControl_t__ *FSAsyncControl_t;
typedef struct FSAsyncFile_t__ *FSAsyncFile_t;

// The invalid handle is the null pointer, so a plain null test on a handle does the same job.
#define FILESYSTEM_INVALID_HANDLE (FileHandle_t)0

// The values are those of stdio, so one can be handed to fseek as it is.
enum FileSystemSeek_t
{
    FILESYSTEM_SEEK_HEAD = SEEK_SET,
    FILESYSTEM_SEEK_CURRENT = SEEK_CUR,
    FILESYSTEM_SEEK_TAIL = SEEK_END,
};

// The numbers run from -1 through 0 for quiet up to 6 for the last level. They are passed as plain
// integers to code built separately, so a level inserted in the middle would change the meaning of
// those after it.
enum FileWarningLevel_t
{
    FILESYSTEM_WARNING = -1,
    FILESYSTEM_WARNING_QUIET = 0,
    FILESYSTEM_WARNING_REPORTUNCLOSED,
    FILESYSTEM_WARNING_REPORTUSAGE,
    FILESYSTEM_WARNING_REPORTALLACCESSES,
    FILESYSTEM_WARNING_REPORTALLACCESSES_READ,
    FILESYSTEM_WARNING_REPORTALLACCESSES_READWRITE,
    FILESYSTEM_WARNING_REPORTALLACCESSES_ASYNC,
};

// Success is 0 and failure is 1, so compare with FILESYSTEM_MOUNT_OK. Used directly as a
// condition, the result reads the wrong way round.
enum FilesystemMountRetval_t
{
    FILESYSTEM_MOUNT_OK = 0,
    FILESYSTEM_MOUNT_FAILED,
};

enum SearchPathAdd_t
{
    PATH_ADD_TO_HEAD,
    PATH_ADD_TO_TAIL,
};

// Negative values are errors, 0 is success and 1 to 4 are states. A test for `< 0` therefore
// misses FSASYNC_STATUS_ABORTED (3) and FSASYNC_STATUS_UNSERVICED (4), and a test for nonzero
// takes a pending request (1) for a failure.
enum FSAsyncStatus_t
{
    FSASYNC_ERR_ALIGNMENT = -6,
    FSASYNC_ERR_FAILURE = -5,
    FSASYNC_ERR_READING = -4,
    FSASYNC_ERR_NOMEMORY = -3,
    FSASYNC_ERR_UNKNOWNID = -2,
    FSASYNC_ERR_FILEOPEN = -1,
    FSASYNC_OK = 0,
    FSASYNC_STATUS_PENDING,
    FSASYNC_STATUS_INPROGRESS,
    FSASYNC_STATUS_ABORTED,
    FSASYNC_STATUS_UNSERVICED,
};

// Calls go by position in the table, so the order of the declarations is the contract with the
// engine. A method added, dropped or moved here would send every later call to the wrong entry,
// with no error from the compiler or linker.
class IBaseFileSystem
{
public:
    virtual int Read(void *output, int size, FileHandle_t file) = 0;
    virtual int Write(const void *input, int size, FileHandle_t file) = 0;
    // `fileName` is absolute, or relative to the game directory; `options` as for fopen.
    // `pathID` names a search path; null searches them all.
    virtual FileHandle_t Open(const char *fileName, const char *options, const char *pathID = 0) = 0;
    virtual void Close(FileHandle_t file) = 0;
    virtual void Seek(FileHandle_t file, int pos, FileSystemSeek_t seekType) = 0;
    // The result is unsigned while Seek takes a signed int, so a position above 2147483647 can be
    // reported here but cannot be given back to Seek as a positive offset.
    virtual unsigned int Tell(FileHandle_t file) = 0;
#if defined(_WIN32)
    // Microsoft's compiler groups the overloads at the first one's place, in reverse order.
    virtual unsigned int Size(const char *fileName, const char *pathID = 0) = 0;
    virtual unsigned int Size(FileHandle_t file) = 0;
#else
    // Counting Read as entry 0, the handle overload is entry 6 and the name overload entry 7 on
    // both platforms; only the order of declaration differs. A char pointer selects the name
    // overload, while a bare 0 fits both and does not compile.
    virtual unsigned int Size(FileHandle_t file) = 0;
    virtual unsigned int Size(const char *fileName, const char *pathID = 0) = 0;
#endif
    virtual void Flush(FileHandle_t file) = 0;
    virtual bool Precache(const char *fileName, const char *pathID = 0) = 0;
    virtual bool FileExists(const char *fileName, const char *pathID = 0) = 0;
    virtual bool IsFileWritable(const char *fileName, const char *pathID = 0) = 0;
    virtual bool SetFileWritable(const char *fileName, bool writable, const char *pathID = 0) = 0;
    // A long has 32 bits on Windows and 64 on 64-bit Linux, so keep the value in a long and not in
    // a type of fixed size.
    virtual long GetFileTime(const char *fileName, const char *pathID = 0) = 0;
    // `maxBytes` comes before `startingByte`, so a caller who only wants to skip bytes must still
    // write out the 0 for `maxBytes`.
    virtual bool ReadFile(const char *fileName, const char *path, CUtlBuffer &buf, int maxBytes = 0,
                          int startingByte = 0, FSAllocFunc_t alloc = 0) = 0;
    virtual bool WriteFile(const char *fileName, const char *path, CUtlBuffer &buf) = 0;

protected:
    // Being protected, it stops callers from deleting the engine's object through this pointer.
    // Being non-virtual, it takes no table entry; a virtual one would shift the layout.
    ~IBaseFileSystem() {}
};

// The order of the bases fixes the object's layout. Let the compiler convert between the classes:
// a cast through void * skips the adjustment, which is 4 bytes in a 32-bit build, and then calls
// go through the wrong table.
class IFileSystem : public IAppSystem, public IBaseFileSystem
{
public:
    // NUM_PRELOAD_TYPES is 3, the number of types before it, and stays right only while it is
    // last.
    enum KeyValuesPreloadType_t
    {
        TYPE_VMT,
        TYPE_SOUNDEMITTER,
        TYPE_SOUNDSCAPE,
        NUM_PRELOAD_TYPES
    };

    // A method that matched the name and signature of a virtual in IAppSystem would override that
    // entry instead of adding one, and all the entries after it would move up by one.
    virtual bool ConnectApp(CreateInterfaceFn factory) = 0;
    virtual InitReturnVal_t InitApp() = 0;
    virtual void ShutdownApp() = 0;
    virtual void DisconnectApp() = 0;
    virtual bool IsSteam() const = 0;
    virtual FilesystemMountRetval_t MountSteamContent(int extraAppId = -1) = 0;
    virtual void AddSearchPath(const char *path, const char *pathID, SearchPathAdd_t addType = PATH_ADD_TO_TAIL) = 0;
    virtual bool RemoveSearchPath(const char *path, const char *pathID = 0) = 0;
    virtual void RemoveAllSearchPaths() = 0;
    virtual void RemoveSearchPaths(const char *pathID) = 0;
    virtual void MarkPathIDByRequestOnly(const char *pathID, bool requestOnly) = 0;
    virtual const char *RelativePathToFullPath(const char *fileName, const char *pathID, char *localPath,
                                               int localPathBufferSize) = 0;
    virtual int GetSearchPath(const char *pathID, bool getPackFiles, char *path, int maxLen) = 0;
    virtual bool AddPackFile(const char *fullPath, const char *pathID) = 0;
    virtual void RemoveFile(const char *relativePath, const char *pathID = 0) = 0;
    virtual void RenameFile(const char *oldPath, const char *newPath, const char *pathID = 0) = 0;
    virtual void CreateDirHierarchy(const char *path, const char *pathID = 0) = 0;
    virtual bool IsDirectory(const char *fileName, const char *pathID = 0) = 0;
    virtual void FileTimeToString(char *strip, int maxCharsIncludingTerminator, long fileTime) = 0;
    virtual void SetBufferSize(FileHandle_t file, unsigned bytes) = 0;
    virtual bool IsOk(FileHandle_t file) = 0;
    virtual bool EndOfFile(FileHandle_t file) = 0;
    virtual char *ReadLine(char *output, int maxChars, FileHandle_t file) = 0;
    // The ellipsis is part of the calling convention: on 32-bit Windows a variadic method takes
    // `this` on the stack and not in a register. Text that did not come from the program should be
    // passed through "%s", since any % in `format` is interpreted.
    virtual int FPrintf(FileHandle_t file, const char *format, ...) = 0;
    virtual CSysModule *LoadModule(const char *fileName, const char *pathID = 0, bool validatedDllOnly = true) = 0;
    virtual void UnloadModule(CSysModule *module) = 0;
    // The search handle comes back through `handle`, and the calls below take it by value. Loop on
    // FindNext until it returns null, then give the handle to FindClose.
    virtual const char *FindFirst(const char *wildCard, FileFindHandle_t *handle) = 0;
    virtual const char *FindNext(FileFindHandle_t handle) = 0;
    virtual bool FindIsDirectory(FileFindHandle_t handle) = 0;
    virtual void FindClose(FileFindHandle_t handle) = 0;
    virtual const char *FindFirstEx(const char *wildCard, const char *pathID, FileFindHandle_t *handle) = 0;
    virtual const char *GetLocalPath(const char *fileName, char *localPath, int localPathBufferSize) = 0;
    virtual bool FullPathToRelativePath(const char *fullPath, char *relative, int maxLen) = 0;
    // windows.h defines a macro of this name. If it is included first, the method is renamed in
    // that source file; its table entry stays the same, but declaration and call must see the same
    // spelling.
    virtual bool GetCurrentDirectory(char *directory, int maxLen) = 0;
    virtual FileNameHandle_t FindOrAddFileName(const char *fileName) = 0;
    virtual bool String(const FileNameHandle_t &handle, char *buf, int bufLen) = 0;
    virtual FSAsyncStatus_t AsyncReadMultiple(const FileAsyncRequest_t *requests, int count,
                                              FSAsyncControl_t *controls = 0) = 0;
    virtual FSAsyncStatus_t AsyncAppend(const char *fileName, const void *src, int srcBytes, bool freeMemory,
                                        FSAsyncControl_t *control = 0) = 0;
    virtual FSAsyncStatus_t AsyncAppendFile(const char *appendToFileName, const char *appendFromFileName,
                                            FSAsyncControl_t *control = 0) = 0;
    // INT_MIN is the lowest int, so by default no request's priority falls below the limit.
    virtual void AsyncFinishAll(int toPriority = INT_MIN) = 0;
    virtual void AsyncFinishAllWrites() = 0;
    virtual FSAsyncStatus_t AsyncFlush() = 0;
    virtual bool AsyncSuspend() = 0;
    virtual bool AsyncResume() = 0;
    virtual FSAsyncStatus_t AsyncBeginRead(const char *file, FSAsyncFile_t *handle) = 0;
    virtual FSAsyncStatus_t AsyncEndRead(FSAsyncFile_t file) = 0;
    // With `wait` left at true the call blocks its thread until the request is done; AsyncStatus
    // asks without waiting.
    virtual FSAsyncStatus_t AsyncFinish(FSAsyncControl_t control, bool wait = true) = 0;
    // The status is returned apart from the data, so check for FSASYNC_OK before using `data` and
    // `size`.
    virtual FSAsyncStatus_t AsyncGetResult(FSAsyncControl_t control, void **data, int *size) = 0;
    virtual FSAsyncStatus_t AsyncAbort(FSAsyncControl_t control) = 0;
    virtual FSAsyncStatus_t AsyncStatus(FSAsyncControl_t control) = 0;
    virtual FSAsyncStatus_t AsyncSetPriority(FSAsyncControl_t control, int newPriority) = 0;
    virtual void AsyncAddRef(FSAsyncControl_t control) = 0;
    virtual void AsyncRelease(FSAsyncControl_t control) = 0;
    virtual WaitForResourcesHandle_t WaitForResources(const char *resourceList) = 0;
    virtual bool GetWaitForResourcesProgress(WaitForResourcesHandle_t handle, float *progress, bool *complete) = 0;
    virtual void CancelWaitForResources(WaitForResourcesHandle_t handle) = 0;
    virtual int HintResourceNeed(const char *hintList, int forgetEverything) = 0;
    virtual bool IsFileImmediatelyAvailable(const char *fileName) = 0;
    virtual void GetLocalCopy(const char *fileName) = 0;
    virtual void PrintOpenedFiles() = 0;
    virtual void PrintSearchPaths() = 0;
    virtual void SetWarningFunc(void (*warning)(const char *format, ...)) = 0;
    virtual void SetWarningLevel(FileWarningLevel_t level) = 0;
    // The parameter is FileSystemLoggingFunc_t written out. Keep the function's pointer, as
    // RemoveLoggingFunc identifies the function by it.
    virtual void AddLoggingFunc(void (*logFunc)(const char *fileName, const char *accessType)) = 0;
    virtual void RemoveLoggingFunc(FileSystemLoggingFunc_t logFunc) = 0;
    virtual const FileSystemStatistics *GetFilesystemStatistics() = 0;
    // `flags` stands where Open has `pathID`. A string there fails to compile, but a 0 meant as a
    // null path is silently taken as flags.
    virtual FileHandle_t OpenEx(const char *fileName, const char *options, unsigned flags = 0, const char *pathID = 0,
                                char **resolvedFileName = 0) = 0;
    // `sizeDest` is the room in `output` and `size` the amount wanted. Both are ints, so the
    // compiler does not notice a swap.
    virtual int ReadEx(void *output, int sizeDest, int size, FileHandle_t file) = 0;
    virtual int ReadFileEx(const char *fileName, const char *path, void **buf, bool nullTerminate = false,
                           bool optimalAlloc = false, int maxBytes = 0, int startingByte = 0,
                           FSAllocFunc_t alloc = 0) = 0;
    virtual FileNameHandle_t FindFileName(const char *fileName) = 0;
    virtual void PurgePreloadedData() = 0;
    virtual void PreloadData() = 0;
    virtual void LoadCompiledKeyValues(KeyValuesPreloadType_t type, const char *archiveFile) = 0;
#if defined(_WIN32)
    // Microsoft's compiler groups the overloads at the first one's place, in reverse order.
    virtual bool LoadKeyValues(KeyValues &head, KeyValuesPreloadType_t type, const char *fileName,
                               const char *pathID = 0) = 0;
    virtual KeyValues *LoadKeyValues(KeyValuesPreloadType_t type, const char *fileName, const char *pathID = 0) = 0;
#else
    // On both platforms the overload returning a pointer takes the earlier of the two entries and
    // the one filling `head` the later.
    virtual KeyValues *LoadKeyValues(KeyValuesPreloadType_t type, const char *fileName, const char *pathID = 0) = 0;
    virtual bool LoadKeyValues(KeyValues &head, KeyValuesPreloadType_t type, const char *fileName,
                               const char *pathID = 0) = 0;
#endif
    virtual bool ExtractRootKeyName(KeyValuesPreloadType_t type, char *outBuf, size_t bufSize, const char *fileName,
                                    const char *pathID = 0) = 0;
    // `append` comes before `control`, unlike in AsyncAppend. A control pointer given as the fifth
    // argument would convert to true, turning the write into an append and leaving `control` null,
    // so always write `append` out.
    virtual FSAsyncStatus_t AsyncWrite(const char *fileName, const void *src, int srcBytes, bool freeMemory,
                                       bool append = false, FSAsyncControl_t *control = 0) = 0;
    virtual FSAsyncStatus_t AsyncReadMultipleCreditAlloc(const FileAsyncRequest_t *requests, int count,
                                                         const char *sourceFile, int line,
                                                         FSAsyncControl_t *controls = 0) = 0;
    // The size is in bytes, not characters: a wchar_t[32] is 64 bytes on Windows and 128 on Linux.
    // Pass sizeof the array.
    virtual bool GetFileTypeForFullPath(const char *fullPath, wchar_t *buf, size_t bufSizeInBytes) = 0;
    virtual bool ReadToBuffer(FileHandle_t file, CUtlBuffer &buf, int maxBytes = 0, FSAllocFunc_t alloc = 0) = 0;
    virtual bool GetOptimalIOConstraints(FileHandle_t file, unsigned *offsetAlign, unsigned *sizeAlign,
                                         unsigned *bufferAlign) = 0;
    // Release the buffer with FreeOptimalReadBuffer, not with free or delete. `size` comes before
    // `offset`, and both are unsigned, so a swap compiles.
    virtual void *AllocOptimalReadBuffer(FileHandle_t file, unsigned size = 0, unsigned offset = 0) = 0;
    virtual void FreeOptimalReadBuffer(void *buffer) = 0;
    virtual void BeginMapAccess() = 0;
    virtual void EndMapAccess() = 0;
    virtual bool FullPathToRelativePathEx(const char *fullPath, const char *pathID, char *relative, int maxLen) = 0;
    virtual int GetPathIndex(const FileNameHandle_t &handle) = 0;
    virtual long GetPathTime(const char *path, const char *pathID) = 0;

protected:
    ~IFileSystem() {}
};
