/*
 * Gives the writing, seeking, querying and whole-file entries of the interface a body that refuses
 * the call, so that a derived reader implements only the few it supports.
 */
#include "reading_file_system.h"

#include "common/not_offered.h"

// No return follows the macro, here or in the other entries with a result, so it must never hand
// control back.
int ReadingFileSystem::Write(const void *, int, FileHandle_t) { SIM_NOT_OFFERED(); }
void ReadingFileSystem::Seek(FileHandle_t, int, FileSystemSeek_t) { SIM_NOT_OFFERED(); }
unsigned int ReadingFileSystem::Tell(FileHandle_t) { SIM_NOT_OFFERED(); }
// This is the size by file name; the overload that takes an open handle is left to the derived
// class.
unsigned int ReadingFileSystem::Size(const char *, const char *) { SIM_NOT_OFFERED(); }
void ReadingFileSystem::Flush(FileHandle_t) { SIM_NOT_OFFERED(); }
bool ReadingFileSystem::Precache(const char *, const char *) { SIM_NOT_OFFERED(); }
bool ReadingFileSystem::FileExists(const char *, const char *) { SIM_NOT_OFFERED(); }
bool ReadingFileSystem::IsFileWritable(const char *, const char *) { SIM_NOT_OFFERED(); }
bool ReadingFileSystem::SetFileWritable(const char *, bool, const char *) { SIM_NOT_OFFERED(); }
long ReadingFileSystem::GetFileTime(const char *, const char *) { SIM_NOT_OFFERED(); }
bool ReadingFileSystem::ReadFile(const char *, const char *, CUtlBuffer &, int, int, FSAllocFunc_t)
{
    SIM_NOT_OFFERED();
}
bool ReadingFileSystem::WriteFile(const char *, const char *, CUtlBuffer &) { SIM_NOT_OFFERED(); }
