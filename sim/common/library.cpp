/*
 * Loads one shared library at a time through the platform's loader, with separate definitions for
 * Windows and for dlopen systems. Open first closes what was held, so a failed Open leaves the
 * object closed with the reason in error_. Pointers from Symbol must not be used after Close,
 * which may unmap the library.
 */
#include "common/library.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "common/paths.h"

namespace sim
{
namespace
{
std::string Explicit(const std::string &path)
{
    if (path.find_first_of("/\\") == std::string::npos)
        return "./" + path;
    return path;
}
} // namespace

#if defined(_WIN32)
std::string ModulePathOf(const void *address)
{
    HMODULE module = nullptr;
    // The lookup takes no reference on the module, so no FreeLibrary is owed here.
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCSTR>(address), &module))
        return std::string();
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, path, sizeof(path));
    return length == 0 || length >= sizeof(path) ? std::string() : std::string(path, length);
}

bool Library::Open(const std::string &path)
{
    Close();
    // The full path, with backslashes, is the module's name in the process from then on.
    const std::string full = FullPath(Explicit(path));
    if (full.empty())
    {
        error_ = "cannot resolve " + path;
        return false;
    }
    // With this flag Windows looks for the library's own dependencies in the library's folder; it
    // needs a full path.
    HMODULE module = LoadLibraryExA(full.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module)
    {
        error_ = "LoadLibrary failed for " + full + " (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    handle_ = reinterpret_cast<void *>(module);
    error_.clear();
    return true;
}

void *Library::Symbol(const char *name)
{
    if (!handle_ || !name)
        return nullptr;
    return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

void Library::Close()
{
    if (handle_)
        FreeLibrary(static_cast<HMODULE>(handle_));
    handle_ = nullptr;
}
#else
std::string ModulePathOf(const void *address)
{
    Dl_info info;
    if (!dladdr(address, &info) || !info.dli_fname)
        return std::string();
    // The loader may report the name as it was given at start, possibly relative, so it is made
    // full where that works.
    const std::string full = FullPath(info.dli_fname);
    return full.empty() ? info.dli_fname : full;
}

bool Library::Open(const std::string &path)
{
    Close();
    // RTLD_NOW makes unresolved symbols fail here, not at a later call; RTLD_LOCAL keeps the
    // library's symbols from resolving those of libraries loaded later.
    handle_ = dlopen(Explicit(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
    {
        const char *reason = dlerror();
        error_ = reason ? reason : ("cannot open " + path);
        return false;
    }
    error_.clear();
    return true;
}

void *Library::Symbol(const char *name)
{
    if (!handle_ || !name)
        return nullptr;
    return dlsym(handle_, name);
}

void Library::Close()
{
    if (handle_)
        dlclose(handle_);
    // Cleared so that a second Close, such as the destructor's, does nothing.
    handle_ = nullptr;
}
#endif
} // namespace sim
