// A shared library opened by path (dlopen / LoadLibrary), for the host, the engine and tests
// that call a binary's exports themselves. Closing is explicit or at destruction.
#pragma once

#include <string>

namespace sim
{
// The file of the module (the program or a library) that holds `address`; empty when none
// does.
std::string ModulePathOf(const void *address);

class Library
{
public:
    Library() = default;
    ~Library() { Close(); }
    Library(const Library &) = delete;
    Library &operator=(const Library &) = delete;

    // False, with the reason in Error(), when the library cannot be loaded. A path without a
    // directory part is taken from the current directory, never from the system's search path.
    bool Open(const std::string &path);
    // The exported symbol, or null.
    void *Symbol(const char *name);
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }
    std::string Error() const { return error_; }

private:
    void *handle_ = nullptr;
    std::string error_;
};
} // namespace sim
