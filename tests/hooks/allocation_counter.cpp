// Replaces the program's operator new and delete; kept apart so that the compiler never
// inlines them into code that allocates.
#include "allocation_counter.h"

#include <stdlib.h>

#include <new>

namespace
{
bool g_counting = false;
int g_allocations = 0;
} // namespace

void StartCountingAllocations()
{
    g_allocations = 0;
    g_counting = true;
}

int StopCountingAllocations()
{
    g_counting = false;
    return g_allocations;
}

// Every single-object form, so that no allocation meets a release of another allocator.
void *operator new(size_t size, const std::nothrow_t &) noexcept
{
    if (g_counting)
        ++g_allocations;
    return malloc(size ? size : 1);
}
void *operator new(size_t size)
{
    if (void *block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}
void operator delete(void *block) noexcept { free(block); }
void operator delete(void *block, size_t) noexcept { free(block); }
void operator delete(void *block, const std::nothrow_t &) noexcept { free(block); }
