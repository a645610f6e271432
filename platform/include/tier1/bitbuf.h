// Bit buffers for message payloads: bits are stored least significant first within each byte.
#pragma once

class bf_write
{
public:
    bf_write();
    bf_write(void *data, int bytes);

    void StartWriting(void *data, int bytes);
    void Reset();

    void WriteBits(unsigned int data, int numBits); // 1 to 32 bits
    void WriteByte(int value); // the low 8 bits
    // The characters and a terminating zero; a null text writes only the zero.
    void WriteString(const char *str);

    int GetNumBitsWritten() const { return bitPos_; }
    int GetNumBytesWritten() const { return (bitPos_ + 7) >> 3; }
    bool IsOverflowed() const { return overflowed_; }
    unsigned char *GetData() const { return data_; }

private:
    unsigned char *data_;
    int bitCount_;
    int bitPos_;
    bool overflowed_;
};

class bf_read
{
public:
    bf_read();
    bf_read(const void *data, int bytes, int bits = -1);

    void StartReading(const void *data, int bytes, int bits = -1);

    unsigned int ReadBits(int numBits); // 1 to 32 bits
    int ReadByte();
    // Reads up to the terminating zero; false when it did not fit `maxLength` or ran out.
    bool ReadString(char *str, int maxLength);

    int GetNumBitsLeft() const { return bitCount_ - bitPos_; }
    bool IsOverflowed() const { return overflowed_; }

private:
    const unsigned char *data_;
    int bitCount_;
    int bitPos_;
    bool overflowed_;
};
