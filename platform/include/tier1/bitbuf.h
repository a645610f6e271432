// Bit buffers for message payloads: bits are stored least significant first within each byte.
// The engine hands the plug-in a bf_write of its own for every user message and reads the
// fields back when the message ends, so bf_write is laid out field for field as the engine's.
#pragma once

class bf_write
{
public:
    // Without storage: every write overflows.
    bf_write();
    // `maxBits` -1: all of `bytes`.
    bf_write(void *data, int bytes, int maxBits = -1);

    void StartWriting(void *data, int bytes, int startBit = 0, int maxBits = -1);
    void Reset();

    // The low `numBits` bits of `data`, 0 to 32 of them. A write that does not fit sets the
    // overflow flag, writes nothing and moves the position to the end, as the engine's does.
    void WriteUBitLong(unsigned int data, int numBits, bool checkRange = true);
    void WriteByte(int value); // the low 8 bits
    // The characters and a terminating zero; a null text writes only the zero. False when it
    // overflowed.
    bool WriteString(const char *str);

    int GetNumBitsWritten() const { return m_iCurBit; }
    int GetNumBytesWritten() const { return (m_iCurBit + 7) >> 3; }
    int GetMaxNumBits() const { return m_nDataBits; }
    bool IsOverflowed() const { return m_bOverflow; }
    unsigned char *GetData() const { return m_pData; }

    unsigned char *m_pData;
    int m_nDataBytes;
    int m_nDataBits;
    int m_iCurBit;
    bool m_bOverflow;
    bool m_bAssertOnOverflow; // the engine's debug builds stop at an overflow; ours never do
    const char *m_pDebugName;
};

class bf_read
{
public:
    bf_read();
    bf_read(const void *data, int bytes, int bits = -1);

    void StartReading(const void *data, int bytes, int startBit = 0, int bits = -1);

    unsigned int ReadUBitLong(int numBits); // 0 to 32 bits
    int ReadByte();
    // Reads up to the terminating zero; false when it did not fit `maxLength` or ran out.
    bool ReadString(char *str, int maxLength);

    int GetNumBitsLeft() const { return m_nDataBits - m_iCurBit; }
    bool IsOverflowed() const { return m_bOverflow; }

    const unsigned char *m_pData;
    int m_nDataBytes;
    int m_nDataBits;
    int m_iCurBit;
    bool m_bOverflow;
    bool m_bAssertOnOverflow;
    const char *m_pDebugName;
};
