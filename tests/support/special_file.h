// A file that is not a regular one, for the tests of what the configuration reader refuses to
// open: a FIFO (its open waits for a writer, its read for data) or a link to a device
// (/dev/zero, whose read never ends). Removed again when the object goes.
#pragma once

#include <string>

class SpecialFile
{
public:
    enum Kind
    {
        FIFO,
        DEVICE_LINK
    };

    SpecialFile(Kind kind, const std::string &path);
    ~SpecialFile();
    SpecialFile(const SpecialFile &) = delete;
    SpecialFile &operator=(const SpecialFile &) = delete;

    // Empty when the file was made; else why it could not be.
    const std::string &Fault() const { return fault_; }

    // Whether this system can make them at all: Windows cannot, Wine on its Unix side can.
    static bool Supported();

private:
    std::string path_;
    std::string fault_;
    int heldOpen_ = -1; // where the system keeps a FIFO open to let a reader go on
};
