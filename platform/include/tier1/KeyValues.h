// The SDK's key-value tree and its text reader: blocks of named keys, each holding a value or
// a nested block. Key names match without regard to ASCII letter case; a key keeps its name as
// the file wrote it. Threading: a tree belongs to one thread at a time.
#pragma once

#include <stddef.h>

class IBaseFileSystem;

class KeyValues
{
public:
    // An empty block named `name` (null reads as the empty name). Create it with new; release
    // it with deleteThis. The new-expression yields null when memory runs out.
    explicit KeyValues(const char *name);

    static void *operator new(size_t size) noexcept;
    static void operator delete(void *block);

    // Reads the file at `resourceName` (opened through `fileSystem` as raw bytes, `pathID`
    // passed on) and makes this key the file's first top-level block; the further top-level
    // blocks, those of included files last, follow it as its next keys. What this tree held
    // before is released. Faults in the text are reported on the console, naming the file and
    // the line, and never fail the load: false only when the file cannot be opened or read,
    // or is no regular file (a FIFO or a device, which is never opened, is reported).
    bool LoadFromFile(IBaseFileSystem *fileSystem, const char *resourceName, const char *pathID = 0);

    // The first direct child named `keyName`; "a/b" looks up "b" in "a". A null or empty name
    // (or piece) is this key itself. Null when there is no such key; never creates one.
    KeyValues *FindKey(const char *keyName);

    // First child of a block (null for a value); the key after this one among its siblings.
    KeyValues *GetFirstSubKey() { return sub_; }
    KeyValues *GetNextKey() { return next_; }

    const char *GetName() const { return name_; }
    // The line of the file the key's name stands on (counted from 1); 0 for a key not read
    // from a file.
    int GetLine() const { return line_; }

    // The value of the key FindKey(keyName) finds, or `defaultValue` when there is none.
    // Text reads as written, an integer in decimal form, a float with six decimals, a block as
    // the empty text; GetInt reads text by its leading decimal number, truncates a float
    // toward zero, and gives 0 for a block.
    const char *GetString(const char *keyName = 0, const char *defaultValue = "");
    int GetInt(const char *keyName = 0, int defaultValue = 0);

    // Releases this key, everything under it and the keys after it: call it on a tree's root
    // only (the keys below it are released with it).
    void deleteThis();

private:
    friend class KeyValuesBuilder;
    friend class KeyStorage;
    struct StorageChunk;

    KeyValues() = default;
    ~KeyValues() = default;

    void ReleaseContents();

    // A key made by the constructor owns its name (`text_`). The keys a load makes, and their
    // text (mostly the file's own bytes), live in storage that the root holds and releases at
    // once: a tree of many keys costs a few allocations, not two per key. The next load takes
    // that storage up again rather than memory fresh from the system.
    char *text_ = nullptr;
    StorageChunk *storage_ = nullptr;
    const char *name_ = "";
    const char *string_ = "";
    int int_ = 0;
    int line_ = 0;
    KeyValues *sub_ = nullptr;
    KeyValues *next_ = nullptr;
};
