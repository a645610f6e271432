// The basic file operations of a file system that only reads: the class derived from it
// offers what the key-value reader calls (Open, Read, Size of an open file, Close); any
// other entry stops the program by name.
#pragma once

#include "engine/filesystem.h"

class ReadingFileSystem : public IBaseFileSystem
{
public:
    int Write(const void *input, int size, FileHandle_t file) override;
    void Seek(FileHandle_t file, int pos, FileSystemSeek_t seekType) override;
    unsigned int Tell(FileHandle_t file) override;
    unsigned int Size(const char *fileName, const char *pathID) override;
    void Flush(FileHandle_t file) override;
    bool Precache(const char *fileName, const char *pathID) override;
    bool FileExists(const char *fileName, const char *pathID) override;
    bool IsFileWritable(const char *fileName, const char *pathID) override;
    bool SetFileWritable(const char *fileName, bool writable, const char *pathID) override;
    long GetFileTime(const char *fileName, const char *pathID) override;
    bool ReadFile(const char *fileName, const char *path, CUtlBuffer &buf, int maxBytes, int startingByte,
                  FSAllocFunc_t alloc) override;
    bool WriteFile(const char *fileName, const char *path, CUtlBuffer &buf) override;

    // Size of an open file stays visible beside the override above.
    using IBaseFileSystem::Size;
};
