#include "keyvalues_storage.h"

#include <stdint.h>
#include <stdlib.h>

#include <atomic>

namespace
{
const size_t kChunkSize = 64 * 1024;
const size_t kAlignment = alignof(KeyValues);
// Copies into a file's text, and its scans, run faster from an aligned start.
const uintptr_t kTextAlignment = 64;
// A tree larger than this gives its memory back to the system.
const size_t kMaxKeptBytes = 16 << 20;

std::atomic<size_t> g_bytesHeld{0};

constexpr size_t Aligned(size_t size)
{
    return (size + kAlignment - 1) & ~(kAlignment - 1);
}
} // namespace

// The chunks of the tree released last: a configuration is read again at every map start,
// and memory fresh from the system costs a fault per page. Loads on several threads take
// and give back the whole list at once.
struct KeyStorage::Kept
{
    std::atomic<KeyValues::StorageChunk *> chunks{nullptr};

    ~Kept() { Free(chunks.exchange(nullptr)); }
};

KeyStorage::Kept KeyStorage::kept_;
const size_t KeyStorage::kHeader = Aligned(sizeof(KeyValues::StorageChunk));

KeyStorage::KeyStorage() : spare_(kept_.chunks.exchange(nullptr)) {}

KeyStorage::~KeyStorage()
{
    Release(chunks_);
    Free(spare_);
}

void *KeyStorage::Allocate(size_t size)
{
    size = Aligned(size);
    KeyValues::StorageChunk *chunk = chunks_;
    if (!chunk || chunk->size - chunk->used < size)
    {
        chunk = NewChunk(kHeader + size > kChunkSize ? kHeader + size : kChunkSize);
        if (!chunk)
            return nullptr;
        chunk->next = chunks_;
        chunks_ = chunk;
    }
    void *block = reinterpret_cast<char *>(chunk) + chunk->used;
    chunk->used += size;
    return block;
}

char *KeyStorage::AllocateAlone(size_t size)
{
    if (size > SIZE_MAX - kHeader - kTextAlignment)
        return nullptr;
    KeyValues::StorageChunk *chunk = NewChunk(kHeader + kTextAlignment + size);
    if (!chunk)
        return nullptr;
    chunk->used = chunk->size;
    // Behind the chunk keys are carved from, which stays first.
    KeyValues::StorageChunk *&link = chunks_ ? chunks_->next : chunks_;
    chunk->next = link;
    link = chunk;
    const uintptr_t start = reinterpret_cast<uintptr_t>(chunk) + kHeader;
    return reinterpret_cast<char *>((start + kTextAlignment - 1) & ~(kTextAlignment - 1));
}

// The smallest spare chunk that holds `size` bytes, else a new one.
KeyValues::StorageChunk *KeyStorage::NewChunk(size_t size)
{
    KeyValues::StorageChunk **best = nullptr;
    for (KeyValues::StorageChunk **link = &spare_; *link && !(best && (*best)->size == size); link = &(*link)->next)
        if ((*link)->size >= size && (!best || (*link)->size < (*best)->size))
            best = link;
    KeyValues::StorageChunk *chunk;
    if (best)
    {
        chunk = *best;
        *best = chunk->next;
    }
    else
    {
        chunk = static_cast<KeyValues::StorageChunk *>(malloc(size));
        if (!chunk)
            return nullptr;
        chunk->size = size;
        g_bytesHeld += size;
    }
    chunk->next = nullptr;
    chunk->used = kHeader;
    return chunk;
}

void KeyStorage::HandTo(KeyValues &root)
{
    Release(root.storage_);
    root.storage_ = chunks_;
    chunks_ = nullptr;
}

void KeyStorage::Release(KeyValues::StorageChunk *chunks)
{
    if (!chunks)
        return;
    size_t bytes = 0;
    for (const KeyValues::StorageChunk *chunk = chunks; chunk; chunk = chunk->next)
        bytes += chunk->size;
    if (bytes > kMaxKeptBytes)
        Free(chunks);
    else
        Free(kept_.chunks.exchange(chunks));
}

void KeyStorage::Free(KeyValues::StorageChunk *chunks)
{
    while (chunks)
    {
        KeyValues::StorageChunk *next = chunks->next;
        g_bytesHeld -= chunks->size;
        free(chunks);
        chunks = next;
    }
}

size_t KeyStorage::BytesHeld()
{
    return g_bytesHeld;
}
