// The little of the C++ runtime the deliverable needs, over the C library: with these, and
// neither exceptions nor RTTI, no part of libstdc++ or of the unwinder is linked in, so the
// plug-in asks nothing of the server's libraries beyond an old libc. Linked into the
// deliverable only; a sanitizer build keeps the sanitizer's own allocator.
#if !defined(__SANITIZE_ADDRESS__)
#include <stdlib.h>

#include <new>

namespace
{
void *Allocate(size_t size) { return malloc(size ? size : 1); }
} // namespace

void *operator new(size_t size) { return Allocate(size); }
void *operator new[](size_t size) { return Allocate(size); }
void *operator new(size_t size, const std::nothrow_t &) noexcept { return Allocate(size); }
void *operator new[](size_t size, const std::nothrow_t &) noexcept { return Allocate(size); }
void operator delete(void *p) noexcept { free(p); }
void operator delete[](void *p) noexcept { free(p); }
void operator delete(void *p, size_t) noexcept { free(p); }
void operator delete[](void *p, size_t) noexcept { free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { free(p); }

// A call through a pure virtual slot is a broken object: stop the process.
extern "C" void __cxa_pure_virtual() { abort(); }
#endif
