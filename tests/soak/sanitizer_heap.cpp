#include "resident_memory.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; Debian's compiler ships the runtime without its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

size_t SanitizerHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return 0;
#endif
}
