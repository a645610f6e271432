// Console lines from a script or standard input, one at a time. A line is never held whole:
// past what the console takes, its characters are only counted, so a line of any length
// costs the same memory. A byte-order mark before the first line is skipped, as an editor
// writes it; a line's "\r\n" end reads as "\n".
#pragma once

#include <stdio.h>

#include <string>

namespace sim
{
class LineReader
{
public:
    // `keep`: how many characters of a line to hold; the rest are counted only.
    LineReader(FILE *stream, size_t keep);

    // The next line: its first `keep` characters in `line`, its whole length in `length`.
    // False at the end of the input or when the stream fails.
    bool Next(std::string &line, unsigned long long &length);
    // The 1-based number of the line Next returned last.
    unsigned long LineNumber() const { return lineNumber_; }

private:
    FILE *stream_;
    size_t keep_;
    unsigned long lineNumber_ = 0;
};
} // namespace sim
