#include "keyvalues_storage.h"

#include <stdint.h>
#include <stdlib.h>

namespace
{
const size_t kChunkSize = 64 * 1024;
const size_t kAlignment = alignof(KeyValues);
// Copies into a file's text, and its scans, run faster from an aligned start.
const uintptr_t kTextAlignment = 64;

constexpr size_t Aligned(size_t size)
{
    return (size + kAlignment - 1) & ~(kAlignment - 1);
}
} // namespace

const size_t KeyStorage::kHeader = Aligned(sizeof(KeyValues::StorageChunk));

KeyStorage::~KeyStorage()
{
    Release(chunks_);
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

KeyValues::StorageChunk *KeyStorage::NewChunk(size_t size)
{
    KeyValues::StorageChunk *chunk = static_cast<KeyValues::StorageChunk *>(malloc(size));
    if (chunk)
    {
        chunk->next = nullptr;
        chunk->used = kHeader;
        chunk->size = size;
    }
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
    while (chunks)
    {
        KeyValues::StorageChunk *next = chunks->next;
        free(chunks);
        chunks = next;
    }
}
