// The fast pattern scan against the plain one it replaces: the same lowest match, "?" honoured,
// nothing read past the image's end, for one pattern and for several looked for in one pass.
// Each image lives in a buffer of exactly its size, so the sanitizer build sees any read
// beyond it.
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

struct Sought
{
    std::string pattern; // may hold zero bytes
    std::string mask;
};

// Each pattern's offset as found by one pass for all of them, -1 for none.
std::vector<long> FoundTogether(const std::vector<unsigned char> &image, const std::vector<Sought> &sought)
{
    std::vector<SoughtPattern> patterns;
    for (const Sought &s : sought)
        patterns.push_back({s.pattern.data(), s.mask.c_str(), nullptr});
    FindPatterns(image.data(), image.size(), patterns.data(), patterns.size());
    std::vector<long> offsets;
    for (const SoughtPattern &p : patterns)
        offsets.push_back(OffsetOf(p.found, image));
    return offsets;
}

std::vector<long> FoundOneByOne(const std::vector<unsigned char> &image, const std::vector<Sought> &sought)
{
    std::vector<long> offsets;
    for (const Sought &s : sought)
        offsets.push_back(OffsetOf(PlainScan(image.data(), image.size(), s.pattern.data(), s.mask.c_str()), image));
    return offsets;
}

struct TogetherCase
{
    const char *what;
    std::vector<unsigned char> image;
    std::vector<Sought> sought;
    std::vector<long> expected;
};

// Long enough images that the sixteen-at-a-time steps, not only the last candidates one by
// one, see the patterns.
TEST(PatternScanTest, SeveralPatternsInOnePass)
{
    const Sought create = {std::string(kCreatePattern, 16), kFullMask};
    const Sought remove = {std::string(kRemovePattern, 16), kFullMask};
    // The bytes the scan tests first in each pattern are its rarest: here 0xFE and 0x7C
    // (positions 6 and 10) and 0x85 and 0x48 (positions 4 and 9). With "?" there, others.
    const Sought createAnyAt6And10 = {std::string(kCreatePattern, 16), "xxxxxx?xxx?xxxxx"};
    const Sought removeAnyAt4And9 = {std::string(kRemovePattern, 16), "xxxx?xxxx?xxxxxx"};
    const Sought anything = {std::string("\x00\x00\x00", 3), "???"};
    const Sought oneFixedByte = {std::string("\x00\x7C\x00", 3), "?x?"};

    std::vector<unsigned char> both = WithPatternAt(300, 200, kCreatePattern, 16);
    memcpy(both.data() + 40, kRemovePattern, 16);
    memcpy(both.data() + 250, kRemovePattern, 16);
    std::vector<unsigned char> changedAtRareBytes = WithPatternAt(300, 120, kCreatePattern, 16);
    changedAtRareBytes[120 + 6] = 0x11;
    changedAtRareBytes[120 + 10] = 0x22;
    memcpy(changedAtRareBytes.data() + 180, kRemovePattern, 16);
    changedAtRareBytes[180 + 4] = 0x33;
    changedAtRareBytes[180 + 9] = 0x44;
    // Only the rarest bytes in place, the rest of the pattern not.
    std::vector<unsigned char> rareBytesOnly(300, 0x90);
    rareBytesOnly[70 + 6] = 0xFE;
    rareBytesOnly[70 + 10] = 0x7C;
    rareBytesOnly[90 + 4] = 0x85;
    rareBytesOnly[90 + 9] = 0x48;
    // "AB" and "BA" overlapping in "ABAB" at 100, "ABA" within it.
    std::vector<unsigned char> overlapping(256, 0x90);
    memcpy(overlapping.data() + 100, "ABAB", 4);
    const std::vector<Sought> overlappingSought = {{"AB", "xx"}, {"BA", "xx"}, {"ABA", "xxx"}, {"BAB", "xxx"}, {"ABABA", "xxxxx"}};
    std::vector<unsigned char> createThenRemoveInside = WithPatternAt(200, 60, kCreatePattern, 16);
    memcpy(createThenRemoveInside.data() + 68, kRemovePattern, 16); // overwrites Create from its ninth byte

    const TogetherCase cases[] = {
        {"both, each at its lowest", both, {create, remove}, {200, 40}},
        {"the same pattern twice", both, {remove, remove}, {40, 40}},
        {"one there, one not", WithPatternAt(300, 123, kCreatePattern, 16), {create, remove}, {123, -1}},
        {"neither there", std::vector<unsigned char>(300, 0x90), {create, remove}, {-1, -1}},
        {"? at the rarest bytes takes others", changedAtRareBytes, {createAnyAt6And10, removeAnyAt4And9}, {120, 180}},
        {"the rarest bytes alone are no match", rareBytesOnly, {create, remove}, {-1, -1}},
        {"only ? positions beside real patterns", both, {anything, remove, anything}, {0, 40, 0}},
        {"a single fixed byte", WithPatternAt(300, 150, kCreatePattern, 16), {oneFixedByte, create}, {159, 150}},
        {"overlapping matches", overlapping, overlappingSought, {100, 101, 100, 101, -1}},
        {"one match cut short by another", createThenRemoveInside, {create, remove}, {-1, 68}},
        {"ending on the last byte, short and long", WithPatternAt(111, 95, kRemovePattern, 16),
         {{std::string(kRemovePattern + 12, 4), "xxxx"}, remove}, {107, 95}},
        {"longer than the image beside a short one", Bytes({0x90, 0x56, 0x8B, 0x74, 0x24}),
         {create, {std::string(kCreatePattern, 4), "xxxx"}}, {-1, 1}},
        {"empty image", {}, {create, anything}, {-1, -1}},
        {"more patterns than one pass takes", overlapping,
         {{"AB", "xx"}, {"BA", "xx"}, {"ABA", "xxx"}, {"BAB", "xxx"}, {"ABABA", "xxxxx"}, {"A?A", "x?x"}, remove},
         {100, 101, 100, 101, -1, 100, -1}},
    };
    for (const TogetherCase &c : cases)
    {
        const std::vector<unsigned char> image(c.image);
        EXPECT_EQ(c.expected, FoundTogether(image, c.sought)) << c.what;
        EXPECT_EQ(c.expected, FoundOneByOne(image, c.sought)) << c.what << " (reference)";
    }
}

