// The bit buffers: layout on the wire (least significant bit first), round trips, that an
// overflow is flagged and never writes or reads outside the buffer, and the writer's fields
// where the engine, which owns a user message's writer, reads them.
#include <stdint.h>
#include <string.h>

#include <gtest/gtest.h>

#include "tier1/bitbuf.h"

namespace
{
// Each test lays a bf_write or bf_read over a small local array and checks the object's counters
// together with the raw bytes behind it. Where a stray write has to show, the array is first
// filled with 0xAA. The round trip hands one writer's bytes to a reader, so both sides must agree
// on bit order and widths. In these cases an overflow sticks: later calls do nothing or give zero,
// and a writer accepts data again after Reset.
TEST(BitBuffer, BitsGoInLeastSignificantFirst)
{
    unsigned char data[2] = {0, 0};
    bf_write writer(data, sizeof(data));
    writer.WriteUBitLong(1, 1);
    writer.WriteUBitLong(0, 1);
    writer.WriteUBitLong(0x5, 3); // 101
    // Five bits are in already, so this value crosses a byte boundary: three of its ones fill bits
    // 5 to 7 of the first byte (0x15 becomes 0xF5) and four go to the bottom of the second (0x0F).
    writer.WriteUBitLong(0x7F, 7);
    EXPECT_EQ(12, writer.GetNumBitsWritten());
    // A started byte counts whole: 12 bits take 2 bytes.
    EXPECT_EQ(2, writer.GetNumBytesWritten());
    // bits 0..11: 1 0 1 0 1 1 1 1 | 1 1 1 1
    EXPECT_EQ(0xF5, data[0]);
    EXPECT_EQ(0x0F, data[1]);
}

TEST(BitBuffer, BytesAndStringsAsTheMessagesCarryThem)
{
    unsigned char data[8];
    memset(data, 0xAA, sizeof(data));
    bf_write writer(data, sizeof(data));
    writer.WriteByte(-1);
    writer.WriteString("hi");
    writer.WriteByte(0x101); // only the low 8 bits
    // A null string goes out as an empty one, a lone zero byte, so a reader still finds a string
    // in that place.
    writer.WriteString(nullptr);
    const unsigned char expected[] = {0xFF, 'h', 'i', 0x00, 0x01, 0x00};
    ASSERT_EQ(static_cast<int>(sizeof(expected)), writer.GetNumBytesWritten());
    EXPECT_EQ(0, memcmp(expected, data, sizeof(expected)));
    EXPECT_EQ(0xAA, data[6]) << "nothing written past the payload";
    EXPECT_FALSE(writer.IsOverflowed());
}

TEST(BitBuffer, RoundTripOfEveryWidth)
{
    unsigned char data[64] = {};
    bf_write writer(data, sizeof(data));
    // One bit first, so that every later field starts off a byte boundary and has to be shifted
    // and split.
    writer.WriteUBitLong(1, 1);
    writer.WriteByte(-5); // the low 8 bits: 0xFB
    writer.WriteUBitLong(0xFFFFFFFFu, 32);
    writer.WriteUBitLong(0x2A, 6);
    writer.WriteString("text");
    ASSERT_FALSE(writer.IsOverflowed());

    // 1 + 8 + 32 + 6 bits and five string bytes make 87 bits, which is 11 bytes: the reader gets
    // one padding bit beyond the payload.
    bf_read reader(data, writer.GetNumBytesWritten());
    EXPECT_EQ(1u, reader.ReadUBitLong(1));
    EXPECT_EQ(0xFB, reader.ReadByte());
    EXPECT_EQ(0xFFFFFFFFu, reader.ReadUBitLong(32));
    EXPECT_EQ(0x2Au, reader.ReadUBitLong(6));
    char text[8];
    EXPECT_TRUE(reader.ReadString(text, sizeof(text)));
    EXPECT_STREQ("text", text);
    EXPECT_FALSE(reader.IsOverflowed());
}

TEST(BitBuffer, WriteOverflowIsFlaggedAndStaysInsideTheBuffer)
{
    unsigned char guard[6];
    memset(guard, 0xAA, sizeof(guard));
    unsigned char *data = guard + 1; // 4 bytes with a guard byte on each side
    bf_write writer(data, 4);
    // With its terminator this takes 3 of the 4 bytes and leaves 8 bits.
    writer.WriteString("ab");
    EXPECT_FALSE(writer.IsOverflowed());
    writer.WriteUBitLong(0x1234, 16); // 2 bytes into 1 left: refused whole
    EXPECT_TRUE(writer.IsOverflowed());
    EXPECT_EQ(32, writer.GetNumBitsWritten()) << "an overflow moves to the end, as the engine's buffer does";
    writer.WriteUBitLong(1, 1); // after an overflow nothing more is written
    EXPECT_EQ(32, writer.GetNumBitsWritten());
    EXPECT_EQ(0xAA, guard[0]);
    EXPECT_EQ(0xAA, guard[4]) << "the last byte was left alone";
    EXPECT_EQ(0xAA, guard[5]);

    // Reset clears the flag and the position together, and the same storage can be filled again.
    writer.Reset();
    EXPECT_FALSE(writer.IsOverflowed());
    EXPECT_EQ(0, writer.GetNumBitsWritten());
}

TEST(BitBuffer, AStringLongerThanTheBufferOverflows)
{
    unsigned char guard[5];
    memset(guard, 0xAA, sizeof(guard));
    bf_write writer(guard, 4);
    // A string is not refused whole as the 16-bit value above is: the four characters that fit are
    // stored, without a terminator, and the flag tells that the rest is gone.
    writer.WriteString("abcdef");
    EXPECT_TRUE(writer.IsOverflowed());
    EXPECT_EQ(0, memcmp("abcd", guard, 4));
    EXPECT_EQ(0xAA, guard[4]);
}

// The engine's writer: data 0, bytes 4, bits 8, position 12, overflow flag 16, debug name 20.
TEST(BitBuffer, WriterFieldsAtTheEnginesOffsets)
{
    unsigned char data[8] = {};
    bf_write writer(data, sizeof(data));
    writer.WriteUBitLong(5, 3);
    const unsigned char *raw = reinterpret_cast<const unsigned char *>(&writer);
    // Copies the four bytes out instead of casting the pointer, which would read the object
    // through an unrelated type.
    auto word = [raw](int offset) {
        uint32_t value;
        memcpy(&value, raw + offset, sizeof(value));
        return value;
    };
    EXPECT_EQ(24u, sizeof(bf_write));
    // The data pointer takes four bytes, as bytes 4 follow it directly, so the expected layout is
    // that of a 32-bit build.
    EXPECT_EQ(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data)), word(0));
    EXPECT_EQ(8u, word(4));
    EXPECT_EQ(64u, word(8));
    EXPECT_EQ(3u, word(12));
    EXPECT_EQ(0, raw[16]);
    EXPECT_EQ(1, raw[17]) << "the engine's writers assert on overflow unless told not to";
    EXPECT_EQ(0u, word(20));
    // 3 of the 64 bits are used, so 62 more cannot fit: the flag byte turns to 1 and the position
    // jumps to the end.
    writer.WriteUBitLong(0, 62);
    EXPECT_EQ(1, raw[16]);
    EXPECT_EQ(64u, word(12));
}

