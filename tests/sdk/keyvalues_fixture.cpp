/*
 * Reads key-value text from memory and turns the outcome into plain strings a test can compare.
 * Load starts a console capture, reads the file into a new tree, writes the tree out as one line,
 * releases it and copies the reports. Each open handle is a number that leads to the stored bytes
 * and a read position.
 */
#include "sdk/keyvalues_fixture.h"

#include <string.h>

#include <algorithm>

#include "tier0/module_warning.h"

namespace
{
// Shared by every ConsoleCapture, because the console hook is a plain function without an object.
// Captures must not overlap: a second one clears the first one's lines, and its end removes the
// hook for both.
std::vector<std::string> g_lines;

void Collect(const char *text)
{
    g_lines.push_back(text);
}
} // namespace

FileHandle_t MemoryFileSystem::Open(const char *fileName, const char *options, const char *pathID)
{
    // Noted before the look-up, so failed opens are listed too.
    opened_.push_back(std::string(fileName) + (pathID ? std::string(" @") + pathID : std::string()));
    auto found = files_.find(fileName);
    if (found == files_.end() || strcmp(options, "rb") != 0)
        return FILESYSTEM_INVALID_HANDLE;
    const int id = nextHandle_++;
    // Points at the bytes inside the map, so adding the same path again while it is open changes
    // what the handle reads.
    handles_[id] = Handle{&found->second, 0};
    return reinterpret_cast<FileHandle_t>(static_cast<size_t>(id));
}

void MemoryFileSystem::Close(FileHandle_t file)
{
    handles_.erase(static_cast<int>(reinterpret_cast<size_t>(file)));
}

int MemoryFileSystem::Read(void *output, int size, FileHandle_t file)
{
    Handle &handle = handles_.at(static_cast<int>(reinterpret_cast<size_t>(file)));
    // A little at a time, as a pipe or a slow disk may give it.
    const size_t left = handle.bytes->size() - handle.at;
    const size_t count = std::min<size_t>({left, static_cast<size_t>(size), 4096});
    memcpy(output, handle.bytes->data() + handle.at, count);
    handle.at += count;
    return static_cast<int>(count);
}

unsigned int MemoryFileSystem::Size(FileHandle_t file)
{
    return static_cast<unsigned int>(handles_.at(static_cast<int>(reinterpret_cast<size_t>(file))).bytes->size());
}

ConsoleCapture::ConsoleCapture()
{
    g_lines.clear();
    SetConsoleOutput(Collect);
}

ConsoleCapture::~ConsoleCapture()
{
    SetConsoleOutput(nullptr);
}

const std::vector<std::string> &ConsoleCapture::Lines() const
{
    return g_lines;
}

namespace
{
void DumpKeys(KeyValues *first, std::string &out)
{
    for (KeyValues *key = first; key; key = key->GetNextKey())
    {
        if (key != first)
            out += ' ';
        out += key->GetName();
        // A block without keys has no first sub-key and takes the other branch, so an empty block
        // A is written as "A=".
        if (KeyValues *sub = key->GetFirstSubKey())
        {
            out += '{';
            DumpKeys(sub, out);
            out += '}';
        }
        else
        {
            out += '=';
            out += key->GetString();
        }
    }
}
} // namespace

std::string Dump(KeyValues *first)
{
    std::string out;
    DumpKeys(first, out);
    return out;
}

Loaded Load(MemoryFileSystem &files, const std::string &path)
{
    ConsoleCapture console;
    KeyValues *tree = new KeyValues("root");
    Loaded loaded;
    loaded.result = tree->LoadFromFile(&files, path.c_str());
    loaded.tree = Dump(tree);
    tree->deleteThis();
    loaded.reports = console.Lines();
    return loaded;
}
