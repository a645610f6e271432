// A key-value reader under test: files held in memory behind the engine's file-system
// interface, the reader's console reports caught, and trees written out as one line.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "reading_file_system.h"
#include "tier1/KeyValues.h"

class MemoryFileSystem final : public ReadingFileSystem
{
public:
    void Add(const std::string &path, const std::string &bytes) { files_[path] = bytes; }
    // Paths opened so far, in order, with the search-path id each was given.
    const std::vector<std::string> &Opened() const { return opened_; }

    FileHandle_t Open(const char *fileName, const char *options, const char *pathID) override;
    void Close(FileHandle_t file) override;
    int Read(void *output, int size, FileHandle_t file) override;
    unsigned int Size(FileHandle_t file) override;
    using ReadingFileSystem::Size;

    int OpenCount() const { return static_cast<int>(handles_.size()); }

private:
    struct Handle
    {
        const std::string *bytes;
        size_t at;
    };
    std::map<std::string, std::string> files_;
    std::map<int, Handle> handles_;
    std::vector<std::string> opened_;
    int nextHandle_ = 1;
};

// Catches what the SDK code prints for as long as it lives.
class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    const std::vector<std::string> &Lines() const;
};

// A tree as one line: `name=value` for a key with a value, `name{...}` for a block with keys,
// siblings separated by spaces; the root and the keys after it first to last.
std::string Dump(KeyValues *first);

// Loads `path` from `files` into a tree named "root"; the tree and what the console printed.
struct Loaded
{
    bool result;
    std::string tree;
    std::vector<std::string> reports;
};
Loaded Load(MemoryFileSystem &files, const std::string &path);
