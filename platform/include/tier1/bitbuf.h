// Bit buffers for message payloads: bits are stored least significant first within each byte.
#pragma once

class bf_write
{
public:
    bf_write();
    bf_write(void *data, int bytes);

    void StartWriting(void *data, int bytes);
    void Reset();

    void WriteOneBit(int value);
    void WriteUBitLong(unsigned int data, int numBits); // 1 to 32 bits
    void WriteChar(int value);
    void WriteByte(int value); // the low 8 bits
    void WriteShort(int value);
    void WriteLong(long value);
    void WriteFloat(float value);
    // The characters and a terminating zero; a null text writes only the zero.
    void WriteString(const char *str);

    int GetNumBitsWritten() const { return m_iCurBit; }
    int GetNumBytesWritten() const { return (m_iCurBit + 7) >> 3; }
    bool IsOverflowed() const { return m_bOverflow; }
    unsigned char *GetData() const { return m_pData; }

private:
    unsigned char *m_pData;
    int m_nDataBits;
    int m_iCurBit;
    bool m_bOverflow;
};

class bf_read
{
public:
    bf_read();
    bf_read(const void *data, int bytes, int bits = -1);

    void StartReading(const void *data, int bytes, int bits = -1);

    int ReadOneBit();
    unsigned int ReadUBitLong(int numBits);
    int ReadChar();
    int ReadByte();
    int ReadShort();
    long ReadLong();
    float ReadFloat();
    // Reads up to the terminating zero; false when it did not fit `maxLength` or ran out.
    bool ReadString(char *str, int maxLength);

    int GetNumBitsLeft() const { return m_nDataBits - m_iCurBit; }
    int GetNumBytesLeft() const { return GetNumBitsLeft() >> 3; }
    bool IsOverflowed() const { return m_bOverflow; }

private:
    const unsigned char *m_pData;
    int m_nDataBits;
    int m_iCurBit;
    bool m_bOverflow;
};
