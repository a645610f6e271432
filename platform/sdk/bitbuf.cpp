// Bit buffers: bits go in least significant first within each byte. Every write and read is
// checked against the buffer's end first; one that does not fit sets the overflow flag and
// changes nothing, and later ones do nothing either.
#include "tier1/bitbuf.h"

#include <string.h>

namespace
{
// A buffer's size in bits, as an int: anything larger than that holds is cut to what fits.
int BitsFor(const void *data, int bytes)
{
    return (data && bytes > 0) ? (bytes > 0x0FFFFFFF ? 0x0FFFFFFF * 8 : bytes * 8) : 0;
}
} // namespace

bf_write::bf_write() : data_(nullptr), bitCount_(0), bitPos_(0), overflowed_(false) {}

bf_write::bf_write(void *data, int bytes) : bf_write()
{
    StartWriting(data, bytes);
}

void bf_write::StartWriting(void *data, int bytes)
{
    data_ = static_cast<unsigned char *>(data);
    bitCount_ = BitsFor(data, bytes);
    bitPos_ = 0;
    overflowed_ = false;
}

void bf_write::Reset()
{
    bitPos_ = 0;
    overflowed_ = false;
}

void bf_write::WriteBits(unsigned int data, int numBits)
{
    if (numBits == 0 && !overflowed_)
        return;
    if (numBits < 1 || numBits > 32 || overflowed_ || numBits > bitCount_ - bitPos_)
    {
        overflowed_ = true;
        return;
    }
    for (int i = 0; i < numBits; ++i)
    {
        const int bit = bitPos_ + i;
        unsigned char &byte = data_[bit >> 3];
        const unsigned char mask = static_cast<unsigned char>(1u << (bit & 7));
        if ((data >> i) & 1u)
            byte = static_cast<unsigned char>(byte | mask);
        else
            byte = static_cast<unsigned char>(byte & ~mask);
    }
    bitPos_ += numBits;
}

void bf_write::WriteByte(int value)
{
    WriteBits(static_cast<unsigned int>(value) & 0xFFu, 8);
}

void bf_write::WriteString(const char *str)
{
    if (str)
        for (; *str && !overflowed_; ++str)
            WriteByte(static_cast<unsigned char>(*str));
    WriteByte(0);
}

bf_read::bf_read() : data_(nullptr), bitCount_(0), bitPos_(0), overflowed_(false) {}

bf_read::bf_read(const void *data, int bytes, int bits) : bf_read()
{
    StartReading(data, bytes, bits);
}

void bf_read::StartReading(const void *data, int bytes, int bits)
{
    data_ = static_cast<const unsigned char *>(data);
    const int available = BitsFor(data, bytes);
    // A bit count beyond the bytes given would read past them.
    bitCount_ = (bits < 0 || bits > available) ? available : bits;
    bitPos_ = 0;
    overflowed_ = false;
}

unsigned int bf_read::ReadBits(int numBits)
{
    if (numBits == 0 && !overflowed_)
        return 0;
    if (numBits < 1 || numBits > 32 || overflowed_ || numBits > bitCount_ - bitPos_)
    {
        overflowed_ = true;
        return 0;
    }
    unsigned int value = 0;
    for (int i = 0; i < numBits; ++i)
    {
        const int bit = bitPos_ + i;
        if ((data_[bit >> 3] >> (bit & 7)) & 1u)
            value |= 1u << i;
    }
    bitPos_ += numBits;
    return value;
}

int bf_read::ReadByte()
{
    return static_cast<int>(ReadBits(8));
}

bool bf_read::ReadString(char *str, int maxLength)
{
    int stored = 0;
    bool fits = str && maxLength > 0;
    while (true)
    {
        const int c = ReadByte();
        if (overflowed_)
        {
            fits = false;
            break;
        }
        if (c == 0)
            break;
        if (fits && stored < maxLength - 1)
            str[stored++] = static_cast<char>(c);
        else
            fits = false;
    }
    if (str && maxLength > 0)
        str[stored] = '\0';
    return fits;
}