// The last candidate of an image taken by a sixteen-at-a-time step or left to the candidates
// one by one, depending on the image's size: each pattern at the very end of every size.
TEST(PatternScanTest, FindsPatternsEndingOnTheLastByteOfAnySize)
{
    const std::vector<Sought> sought = {{std::string(kCreatePattern, 16), kFullMask},
                                        {std::string(kRemovePattern + 10, 5), "xxxxx"}};
    for (size_t size = 16; size < 200; ++size)
    {
        std::vector<unsigned char> image = WithPatternAt(size, size - 16, kCreatePattern, 16);
        EXPECT_EQ((std::vector<long>{static_cast<long>(size) - 16, -1}), FoundTogether(image, sought)) << size;
        image = WithPatternAt(size, size - 5, kRemovePattern + 10, 5);
        EXPECT_EQ((std::vector<long>{-1, static_cast<long>(size) - 5}), FoundTogether(image, sought)) << size;
    }
}

// Random images, partly from a narrow alphabet so that near-misses abound, with patterns
// planted whole or with their "?" positions changed: one pattern, and up to six together.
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

        std::vector<Sought> sought(round % 3 == 0 ? 1 + random() % 6 : 1);
        for (Sought &s : sought)
        {
            const size_t length = 1 + random() % 20;
            s.pattern.assign(length, '\0');
            s.mask.assign(length, 'x');
            for (size_t i = 0; i < length; ++i)
            {
                s.pattern[i] = static_cast<char>(fromNarrow ? narrow[random() % 4] : random());
                if (random() % 5 == 0)
                    s.mask[i] = '?';
            }
            const int plants = static_cast<int>(random() % 4);
            for (int p = 0; p < plants && image.size() >= length; ++p)
            {
                const size_t at = random() % (image.size() - length + 1);
                for (size_t i = 0; i < length; ++i)
                    image[at + i] = s.mask[i] == '?' ? static_cast<unsigned char>(random()) : s.pattern[i];
            }
        }

        const std::vector<long> expected = FoundOneByOne(image, sought);
        if (sought.size() == 1)
            ASSERT_EQ(expected[0], OffsetOf(FindPattern(image.data(), image.size(), sought[0].pattern.data(),
                                                        sought[0].mask.c_str()),
                                            image))
                << "round " << round << ", mask " << sought[0].mask << ", image of " << image.size();
        else
            ASSERT_EQ(expected, FoundTogether(image, sought))
                << "round " << round << ", " << sought.size() << " patterns, image of " << image.size();
    }
}
} // namespace
