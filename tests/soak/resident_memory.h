// How much memory the process holds, in bytes; 0 when it cannot be told.
#pragma once

#include <stddef.h>

// What is resident in memory.
size_t ResidentBytes();

// Under AddressSanitizer, the resident size also counts the sanitizer's shadow and the
// freed blocks it holds back, which grow for a while in any long run; what the program itself
// has allocated and not freed tells a leak apart. 0 in a build without it.
size_t SanitizerHeapBytes();

struct MemorySample
{
    size_t resident;
    size_t sanitizerHeap;
};

inline MemorySample TakeMemorySample()
{
    return MemorySample{ResidentBytes(), SanitizerHeapBytes()};
}
