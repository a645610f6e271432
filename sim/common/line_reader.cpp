/*
 * Reads a stream character by character, storing at most keep_ of them per line while counting
 * all, then corrects both results for a carriage return and a byte-order mark.
 */
#include "common/line_reader.h"

namespace sim
{
namespace
{
const char kByteOrderMark[] = "\xEF\xBB\xBF";
} // namespace

LineReader::LineReader(FILE *stream, size_t keep) : stream_(stream), keep_(keep) {}

bool LineReader::Next(std::string &line, unsigned long long &length)
{
    line.clear();
    length = 0;
    int c = fgetc(stream_);
    if (c == EOF)
        return false;
    ++lineNumber_;
    int last = EOF;
    for (; c != EOF && c != '\n'; c = fgetc(stream_))
    {
        if (line.size() < keep_)
            line += static_cast<char>(c);
        ++length;
        last = c;
    }
    if (last == '\r')
    {
        // The "\r" is in the line only if nothing was cut: with keep_ 4, "abcd\r" holds "abcd" and
        // only the length drops, 5 to 4.
        if (line.size() == length)
            line.pop_back();
        --length;
    }
    if (lineNumber_ == 1 && line.compare(0, 3, kByteOrderMark) == 0)
    {
        line.erase(0, 3);
        length -= 3;
    }
    return true;
}
} // namespace sim
