// KeyValues::LoadFromFile: a file's text, and the files it includes, read into the tree in one
// pass over each file's bytes.
#include "tier1/KeyValues.h"

#include <limits.h>
#include <string.h>

#include "engine/filesystem.h"
#include "keyvalues_builder.h"
#include "keyvalues_file_kind.h"
#include "keyvalues_tokens.h"
#include "tier0/dbg.h"
#include "tier1/strtools.h"

namespace
{
// Far deeper than any real file; it keeps a hostile one from growing the reader's stack.
const int kMaxBlockDepth = 256;
// Files being read at once: the loaded one and the includes leading to the innermost.
const int kMaxOpenFiles = 8;
// Files read in one load, however they include each other: without a bound, a few files
// including each other many times over (under names that differ) multiply the work.
const int kMaxFilesPerLoad = 64;
const int kMaxPath = 512;

// How much of a key's name reports show.
const int kShownName = 64;

struct FileBytes
{
    char *bytes = nullptr;
    int length = 0;
};

enum ReadResult
{
    READ_DONE,
    READ_CANNOT_OPEN,
    READ_NOT_REGULAR,
    READ_CANNOT_READ
};

const char kNotRegular[] = "is not a regular file (a FIFO, a device or a folder)";

// The file's bytes go to `storage`: the keys read from them keep their text there.
ReadResult ReadWholeFile(IBaseFileSystem &fileSystem, const char *path, const char *pathID, KeyStorage &storage,
                         FileBytes &file)
{
    if (KindOfFile(path) == FILE_OTHER)
        return READ_NOT_REGULAR;
    FileHandle_t handle = fileSystem.Open(path, "rb", pathID);
    if (handle == FILESYSTEM_INVALID_HANDLE)
        return READ_CANNOT_OPEN;
    const unsigned int size = fileSystem.Size(handle);
    file.bytes = size < INT_MAX - kTextPadding ? storage.AllocateAlone(size + kTextPadding) : nullptr;
    if (file.bytes)
    {
        while (file.length < static_cast<int>(size))
        {
            const int got = fileSystem.Read(file.bytes + file.length, static_cast<int>(size) - file.length, handle);
            if (got <= 0)
                break;
            file.length += got;
        }
    }
    fileSystem.Close(handle);
    if (!file.bytes)
        return READ_CANNOT_READ;
    memset(file.bytes + file.length, 0, kTextPadding);
    return READ_DONE;
}

bool IsText(const Token &token)
{
    return token.kind == TOKEN_TEXT;
}

bool IsIncludeDirective(const Token &token)
{
    static const char kDirective[] = "#include";
    const int length = sizeof(kDirective) - 1;
    return IsText(token) && token.length == length && V_strnicmp(token.text, kDirective, length) == 0;
}

int Shown(const Token &token)
{
    return token.length < kShownName ? token.length : kShownName;
}

int Shown(const char *name)
{
    const size_t length = strlen(name);
    return length < static_cast<size_t>(kShownName) ? static_cast<int>(length) : kShownName;
}

// Notepad's "Unicode": a byte-order mark of either order, or, without one, a zero beside the
// first character, which text of this format never holds.
bool IsUtf16(const char *text, int length)
{
    if (length < 2)
        return false;
    const unsigned char first = static_cast<unsigned char>(text[0]), second = static_cast<unsigned char>(text[1]);
    if ((first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF))
        return true;
    return (first == 0) != (second == 0) && first < 0x80 && second < 0x80;
}

// A fault that ends `block`: the rest of its keys are read into the block around it, or, at
// the top level, as blocks of their own.
void ReportBlockEnd(KeyValuesTokenizer &tokens, int line, const char *fault, const KeyValues *block)
{
    tokens.Fault(line, "%s; the block \"%.*s\" (line %d) ends here: its keys from line %d on are not read", fault,
                 Shown(block->GetName()), block->GetName(), block->GetLine(), line);
}

// The reading of one LoadFromFile call: the files open at the moment, outermost first.
class Reader
{
public:
    Reader(IBaseFileSystem &fileSystem, const char *pathID) : fileSystem_(fileSystem), pathID_(pathID) {}

