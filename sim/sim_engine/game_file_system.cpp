/*
 * Opens files below the game directory with the C library and gives out the FILE pointers as
 * handles. The list open_ holds what is open: Open adds to it, Close removes, and Read, Size and
 * Close look a handle up there before using it. Files still open at the end are closed by the
 * destructor.
 */
#include "sim_engine/game_file_system.h"

#include <string.h>

#include <algorithm>

#include "common/paths.h"

namespace sim
{
namespace
{
// An fopen mode: r, w or a, then at most "+", "b" and "t".
bool IsOpenMode(const char *options)
{
    // The empty string is ruled out first, because strchr also finds the terminating zero and
    // would accept it.
    if (!options || options[0] == '\0' || !strchr("rwa", options[0]))
        return false;
    for (const char *p = options + 1; *p; ++p)
        if (!strchr("+bt", *p))
            return false;
    return strlen(options) <= 4;
}
} // namespace

GameFileSystem::~GameFileSystem()
{
    for (FILE *file : open_)
        fclose(file);
}

FileHandle_t GameFileSystem::Open(const char *fileName, const char *options, const char *pathID)
{
    if (!fileName || !*fileName || !IsOpenMode(options))
        return FILESYSTEM_INVALID_HANDLE;
    // Raw bytes on every system: no line-end translation where the C library would do it.
    std::string mode = options;
    // So r+ becomes r+b, while rt stays text.
    if (mode.find_first_of("bt") == std::string::npos)
        mode += 'b';
    FILE *file = fopen(JoinPath(root_, fileName).c_str(), mode.c_str());
    if (!file)
        return FILESYSTEM_INVALID_HANDLE;
    open_.push_back(file);
    return file;
}

FILE *GameFileSystem::Lookup(FileHandle_t file) const
{
    auto found = std::find(open_.begin(), open_.end(), static_cast<FILE *>(file));
    return found == open_.end() ? nullptr : *found;
}

void GameFileSystem::Close(FileHandle_t file)
{
    FILE *open = Lookup(file);
    if (!open)
        return;
    fclose(open);
    open_.erase(std::find(open_.begin(), open_.end(), open));
}

int GameFileSystem::Read(void *output, int size, FileHandle_t file)
{
    FILE *open = Lookup(file);
    // A negative size would turn into a huge size_t.
    if (!open || !output || size <= 0)
        return 0;
    return static_cast<int>(fread(output, 1, static_cast<size_t>(size), open));
}

unsigned int GameFileSystem::Size(FileHandle_t file)
{
    FILE *open = Lookup(file);
    if (!open)
        return 0;
    const long at = ftell(open);
    if (at < 0 || fseek(open, 0, SEEK_END) != 0)
        return 0;
    const long size = ftell(open);
    // Puts the position back, so asking for the size between two reads does not disturb them.
    fseek(open, at, SEEK_SET);
    return size < 0 ? 0u : static_cast<unsigned int>(size);
}
} // namespace sim
