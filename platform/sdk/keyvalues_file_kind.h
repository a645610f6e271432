// What a path names, asked of the operating system before the reader opens it: a FIFO or a
// device would hold the read up, or never let it end, and a folder holds no text. Private to
// the SDK's key-value code; one file per operating system answers.
#pragma once

enum FileKind
{
    FILE_ABSENT,  // nothing there, as far as the system tells: the file system may still find it
    FILE_REGULAR, // a file of bytes, to open and read to its end
    FILE_OTHER    // a FIFO, a device, a folder: never opened
};

FileKind KindOfFile(const char *path);
