#include "keyvalues_storage.h"

#include <stdlib.h>

namespace
{
const size_t kChunkSize = 64 * 1024;
const size_t kAlignment = alignof(KeyValues);

size_t Aligned(size_t size)
{
    return (size + kAlignment - 1) & ~(kAlignment - 1);
}
} // namespace

KeyStorage::~KeyStorage()
{
    Release(chunks_);
}

void *KeyStorage::Allocate(size_t size)
{
    size = Aligned(size);
    const size_t header = Aligned(sizeof(KeyValues::StorageChunk));
    KeyValues::StorageChunk *chunk = chunks_;
    if (!chunk || chunk->size - chunk->used < size)
    {
        const size_t chunkSize = header + size > kChunkSize ? header + size : kChunkSize;
        chunk = static_cast<KeyValues::StorageChunk *>(malloc(chunkSize));
        if (!chunk)
            return nullptr;
        chunk->next = chunks_;
        chunk->used = header;
        chunk->size = chunkSize;
        chunks_ = chunk;
    }
    void *block = reinterpret_cast<char *>(chunk) + chunk->used;
    chunk->used += size;
    return block;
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
