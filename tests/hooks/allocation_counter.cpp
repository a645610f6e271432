// Replaces the program's operator new and delete and stands between the program's code and
// the C library's allocator; kept apart so that the compiler never inlines them into code
// that allocates.
#include "allocation_counter.h"

#include <stdlib.h>

#include <new>

namespace
{
bool g_counting = false;
bool g_paused = false;
int g_allocations = 0;

void Count()
{
    if (g_counting && !g_paused)
        ++g_allocations;
}
} // namespace

void StartCountingAllocations()
{
    g_allocations = 0;
    g_counting = true;
}

int StopCountingAllocations()
{
    g_counting = false;
    g_paused = false;
    return g_allocations;
}

void PauseCountingAllocations(bool paused)
{
    g_paused = paused;
}

// The linker's --wrap sends the program's calls of each function here, and __real_ to the C
// library's own.
extern "C" {
void *__real_malloc(size_t size);
void *__real_calloc(size_t count, size_t size);
void *__real_realloc(void *block, size_t size);

void *__wrap_malloc(size_t size)
{
    Count();
    return __real_malloc(size);
}
void *__wrap_calloc(size_t count, size_t size)
{
    Count();
    return __real_calloc(count, size);
}
void *__wrap_realloc(void *block, size_t size)
{
    Count();
    return __real_realloc(block, size);
}
}

// Every single-object form, so that no allocation meets a release of another allocator. The
// malloc below is counted.
void *operator new(size_t size, const std::nothrow_t &) noexcept
{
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
