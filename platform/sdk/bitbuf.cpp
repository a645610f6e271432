// Bit buffers: bits go in least significant first within each byte. A write that does not
// fit sets the overflow flag and moves to the end of the buffer, as the engine's own does, so
// nothing after it is written either; a read that does not fit gives zero. Writes go a byte
// at a time and never touch a byte past the buffer, whatever its size or alignment.
#include "tier1/bitbuf.h"

namespace
{
// A buffer's size in bits: none without storage, and never more than an int holds.
int BitsFor(const void *data, int bytes, int maxBits)
{
    const int available = (data && bytes > 0) ? (bytes > 0x0FFFFFFF ? 0x0FFFFFFF * 8 : bytes * 8) : 0;
    return (maxBits < 0 || maxBits > available) ? available : maxBits;
}

int StartAt(int startBit, int bits)
{
    return (startBit < 0 || startBit > bits) ? 0 : startBit;
}
} // namespace

bf_write::bf_write()
    : m_pData(nullptr), m_nDataBytes(0), m_nDataBits(-1), m_iCurBit(0), m_bOverflow(false),
      m_bAssertOnOverflow(true), m_pDebugName(nullptr)
{
}

bf_write::bf_write(void *data, int bytes, int maxBits) : bf_write()
{
    StartWriting(data, bytes, 0, maxBits);
}

void bf_write::StartWriting(void *data, int bytes, int startBit, int maxBits)
{
    m_pData = static_cast<unsigned char *>(data);
    m_nDataBytes = bytes;
    m_nDataBits = BitsFor(data, bytes, maxBits);
    m_iCurBit = StartAt(startBit, m_nDataBits);
    m_bOverflow = false;
}

void bf_write::Reset()
{
    m_iCurBit = 0;
    m_bOverflow = false;
}

void bf_write::WriteUBitLong(unsigned int data, int numBits, bool checkRange)
{
    static_cast<void>(checkRange); // the engine's debug builds report a value wider than numBits
    if (numBits < 0 || numBits > 32 || m_iCurBit < 0 || numBits > m_nDataBits - m_iCurBit)
    {
        m_iCurBit = m_nDataBits;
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

void bf_write::WriteByte(int value)
{
    WriteUBitLong(static_cast<unsigned int>(value) & 0xFFu, 8);
}

bool bf_write::WriteString(const char *str)
{
    if (str)
        for (; *str && !m_bOverflow; ++str)
            WriteByte(static_cast<unsigned char>(*str));
    WriteByte(0);
    return !m_bOverflow;
}

bf_read::bf_read()
    : m_pData(nullptr), m_nDataBytes(0), m_nDataBits(-1), m_iCurBit(0), m_bOverflow(false),
      m_bAssertOnOverflow(true), m_pDebugName(nullptr)
{
}

bf_read::bf_read(const void *data, int bytes, int bits) : bf_read()
{
    StartReading(data, bytes, 0, bits);
}

void bf_read::StartReading(const void *data, int bytes, int startBit, int bits)
{
    m_pData = static_cast<const unsigned char *>(data);
    m_nDataBytes = bytes;
    // A bit count beyond the bytes given would read past them.
    m_nDataBits = BitsFor(data, bytes, bits);
    m_iCurBit = StartAt(startBit, m_nDataBits);
    m_bOverflow = false;
}

unsigned int bf_read::ReadUBitLong(int numBits)
{
    if (numBits < 0 || numBits > 32 || m_iCurBit < 0 || numBits > m_nDataBits - m_iCurBit)
    {
        m_iCurBit = m_nDataBits;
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
    return value;
}

int bf_read::ReadByte()
{
    return static_cast<int>(ReadUBitLong(8));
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