    // The top-level blocks of the file at `path`, then those of the files it includes, in
    // the order of their directives, into `blocks`.
    ReadResult ReadFile(const char *path, KeyChain &blocks);
    KeyStorage &Storage() { return storage_; }

private:
    void ReadTopLevel(KeyValuesTokenizer &tokens, KeyChain &own, KeyChain &included);
    void ReadInclude(KeyValuesTokenizer &tokens, const Token &directive, KeyChain &included);
    // The contents of `block`, whose "{" has just been read, up to its "}" or a fault.
    // False when memory ran out.
    bool ReadBlock(KeyValuesTokenizer &tokens, KeyValues *block);
    bool IsOpen(const char *path) const;

    IBaseFileSystem &fileSystem_;
    const char *pathID_;
    KeyStorage storage_; // every key of the load
    const char *open_[kMaxOpenFiles];
    int openCount_ = 0;
    int filesRead_ = 0;
};

bool Reader::IsOpen(const char *path) const
{
    for (int i = 0; i < openCount_; ++i)
        if (strcmp(open_[i], path) == 0)
            return true;
    return false;
}

ReadResult Reader::ReadFile(const char *path, KeyChain &blocks)
{
    FileBytes file;
    const ReadResult result = ReadWholeFile(fileSystem_, path, pathID_, storage_, file);
    if (result != READ_DONE)
        return result;
    open_[openCount_++] = path;
    ++filesRead_;

    // Editors on Windows start a UTF-8 file with a byte-order mark; it is not text.
    char *text = file.bytes;
    int length = file.length;
    if (length >= 3 && memcmp(text, "\xEF\xBB\xBF", 3) == 0)
    {
        text += 3;
        length -= 3;
    }

    KeyValuesTokenizer tokens(text, length, path);
    KeyChain own;
    KeyChain included;
    if (IsUtf16(text, length))
        tokens.Fault(1, "the file is saved as UTF-16, which is not read: save it as UTF-8");
    else
        ReadTopLevel(tokens, own, included);
    tokens.ReportUnshownFaults();
    KeyValuesBuilder::Append(blocks, own);
    KeyValuesBuilder::Append(blocks, included);
    --openCount_;
    return READ_DONE;
}

void Reader::ReadTopLevel(KeyValuesTokenizer &tokens, KeyChain &own, KeyChain &included)
{
    for (;;)
    {
        const Token name = tokens.Next();
        if (name.kind == TOKEN_END || (IsText(name) && name.length == 0))
            break;
        if (IsIncludeDirective(name))
        {
            ReadInclude(tokens, name, included);
            continue;
        }
        if (!IsText(name))
        {
            tokens.Fault(name.line, "'%c' where the name of a block is expected", *name.text);
            continue;
        }
        const Token open = tokens.Next();
        if (open.kind != TOKEN_OPEN)
        {
            tokens.Fault(open.line, "block \"%.*s\" is not followed by '{'", Shown(name), name.text);
            if (open.kind == TOKEN_END)
                break;
            continue;
        }
        KeyValues *block = KeyValuesBuilder::NewKey(storage_, name, nullptr);
        if (block)
            KeyValuesBuilder::Append(own, block);
        if (!block || !ReadBlock(tokens, block))
        {
            tokens.Fault(open.line, "out of memory; the rest of the file is not read");
            break;
        }
    }
}

void Reader::ReadInclude(KeyValuesTokenizer &tokens, const Token &directive, KeyChain &included)
{
    const char *from = tokens.FileName();
    const Token name = tokens.Peek();
    if (!IsText(name) || name.length == 0)
    {
        tokens.Fault(directive.line, "#include without a file name");
        if (IsText(name))
            tokens.Next();
        return;
    }
    tokens.Next();

    // Relative to the including file's directory.
    const char *slash = strrchr(from, '/');
    const char *backslash = strrchr(from, '\\');
    const char *directoryEnd = slash > backslash ? slash + 1 : (backslash ? backslash + 1 : from);
    char path[kMaxPath];
    V_snprintf(path, sizeof(path), "%.*s%.*s", static_cast<int>(directoryEnd - from), from, name.length, name.text);

    if (IsOpen(path))
    {
        tokens.Fault(directive.line, "#include \"%s\" leads back to a file being read; skipped", path);
        return;
    }
    if (openCount_ == kMaxOpenFiles)
    {
        tokens.Fault(directive.line, "#include \"%s\" nests deeper than %d files; skipped", path, kMaxOpenFiles);
        return;
    }
    if (filesRead_ == kMaxFilesPerLoad)
    {
        tokens.Fault(directive.line, "#include \"%s\" would read more than %d files; skipped", path,
                     kMaxFilesPerLoad);
        return;
    }
    KeyChain blocks;
    switch (ReadFile(path, blocks))
    {
    case READ_DONE:
        break;
    case READ_NOT_REGULAR:
        tokens.Fault(directive.line, "#include \"%s\" %s; skipped", path, kNotRegular);
        break;
    case READ_CANNOT_OPEN:
    case READ_CANNOT_READ:
        tokens.Fault(directive.line, "#include \"%s\" could not be loaded; skipped", path);
        break;
    }
    KeyValuesBuilder::Append(included, blocks);
}

bool Reader::ReadBlock(KeyValuesTokenizer &tokens, KeyValues *block)
{
    struct OpenBlock
    {
        KeyValues *block;
        KeyChain keys;
    };
    OpenBlock open[kMaxBlockDepth];
    int depth = 0;
    open[depth++] = OpenBlock{block, KeyChain()};

    auto close = [&]() {
        --depth;
        KeyValuesBuilder::SetSubKeys(open[depth].block, open[depth].keys);
    };
    auto closeAll = [&]() {
        while (depth > 0)
            close();
    };

    while (depth > 0)
    {
        KeyChain &keys = open[depth - 1].keys;
        const Token key = tokens.Next();
        if (key.kind == TOKEN_END)
        {
            // The file ends every open block here; one report says so.
            tokens.Fault(key.line, "end of file where a key is expected");
            closeAll();
            break;
        }
        if (key.kind == TOKEN_CLOSE)
        {
            close();
            continue;
        }
        if (key.kind == TOKEN_OPEN)
        {
            tokens.Fault(key.line, "'{' where a key is expected; ignored");
            continue;
        }
        if (key.length == 0)
        {
            ReportBlockEnd(tokens, key.line, "empty key", open[depth - 1].block);
            close();
            continue;
        }

        const Token value = tokens.Next();
        if (value.kind == TOKEN_END)
        {
            tokens.Fault(value.line, "end of file where the value of \"%.*s\" is expected", Shown(key), key.text);
            closeAll();
            break;
        }
        if (value.kind == TOKEN_CLOSE)
        {
            char fault[kShownName + 48];
            V_snprintf(fault, sizeof(fault), "'}' where the value of \"%.*s\" is expected", Shown(key), key.text);
            ReportBlockEnd(tokens, value.line, fault, open[depth - 1].block);
            close();
            continue;
        }
        if (value.kind == TOKEN_OPEN && depth == kMaxBlockDepth)
        {
            char fault[48];
            V_snprintf(fault, sizeof(fault), "blocks nested deeper than %d", kMaxBlockDepth);
            ReportBlockEnd(tokens, value.line, fault, open[depth - 1].block);
            close();
            continue;
        }

        const bool opensBlock = value.kind == TOKEN_OPEN;
        KeyValues *entry = KeyValuesBuilder::NewKey(storage_, key, opensBlock ? nullptr : &value);
        if (!entry)
        {
            closeAll();
            return false;
        }
        KeyValuesBuilder::Append(keys, entry);
        if (opensBlock)
            open[depth++] = OpenBlock{entry, KeyChain()};
    }
    return true;
}
} // namespace

bool KeyValues::LoadFromFile(IBaseFileSystem *fileSystem, const char *resourceName, const char *pathID)
{
    if (!fileSystem || !resourceName)
        return false;
    Reader reader(*fileSystem, pathID);
    KeyChain blocks;
    switch (reader.ReadFile(resourceName, blocks))
    {
    case READ_CANNOT_OPEN:
        return false;
    case READ_NOT_REGULAR:
        Warning("KeyValues: %s %s; not read\n", resourceName, kNotRegular);
        return false;
    case READ_CANNOT_READ:
        Warning("KeyValues: %s could not be read\n", resourceName);
        return false;
    case READ_DONE:
        break;
    }
    KeyValuesBuilder::Adopt(*this, blocks, reader.Storage());
    return true;
}
