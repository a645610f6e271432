// Bit buffers: bits go in least significant first within each byte. Every write and read is
// checked against the buffer's end first; one that does not fit sets the overflow flag and
// changes nothing, and later ones do nothing either.
#include "tier1/bitbuf.h"

#include <string.h>

namespace
{
unsigned int LowBits(int count)
{
    return count >= 32 ? 0xFFFFFFFFu : ((1u << count) - 1u);
}
} // namespace

bf_write::bf_write() : m_pData(nullptr), m_nDataBits(0), m_iCurBit(0), m_bOverflow(false) {}

bf_write::bf_write(void *data, int bytes) : bf_write()
{
    StartWriting(data, bytes);
}

void bf_write::StartWriting(void *data, int bytes)
{
    m_pData = static_cast<unsigned char *>(data);
    // Sized in bits as an int: anything larger than that holds is cut to what fits.
    m_nDataBits = (data && bytes > 0) ? (bytes > 0x0FFFFFFF ? 0x0FFFFFFF * 8 : bytes * 8) : 0;
    m_iCurBit = 0;
    m_bOverflow = false;
}

void bf_write::Reset()
{
    m_iCurBit = 0;
    m_bOverflow = false;
}

void bf_write::WriteUBitLong(unsigned int data, int numBits)
{
    if (numBits == 0 && !m_bOverflow)
        return;
    if (numBits < 1 || numBits > 32 || m_bOverflow || numBits > m_nDataBits - m_iCurBit)
    {
        m_bOverflow = true;
        return;
    }
    for (int i = 0; i < numBits; ++i)
    {
        const int bit = m_iCurBit + i;
        unsigned char &byte = m_pData[bit >> 3];
        const unsigned char mask = static_cast<unsigned char>(1u << (bit & 7));
        if ((data >> i) & 1u)
            byte = static_cast<unsigned char>(byte | mask);
        else
            byte = static_cast<unsigned char>(byte & ~mask);
    }
    m_iCurBit += numBits;
}

void bf_write::WriteOneBit(int value)
{
    WriteUBitLong(value ? 1u : 0u, 1);
}

void bf_write::WriteChar(int value)
{
    WriteUBitLong(static_cast<unsigned int>(value) & 0xFFu, 8);
}

void bf_write::WriteByte(int value)
{
    WriteUBitLong(static_cast<unsigned int>(value) & 0xFFu, 8);
}

void bf_write::WriteShort(int value)
{
    WriteUBitLong(static_cast<unsigned int>(value) & 0xFFFFu, 16);
}

void bf_write::WriteLong(long value)
{
    WriteUBitLong(static_cast<unsigned int>(value), 32);
}

void bf_write::WriteFloat(float value)
{
    unsigned int bits;
    memcpy(&bits, &value, sizeof(bits));
    WriteUBitLong(bits, 32);
}

void bf_write::WriteString(const char *str)
{
    if (str)
        for (; *str && !m_bOverflow; ++str)
            WriteByte(static_cast<unsigned char>(*str));
    WriteByte(0);
}

bf_read::bf_read() : m_pData(nullptr), m_nDataBits(0), m_iCurBit(0), m_bOverflow(false) {}

bf_read::bf_read(const void *data, int bytes, int bits) : bf_read()
{
    StartReading(data, bytes, bits);
}

void bf_read::StartReading(const void *data, int bytes, int bits)
{
    m_pData = static_cast<const unsigned char *>(data);
    const int available = (data && bytes > 0) ? (bytes > 0x0FFFFFFF ? 0x0FFFFFFF * 8 : bytes * 8) : 0;
    // A bit count beyond the bytes given would read past them.
    m_nDataBits = (bits < 0 || bits > available) ? available : bits;
    m_iCurBit = 0;
    m_bOverflow = false;
}

unsigned int bf_read::ReadUBitLong(int numBits)
{
    if (numBits == 0 && !m_bOverflow)
        return 0;
    if (numBits < 1 || numBits > 32 || m_bOverflow || numBits > m_nDataBits - m_iCurBit)
    {
        m_bOverflow = true;
        return 0;
    }
    unsigned int value = 0;
    for (int i = 0; i < numBits; ++i)
    {
        const int bit = m_iCurBit + i;
        if ((m_pData[bit >> 3] >> (bit & 7)) & 1u)
            value |= 1u << i;
    }
    m_iCurBit += numBits;
    return value & LowBits(numBits);
}

int bf_read::ReadOneBit()
{
    return static_cast<int>(ReadUBitLong(1));
}

int bf_read::ReadChar()
{
    return static_cast<signed char>(ReadUBitLong(8));
}

int bf_read::ReadByte()
{
    return static_cast<int>(ReadUBitLong(8));
}

int bf_read::ReadShort()
{
    return static_cast<short>(ReadUBitLong(16));
}

long bf_read::ReadLong()
{
    return static_cast<long>(static_cast<int>(ReadUBitLong(32)));
}

float bf_read::ReadFloat()
{
    const unsigned int bits = ReadUBitLong(32);
    float value;
    memcpy(&value, &bits, sizeof(value));
    return value;
}

bool bf_read::ReadString(char *str, int maxLength)
{
    int stored = 0;
    bool fits = str && maxLength > 0;
    while (true)
    {
        const int c = ReadByte();
        if (m_bOverflow)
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
