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
class GameFileSystem final : public IFileSystem
{
public:
    ~GameFileSystem();

    void SetRoot(const std::string &gameDir) { root_ = gameDir; }

    FileHandle_t Open(const char *fileName, const char *options, const char *pathID) override;
    void Close(FileHandle_t file) override;
    int Read(void *output, int size, FileHandle_t file) override;
    unsigned int Size(FileHandle_t file) override;

private:
    FILE *Lookup(FileHandle_t file) const;

    std::string root_;
    std::vector<FILE *> open_;
};
} // namespace sim