TEST(BitBuffer, BufferWithoutStorageOnlyOverflows)
{
    bf_write nothing(nullptr, 16);
    nothing.WriteByte(1);
    EXPECT_TRUE(nothing.IsOverflowed());
    // The address is a real one here, so it is the negative size that must leave no room.
    bf_write negative(reinterpret_cast<void *>(&nothing), -4);
    negative.WriteUBitLong(1, 1);
    EXPECT_TRUE(negative.IsOverflowed());

    unsigned char data[4] = {};
    bf_write writer(data, sizeof(data));
    writer.WriteUBitLong(1, 33); // no such width
    EXPECT_TRUE(writer.IsOverflowed());
}

TEST(BitBuffer, ReadPastTheEndIsFlaggedAndGivesZero)
{
    const unsigned char data[2] = {0x12, 0x34};
    bf_read reader(data, sizeof(data));
    EXPECT_EQ(0x12, reader.ReadByte());
    // Only 8 bits are left: the read gives 0, not the 0x34 it could have picked up in part.
    EXPECT_EQ(0u, reader.ReadUBitLong(16));
    EXPECT_TRUE(reader.IsOverflowed());
    EXPECT_EQ(0, reader.ReadByte()) << "nothing more after an overflow";
}

TEST(BitBuffer, ReadHonoursABitCountButNeverBeyondTheBytes)
{
    const unsigned char data[1] = {0xFF};
    // The third argument limits the reader to 4 of the byte's 8 bits. Below, a claim of 4096 bits
    // is brought down to the 8 that exist.
    bf_read cut(data, 1, 4);
    EXPECT_EQ(0xFu, cut.ReadUBitLong(4));
    EXPECT_EQ(0u, cut.ReadUBitLong(1));
    EXPECT_TRUE(cut.IsOverflowed());

    bf_read claimed(data, 1, 4096);
    EXPECT_EQ(8, claimed.GetNumBitsLeft());
}

TEST(BitBuffer, ReadStringCases)
{
    struct Case
    {
        const char *label;
        const unsigned char bytes[8];
        int size;
        int maxLength;
        bool fits;
        const char *stored;
        // What is left tells how far the read went. In the cut case 5 of 6 bytes are consumed
        // though only "ab" is stored, so the next field would still be read from its right place.
        int bitsLeft;
    } cases[] = {
        {"fits", {'a', 'b', 0, 'z'}, 4, 8, true, "ab", 8},
        {"cut to the buffer, read to its end", {'a', 'b', 'c', 'd', 0, 'z'}, 6, 3, false, "ab", 8},
        {"no terminating zero", {'a', 'b', 'c'}, 3, 8, false, "abc", 0},
        {"empty", {0, 'z'}, 2, 8, true, "", 8},
    };
    for (const Case &c : cases)
    {
        bf_read reader(c.bytes, c.size);
        char text[8];
        // Filled with a non-zero byte, so the terminator the comparison relies on must come from
        // ReadString.
        memset(text, 'X', sizeof(text));
        EXPECT_EQ(c.fits, reader.ReadString(text, c.maxLength)) << c.label;
        EXPECT_STREQ(c.stored, text) << c.label;
        EXPECT_EQ(c.bitsLeft, reader.GetNumBitsLeft()) << c.label;
    }
}
} // namespace
