// The file system's entries that nothing in the project calls: each stops the server by name.
#include "sim_engine/game_file_system.h"

#include "common/not_offered.h"

namespace sim
{
// Defines the members of GameFileSystem that have no working body behind them. Every body is the
// single macro SIM_NOT_OFFERED, so by its own text none reads an argument, fills an output
// parameter or changes the object. The members that return a value have no return statement: they
// are well defined only while the macro does not come back, and a macro that merely logged would
// make each one undefined behaviour. To offer an entry, replace its macro with a real body and
// keep the signature exactly as the class declares it.
bool GameFileSystem::Connect(CreateInterfaceFn factory) { SIM_NOT_OFFERED(); }
void GameFileSystem::Disconnect() { SIM_NOT_OFFERED(); }
void *GameFileSystem::QueryInterface(const char *interfaceName) { SIM_NOT_OFFERED(); }
// The caller gets no InitReturnVal_t at all, not even a failure code, so start-up code cannot try
// this call and carry on without it. InitApp behaves the same way.
InitReturnVal_t GameFileSystem::Init() { SIM_NOT_OFFERED(); }
void GameFileSystem::Shutdown() { SIM_NOT_OFFERED(); }
// No count comes back, neither 0 nor a short one, so a caller cannot take this for a failed write
// and go on.
int GameFileSystem::Write(const void *input, int size, FileHandle_t file) { SIM_NOT_OFFERED(); }
void GameFileSystem::Seek(FileHandle_t file, int pos, FileSystemSeek_t seekType) { SIM_NOT_OFFERED(); }
// The result is unsigned, so a body put here could not report failure with a negative number: -1
// would reach the caller as 4294967295 with a 32-bit int.
unsigned int GameFileSystem::Tell(FileHandle_t file) { SIM_NOT_OFFERED(); }
unsigned int GameFileSystem::Size(const char *fileName, const char *pathID) { SIM_NOT_OFFERED(); }
void GameFileSystem::Flush(FileHandle_t file) { SIM_NOT_OFFERED(); }
bool GameFileSystem::Precache(const char *fileName, const char *pathID) { SIM_NOT_OFFERED(); }
// A mere question stops the server just as an operation does. There is no quiet false for an
// absent file, so optional files cannot be tested for through this entry.
bool GameFileSystem::FileExists(const char *fileName, const char *pathID) { SIM_NOT_OFFERED(); }
bool GameFileSystem::IsFileWritable(const char *fileName, const char *pathID) { SIM_NOT_OFFERED(); }
bool GameFileSystem::SetFileWritable(const char *fileName, bool writable, const char *pathID) { SIM_NOT_OFFERED(); }
long GameFileSystem::GetFileTime(const char *fileName, const char *pathID) { SIM_NOT_OFFERED(); }
// The two counts, maxBytes and startingByte, are neighbouring ints: a call with them swapped still
// compiles. buf belongs to the caller and is left as it was.
bool GameFileSystem::ReadFile(const char *fileName, const char *path, CUtlBuffer &buf, int maxBytes, int startingByte, FSAllocFunc_t alloc) { SIM_NOT_OFFERED(); }
bool GameFileSystem::WriteFile(const char *fileName, const char *path, CUtlBuffer &buf) { SIM_NOT_OFFERED(); }
bool GameFileSystem::ConnectApp(CreateInterfaceFn factory) { SIM_NOT_OFFERED(); }
InitReturnVal_t GameFileSystem::InitApp() { SIM_NOT_OFFERED(); }
void GameFileSystem::ShutdownApp() { SIM_NOT_OFFERED(); }
void GameFileSystem::DisconnectApp() { SIM_NOT_OFFERED(); }
// The const is part of the signature; without it this definition would no longer match its
// declaration.
bool GameFileSystem::IsSteam() const { SIM_NOT_OFFERED(); }
FilesystemMountRetval_t GameFileSystem::MountSteamContent(int extraAppId) { SIM_NOT_OFFERED(); }
void GameFileSystem::AddSearchPath(const char *path, const char *pathID, SearchPathAdd_t addType) { SIM_NOT_OFFERED(); }
bool GameFileSystem::RemoveSearchPath(const char *path, const char *pathID) { SIM_NOT_OFFERED(); }
void GameFileSystem::RemoveAllSearchPaths() { SIM_NOT_OFFERED(); }
void GameFileSystem::RemoveSearchPaths(const char *pathID) { SIM_NOT_OFFERED(); }
void GameFileSystem::MarkPathIDByRequestOnly(const char *pathID, bool requestOnly) { SIM_NOT_OFFERED(); }
// Neither the returned pointer nor localPath gets a value, so no caller can fall back on the
// unresolved name.
const char *GameFileSystem::RelativePathToFullPath(const char *fileName, const char *pathID, char *localPath, int localPathBufferSize) { SIM_NOT_OFFERED(); }
int GameFileSystem::GetSearchPath(const char *pathID, bool getPackFiles, char *path, int maxLen) { SIM_NOT_OFFERED(); }
bool GameFileSystem::AddPackFile(const char *fullPath, const char *pathID) { SIM_NOT_OFFERED(); }
void GameFileSystem::RemoveFile(const char *relativePath, const char *pathID) { SIM_NOT_OFFERED(); }
void GameFileSystem::RenameFile(const char *oldPath, const char *newPath, const char *pathID) { SIM_NOT_OFFERED(); }
void GameFileSystem::CreateDirHierarchy(const char *path, const char *pathID) { SIM_NOT_OFFERED(); }
bool GameFileSystem::IsDirectory(const char *fileName, const char *pathID) { SIM_NOT_OFFERED(); }
void GameFileSystem::FileTimeToString(char *strip, int maxCharsIncludingTerminator, long fileTime) { SIM_NOT_OFFERED(); }
void GameFileSystem::SetBufferSize(FileHandle_t file, unsigned bytes) { SIM_NOT_OFFERED(); }
bool GameFileSystem::IsOk(FileHandle_t file) { SIM_NOT_OFFERED(); }
bool GameFileSystem::EndOfFile(FileHandle_t file) { SIM_NOT_OFFERED(); }
char *GameFileSystem::ReadLine(char *output, int maxChars, FileHandle_t file) { SIM_NOT_OFFERED(); }
// The variable arguments are never opened with va_start, so there is nothing to close. A body that
// forwards them needs a function taking a va_list, such as vsnprintf, because the dots themselves
// cannot be passed on.
int GameFileSystem::FPrintf(FileHandle_t file, const char *format, ...) { SIM_NOT_OFFERED(); }
// No module comes out of this call, so UnloadModule has none from here to release. Offer the two
// as a pair.
CSysModule *GameFileSystem::LoadModule(const char *fileName, const char *pathID, bool validatedDllOnly) { SIM_NOT_OFFERED(); }
void GameFileSystem::UnloadModule(CSysModule *module) { SIM_NOT_OFFERED(); }
// Neither this nor FindFirstEx sets *handle, so FindNext, FindIsDirectory and FindClose have no
// search to continue. Offer the group together: a search that could be started but not stepped
// would stop the server at its second call.
const char *GameFileSystem::FindFirst(const char *wildCard, FileFindHandle_t *handle) { SIM_NOT_OFFERED(); }
const char *GameFileSystem::FindNext(FileFindHandle_t handle) { SIM_NOT_OFFERED(); }
bool GameFileSystem::FindIsDirectory(FileFindHandle_t handle) { SIM_NOT_OFFERED(); }
void GameFileSystem::FindClose(FileFindHandle_t handle) { SIM_NOT_OFFERED(); }
const char *GameFileSystem::FindFirstEx(const char *wildCard, const char *pathID, FileFindHandle_t *handle) { SIM_NOT_OFFERED(); }
const char *GameFileSystem::GetLocalPath(const char *fileName, char *localPath, int localPathBufferSize) { SIM_NOT_OFFERED(); }
bool GameFileSystem::FullPathToRelativePath(const char *fullPath, char *relative, int maxLen) { SIM_NOT_OFFERED(); }
// The Windows headers define GetCurrentDirectory as a macro. If one is included before this
// definition but not before the class, the member is renamed here and no longer matches its
// declaration.
bool GameFileSystem::GetCurrentDirectory(char *directory, int maxLen) { SIM_NOT_OFFERED(); }
// No name handle is given out here or by FindFileName, so String and GetPathIndex have none from
// these two to look up.
FileNameHandle_t GameFileSystem::FindOrAddFileName(const char *fileName) { SIM_NOT_OFFERED(); }
bool GameFileSystem::String(const FileNameHandle_t &handle, char *buf, int bufLen) { SIM_NOT_OFFERED(); }
FSAsyncStatus_t GameFileSystem::AsyncReadMultiple(const FileAsyncRequest_t *requests, int count, FSAsyncControl_t *controls) { SIM_NOT_OFFERED(); }
// Whatever freeMemory says, src is not released here and stays with the caller; AsyncWrite treats
// it alike.
FSAsyncStatus_t GameFileSystem::AsyncAppend(const char *fileName, const void *src, int srcBytes, bool freeMemory, FSAsyncControl_t *control) { SIM_NOT_OFFERED(); }
FSAsyncStatus_t GameFileSystem::AsyncAppendFile(const char *appendToFileName, const char *appendFromFileName, FSAsyncControl_t *control) { SIM_NOT_OFFERED(); }
void GameFileSystem::AsyncFinishAll(int toPriority) { SIM_NOT_OFFERED(); }
void GameFileSystem::AsyncFinishAllWrites() { SIM_NOT_OFFERED(); }
FSAsyncStatus_t GameFileSystem::AsyncFlush() { SIM_NOT_OFFERED(); }
bool GameFileSystem::AsyncSuspend() { SIM_NOT_OFFERED(); }
bool GameFileSystem::AsyncResume() { SIM_NOT_OFFERED(); }
// *handle is not set, so AsyncEndRead has no file from this call to close; the two belong
// together.
FSAsyncStatus_t GameFileSystem::AsyncBeginRead(const char *file, FSAsyncFile_t *handle) { SIM_NOT_OFFERED(); }
FSAsyncStatus_t GameFileSystem::AsyncEndRead(FSAsyncFile_t file) { SIM_NOT_OFFERED(); }
// None of the requests defined here fills in its FSAsyncControl_t, so the calls that take one,
// from here to AsyncRelease, have no request of theirs to act on.
FSAsyncStatus_t GameFileSystem::AsyncFinish(FSAsyncControl_t control, bool wait) { SIM_NOT_OFFERED(); }
FSAsyncStatus_t GameFileSystem::AsyncGetResult(FSAsyncControl_t control, void **data, int *size) { SIM_NOT_OFFERED(); }
FSAsyncStatus_t GameFileSystem::AsyncAbort(FSAsyncControl_t control) { SIM_NOT_OFFERED(); }
FSAsyncStatus_t GameFileSystem::AsyncStatus(FSAsyncControl_t control) { SIM_NOT_OFFERED(); }
FSAsyncStatus_t GameFileSystem::AsyncSetPriority(FSAsyncControl_t control, int newPriority) { SIM_NOT_OFFERED(); }
void GameFileSystem::AsyncAddRef(FSAsyncControl_t control) { SIM_NOT_OFFERED(); }
void GameFileSystem::AsyncRelease(FSAsyncControl_t control) { SIM_NOT_OFFERED(); }
WaitForResourcesHandle_t GameFileSystem::WaitForResources(const char *resourceList) { SIM_NOT_OFFERED(); }
// progress and complete are left unwritten, so a loop that polls them would not get as far as
// reading them.
bool GameFileSystem::GetWaitForResourcesProgress(WaitForResourcesHandle_t handle, float *progress, bool *complete) { SIM_NOT_OFFERED(); }
void GameFileSystem::CancelWaitForResources(WaitForResourcesHandle_t handle) { SIM_NOT_OFFERED(); }
int GameFileSystem::HintResourceNeed(const char *hintList, int forgetEverything) { SIM_NOT_OFFERED(); }
bool GameFileSystem::IsFileImmediatelyAvailable(const char *fileName) { SIM_NOT_OFFERED(); }
void GameFileSystem::GetLocalCopy(const char *fileName) { SIM_NOT_OFFERED(); }
void GameFileSystem::PrintOpenedFiles() { SIM_NOT_OFFERED(); }
void GameFileSystem::PrintSearchPaths() { SIM_NOT_OFFERED(); }
// The pointer is not kept. Its type includes the trailing dots, so a function with a fixed
// parameter list does not convert to it.
void GameFileSystem::SetWarningFunc(void (*warning)(const char *format, ...)) { SIM_NOT_OFFERED(); }
void GameFileSystem::SetWarningLevel(FileWarningLevel_t level) { SIM_NOT_OFFERED(); }
void GameFileSystem::AddLoggingFunc(void (*logFunc)(const char *fileName, const char *accessType)) { SIM_NOT_OFFERED(); }
void GameFileSystem::RemoveLoggingFunc(FileSystemLoggingFunc_t logFunc) { SIM_NOT_OFFERED(); }
const FileSystemStatistics *GameFileSystem::GetFilesystemStatistics() { SIM_NOT_OFFERED(); }
FileHandle_t GameFileSystem::OpenEx(const char *fileName, const char *options, unsigned flags, const char *pathID, char **resolvedFileName) { SIM_NOT_OFFERED(); }
int GameFileSystem::ReadEx(void *output, int sizeDest, int size, FileHandle_t file) { SIM_NOT_OFFERED(); }
// *buf is not set and nothing is allocated, so the caller has nothing to free.
int GameFileSystem::ReadFileEx(const char *fileName, const char *path, void **buf, bool nullTerminate, bool optimalAlloc, int maxBytes, int startingByte, FSAllocFunc_t alloc) { SIM_NOT_OFFERED(); }
FileNameHandle_t GameFileSystem::FindFileName(const char *fileName) { SIM_NOT_OFFERED(); }
void GameFileSystem::PurgePreloadedData() { SIM_NOT_OFFERED(); }
void GameFileSystem::PreloadData() { SIM_NOT_OFFERED(); }
void GameFileSystem::LoadCompiledKeyValues(KeyValuesPreloadType_t type, const char *archiveFile) { SIM_NOT_OFFERED(); }
KeyValues *GameFileSystem::LoadKeyValues(KeyValuesPreloadType_t type, const char *fileName, const char *pathID) { SIM_NOT_OFFERED(); }
// Told apart from the overload above by its parameters, since C++ does not overload on the return
// type alone: this one takes the caller's KeyValues by reference, the other returns a pointer.
bool GameFileSystem::LoadKeyValues(KeyValues &head, KeyValuesPreloadType_t type, const char *fileName, const char *pathID) { SIM_NOT_OFFERED(); }
bool GameFileSystem::ExtractRootKeyName(KeyValuesPreloadType_t type, char *outBuf, size_t bufSize, const char *fileName, const char *pathID) { SIM_NOT_OFFERED(); }
FSAsyncStatus_t GameFileSystem::AsyncWrite(const char *fileName, const void *src, int srcBytes, bool freeMemory, bool append, FSAsyncControl_t *control) { SIM_NOT_OFFERED(); }
FSAsyncStatus_t GameFileSystem::AsyncReadMultipleCreditAlloc(const FileAsyncRequest_t *requests, int count, const char *sourceFile, int line, FSAsyncControl_t *controls) { SIM_NOT_OFFERED(); }
// The size is named in bytes while buf holds wchar_t, whose width differs by platform: 64 bytes
// are 32 characters on Windows, where one takes 2 bytes, and 16 on Linux, where it takes 4.
bool GameFileSystem::GetFileTypeForFullPath(const char *fullPath, wchar_t *buf, size_t bufSizeInBytes) { SIM_NOT_OFFERED(); }
bool GameFileSystem::ReadToBuffer(FileHandle_t file, CUtlBuffer &buf, int maxBytes, FSAllocFunc_t alloc) { SIM_NOT_OFFERED(); }
bool GameFileSystem::GetOptimalIOConstraints(FileHandle_t file, unsigned *offsetAlign, unsigned *sizeAlign, unsigned *bufferAlign) { SIM_NOT_OFFERED(); }
// Gives out no buffer, so FreeOptimalReadBuffer has none from here to take back; a real allocation
// needs both.
void *GameFileSystem::AllocOptimalReadBuffer(FileHandle_t file, unsigned size, unsigned offset) { SIM_NOT_OFFERED(); }
void GameFileSystem::FreeOptimalReadBuffer(void *buffer) { SIM_NOT_OFFERED(); }
void GameFileSystem::BeginMapAccess() { SIM_NOT_OFFERED(); }
void GameFileSystem::EndMapAccess() { SIM_NOT_OFFERED(); }
bool GameFileSystem::FullPathToRelativePathEx(const char *fullPath, const char *pathID, char *relative, int maxLen) { SIM_NOT_OFFERED(); }
int GameFileSystem::GetPathIndex(const FileNameHandle_t &handle) { SIM_NOT_OFFERED(); }
// long is 32 bits wide on Windows and 64 on 64-bit Linux, so the range of the result depends on
// the platform.
long GameFileSystem::GetPathTime(const char *path, const char *pathID) { SIM_NOT_OFFERED(); }
} // namespace sim
