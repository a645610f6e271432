// The fast pattern scan against the plain one it replaces: the same lowest match, "?" honoured,
// nothing read past the image's end. Each image lives in a buffer of exactly its size, so the
// sanitizer build sees any read beyond it.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <random>
#include <string>
#include <vector>

#include "gameaccess/pattern_scan.h"
#include "plain_scan.h"

namespace
{
std::vector<unsigned char> Bytes(std::initializer_list<int> values)
{
    std::vector<unsigned char> bytes;
    for (int value : values)
        bytes.push_back(static_cast<unsigned char>(value));
    return bytes;
}

long OffsetOf(const unsigned char *found, const std::vector<unsigned char> &image)
{
    return found ? static_cast<long>(found - image.data()) : -1;
}

const char kCreatePattern[] = "\x56\x8B\x74\x24\x0C\x83\xFE\xFF\x57\x8B\x7C\x24\x0C\x74\x25\x8B";
const char kRemovePattern[] = "\x8B\x44\x24\x04\x85\xC0\x74\x0E\x05\x48\x01\x00\x00\x89\x44\x24";
const char kFullMask[] = "xxxxxxxxxxxxxxxx";

struct ScanCase
{
    const char *what;
    std::vector<unsigned char> image;
    std::string pattern; // may hold zero bytes
    const char *mask;
    long expected; // offset, or -1 for none
};

std::vector<unsigned char> WithPatternAt(size_t size, size_t offset, const char *pattern, size_t length)
{
    std::vector<unsigned char> image(size, 0x90);
    memcpy(image.data() + offset, pattern, length);
    return image;
}

TEST(PatternScanTest, Cases)
{
    const std::string create(kCreatePattern, 16);
    const std::string remove(kRemovePattern, 16);
    std::vector<unsigned char> removeButOneZero = WithPatternAt(64, 10, kRemovePattern, 16);
    removeButOneZero[10 + 11] = 0x01;
    std::vector<unsigned char> twice = WithPatternAt(200, 150, kCreatePattern, 16);
    memcpy(twice.data() + 40, kCreatePattern, 16);

    const ScanCase cases[] = {
        {"two matches: the lower", twice, create, kFullMask, 40},
        {"at the first byte", WithPatternAt(32, 0, kCreatePattern, 16), create, kFullMask, 0},
        {"ending on the last byte", WithPatternAt(48, 32, kRemovePattern, 16), remove, kFullMask, 32},
        {"running past the end", Bytes({0x90, 0x8B, 0x44, 0x24}), std::string("\x8B\x44\x24\x04", 4), "xxxx", -1},
        {"image exactly the pattern", WithPatternAt(16, 0, kRemovePattern, 16), remove, kFullMask, 0},
        {"image smaller than the mask", Bytes({0x56, 0x8B, 0x74}), create, kFullMask, -1},
        {"empty image", {}, create, kFullMask, -1},
        {"zero bytes must match too", removeButOneZero, remove, kFullMask, -1},
        {"zero bytes in the pattern", WithPatternAt(64, 10, kRemovePattern, 16), remove, kFullMask, 10},
        {"? takes any byte", Bytes({1, 2, 0xAA, 4, 1, 2, 0x55, 4}), std::string("\x01\x02\x00\x04", 4), "xx?x", 0},
        {"? position, later match", Bytes({1, 3, 0xAA, 4, 1, 2, 0x55, 4}), std::string("\x01\x02\x00\x04", 4), "xx?x", 4},
        {"a differing byte where the mask says x", Bytes({1, 2, 0xAA, 4}), std::string("\x01\x02\x00\x04", 4), "xxxx", -1},
        {"only ? positions", Bytes({7, 7, 7}), std::string("\x00\x00", 2), "??", 0},
        {"only ? positions, image too small", Bytes({7}), std::string("\x00\x00", 2), "??", -1},
        {"a rare byte that occurs alone first", Bytes({0xFE, 0, 0xFE, 0x83, 0xFE, 0xFF}), std::string("\x83\xFE\xFF", 3), "xxx", 3},
    };
    for (const ScanCase &c : cases)
    {
        // Each image in a buffer of its own exact size.
        const std::vector<unsigned char> image(c.image);
        const unsigned char *fast = FindPattern(image.data(), image.size(), c.pattern.data(), c.mask);
        EXPECT_EQ(c.expected, OffsetOf(fast, image)) << c.what;
        EXPECT_EQ(c.expected, OffsetOf(PlainScan(image.data(), image.size(), c.pattern.data(), c.mask), image))
            << c.what << " (reference)";
    }
}

TEST(PatternScanTest, NullImageFindsNothing)
{
    EXPECT_EQ(nullptr, FindPattern(nullptr, 0, kCreatePattern, kFullMask));
}

// Random images, partly from a narrow alphabet so that near-misses abound, with patterns
// planted whole or with their "?" positions changed.
TEST(PatternScanTest, AgreesWithThePlainScanOnRandomImages)
{
    std::mt19937 random(20261222);
    const unsigned char narrow[] = {0x00, 0x8B, 0x24, 0x44};
    for (int round = 0; round < 3000; ++round)
    {
        const bool fromNarrow = round % 2 == 0;
        std::vector<unsigned char> image(random() % 600);
        for (unsigned char &byte : image)
            byte = fromNarrow ? narrow[random() % 4] : static_cast<unsigned char>(random());

        const size_t length = 1 + random() % 20;
        std::string pattern(length, '\0');
        std::string mask(length, 'x');
        for (size_t i = 0; i < length; ++i)
        {
            pattern[i] = static_cast<char>(fromNarrow ? narrow[random() % 4] : random());
            if (random() % 5 == 0)
                mask[i] = '?';
        }
        const int plants = static_cast<int>(random() % 4);
        for (int p = 0; p < plants && image.size() >= length; ++p)
        {
            const size_t at = random() % (image.size() - length + 1);
            for (size_t i = 0; i < length; ++i)
                image[at + i] = mask[i] == '?' ? static_cast<unsigned char>(random()) : pattern[i];
        }

        const unsigned char *expected = PlainScan(image.data(), image.size(), pattern.data(), mask.c_str());
        ASSERT_EQ(OffsetOf(expected, image),
                  OffsetOf(FindPattern(image.data(), image.size(), pattern.data(), mask.c_str()), image))
            << "round " << round << ", mask " << mask << ", image of " << image.size();
    }
}
} // namespace
