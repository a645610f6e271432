#if !defined(_WIN32)

#include "special_file.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

SpecialFile::SpecialFile(Kind kind, const std::string &path) : path_(path)
{
    unlink(path.c_str());
    const int made = kind == FIFO ? mkfifo(path.c_str(), 0600) : symlink("/dev/zero", path.c_str());
    if (made != 0)
    {
        fault_ = path + ": " + strerror(errno);
        return;
    }
    // Held open at both ends: a reader that opened it after all would find it empty and go on,
    // so that the test fails rather than waits for ever.
    if (kind == FIFO)
        heldOpen_ = open(path.c_str(), O_RDWR | O_NONBLOCK);
}

bool SpecialFile::Supported()
{
    return true;
}

SpecialFile::~SpecialFile()
{
    if (heldOpen_ >= 0)
        close(heldOpen_);
    unlink(path_.c_str());
}

#endif
