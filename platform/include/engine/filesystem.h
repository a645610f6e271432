// The engine's file system, rooted at the game directory.
#pragma once

#define FILE_SYSTEM_INTERFACE_VERSION "VFileSystem017"

typedef void *FileHandle_t;
#define FILESYSTEM_INVALID_HANDLE (FileHandle_t)0

class IBaseFileSystem
{
public:
    // `fileName` is absolute, or relative to the game directory; `options` as for fopen.
    // `pathID` names a search path; null searches the game directory.
    virtual FileHandle_t Open(const char *fileName, const char *options, const char *pathID = 0) = 0;
    virtual void Close(FileHandle_t file) = 0;
    virtual int Read(void *output, int size, FileHandle_t file) = 0;
    virtual unsigned int Size(FileHandle_t file) = 0;

protected:
    ~IBaseFileSystem() {}
};

class IFileSystem : public IBaseFileSystem
{
protected:
    ~IFileSystem() {}
};
