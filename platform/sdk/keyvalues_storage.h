// Where one load puts its keys and their text (the files' text, and what cannot stay in it):
// carved from large chunks and released all at once with the tree's root. The chunks of the
// tree released last are kept for the next load. Private to the SDK's key-value code.
#pragma once

#include <stddef.h>

#include "tier1/KeyValues.h"

struct KeyValues::StorageChunk
{
    StorageChunk *next;
    size_t used; // bytes handed out, counted from the chunk's start (this header included)
    size_t size;
};

class KeyStorage
{
public:
    KeyStorage(); // takes the chunks kept from the tree released last
    ~KeyStorage(); // releases what no tree took
    KeyStorage(const KeyStorage &) = delete;
    KeyStorage &operator=(const KeyStorage &) = delete;

    // `size` bytes, aligned for a key; null when memory runs out.
    void *Allocate(size_t size);
    // `size` bytes in a chunk of their own, for a file's text that its keys keep pointing
    // into; null when memory runs out.
    char *AllocateAlone(size_t size);
    // `root` takes every chunk; its release frees them.
    void HandTo(KeyValues &root);

    // Keeps the chunks for the next load, in place of those kept before (which are freed);
    // frees them instead when there are too many to keep.
    static void Release(KeyValues::StorageChunk *chunks);

    // What the chunks of every tree, and those kept for the next load, hold from the system,
    // in bytes: the same after each load of the same file, unless a tree is never released.
    static size_t BytesHeld();

private:
    struct Kept;
    static Kept kept_;
    static const size_t kHeader; // a chunk's header, aligned for the keys after it

    KeyValues::StorageChunk *NewChunk(size_t size);
    static void Free(KeyValues::StorageChunk *chunks);

    KeyValues::StorageChunk *chunks_ = nullptr; // the newest first
    KeyValues::StorageChunk *spare_;            // kept ones not used yet
};
