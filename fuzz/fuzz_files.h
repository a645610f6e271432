// What the fuzzers share: a scratch game directory, a way to keep the compiler from dropping
// a read, and a failure that libFuzzer reports as a crash with the input that caused it.
#pragma once

#include <string>

// A directory of its own under the system's temporary folder, removed at exit.
class FuzzGameDir
{
public:
    explicit FuzzGameDir(const char *name);
    ~FuzzGameDir();

    const std::string &Path() const { return path_; }
    // `relative` under the directory, with the folders on its way.
    void Write(const std::string &relative, const std::string &contents) const;
    void Remove(const std::string &relative) const;
    // The file `source` to `relative` under the directory.
    void Copy(const std::string &source, const std::string &relative) const;

private:
    std::string path_;
};

template <typename T> void FuzzTouch(const T &value)
{
    asm volatile("" : : "g"(value) : "memory");
}

// Prints `what` and aborts.
[[noreturn]] void FuzzFail(const char *what);
