#include "tier1/strtools.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A destination with guard bytes on both sides, so a write past either end shows.
struct Guarded
{
    char before[4];
    char text[16];
    char after[4];

    Guarded()
    {
        std::fill(std::begin(before), std::end(before), '#');
        std::fill(std::begin(text), std::end(text), '?');
        std::fill(std::begin(after), std::end(after), '#');
    }
    bool GuardsIntact() const
    {
        return std::string(before, 4) == "####" && std::string(after, 4) == "####";
    }
};

struct CopyCase
{
    const char *src;
    int maxLen;
    const char *expected; // null: the destination is not touched
};

TEST(StrncpyTest, CopiesAndTerminatesWithinTheSize)
{
    const CopyCase cases[] = {
        {"hello", 16, "hello"}, {"hello", 6, "hello"}, {"hello", 5, "hell"}, {"hello", 1, ""},
        {"", 16, ""},           {nullptr, 16, ""},     {"hello", 0, nullptr}, {"hello", -3, nullptr},
    };
    for (const CopyCase &c : cases)
    {
        Guarded dest;
        V_strncpy(dest.text, c.src, c.maxLen);
        if (c.expected)
            EXPECT_STREQ(c.expected, dest.text) << "size " << c.maxLen;
        else
            EXPECT_EQ('?', dest.text[0]) << "size " << c.maxLen;
        EXPECT_TRUE(dest.GuardsIntact());
    }
    V_strncpy(nullptr, "hello", 16); // no destination: nothing to do, no crash
}

TEST(SnprintfTest, CutsToTheSizeAndReportsTheWholeLength)
{
    struct Case
    {
        int maxLen;
        const char *expected;
    };
    // The whole text, "id 42 of x", is 10 characters: a result of maxLen or more tells a cut.
    const Case cases[] = {{16, "id 42 of x"}, {11, "id 42 of x"}, {10, "id 42 of "}, {9, "id 42 of"}, {1, ""}};
    for (const Case &c : cases)
    {
        Guarded dest;
        EXPECT_EQ(10, V_snprintf(dest.text, c.maxLen, "id %d of %s", 42, "x")) << "size " << c.maxLen;
        EXPECT_STREQ(c.expected, dest.text);
        EXPECT_TRUE(dest.GuardsIntact());
    }
    Guarded untouched;
    EXPECT_EQ(3, V_snprintf(untouched.text, 0, "%s", "abc"));
    EXPECT_EQ('?', untouched.text[0]);
    EXPECT_EQ(3, V_snprintf(nullptr, 8, "%s", "abc"));
}

// The SDK's reading: a '-', then hexadecimal after "0x", a character's code after a quote, or
// decimal digits; no white space, no '+', and 32-bit wrapping instead of saturation.
TEST(AtoiTest, ReadsTheLeadingIntegerAsTheSdkDoes)
{
    struct Case
    {
        const char *text;
        int value;
    };
    const Case cases[] = {
        {"42", 42},
        {"007", 7},
        {"3abc", 3},
        {"1.9", 1},
        {"-17", -17},
        {"abc", 0},
        {"", 0},
        {nullptr, 0},
        {"-", 0},
        {"  -17", 0},        // white space is not skipped
        {"\t\n5", 0},
        {"+8", 0},           // nor a plus sign read
        {"--5", 0},
        {"-+5", 0},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-0x10", -16},
        {"0x10x", 16},
        {"0x", 0},
        {"0xg", 0},
        {" 0x1", 0},
        {"0x7fffffff", 2147483647},
        {"0xFFFFFFFF", -1},  // wraps at 32 bits
        {"0x123456789", 0x23456789},
        {"'A", 65},
        {"-'A", -65},
        {"'AB", 65},         // only the character after the quote
        {"'", 0},
        {"'\xe9", -23},      // a signed char's code
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -2147483647 - 1},
        {"99999999999999", 276447231},
        {"-99999999999999", -276447231},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.value, V_atoi(c.text)) << (c.text ? c.text : "(null)");
}

TEST(CaseInsensitiveCompareTest, IgnoresAsciiCaseOnly)
{
    EXPECT_EQ(0, V_stricmp("Player", "pLAYER"));
    EXPECT_EQ(0, V_stricmp("", ""));
    EXPECT_EQ(0, V_stricmp(nullptr, ""));
    EXPECT_LT(V_stricmp("abc", "abd"), 0);
    EXPECT_GT(V_stricmp("abcd", "ABC"), 0);
    EXPECT_LT(V_stricmp("ab", "abc"), 0);
    EXPECT_NE(0, V_stricmp("prop_physics", "prop_physics_override"));

    EXPECT_EQ(0, V_strnicmp("PROP_physics_x", "prop_PHYSICS_y", 12));
    EXPECT_NE(0, V_strnicmp("PROP_physics_x", "prop_PHYSICS_y", 14));
    EXPECT_EQ(0, V_strnicmp("abc", "xyz", 0));
    EXPECT_EQ(0, V_strnicmp("ab", "AB", 10)); // stops at the terminator
}

TEST(StrSubstTest, ReplacesEveryOccurrenceLeftToRight)
{
    struct Case
    {
        const char *in;
        const char *match;
        const char *replacement;
        bool caseSensitive;
        const char *expected;
    };
    const Case cases[] = {
        {"prop_physics_multiplayer", "_multiplayer", "", false, "prop_physics"},
        {"a-b-c", "-", "--", false, "a--b--c"},
        {"aaa", "aa", "b", false, "ba"},     // continues after each replacement
        {"xAx", "a", "b", false, "xbx"},
        {"xAx", "a", "b", true, "xAx"},
        {"abc", "", "z", false, "abc"},      // an empty pattern matches nowhere
        {"", "a", "b", false, ""},
        {"abc", "b", nullptr, false, "ac"},
    };
    for (const Case &c : cases)
    {
        char out[64];
        EXPECT_TRUE(V_StrSubst(c.in, c.match, c.replacement, out, sizeof(out), c.caseSensitive));
        EXPECT_STREQ(c.expected, out) << c.in;
    }
}

TEST(StrSubstTest, ReportsACutResult)
{
    Guarded dest;
    EXPECT_FALSE(V_StrSubst("one two", "two", "three four five six", dest.text, 12));
    EXPECT_STREQ("one three f", dest.text);
    EXPECT_TRUE(dest.GuardsIntact());

    char exact[8];
    EXPECT_TRUE(V_StrSubst("ab", "b", "bcdefg", exact, sizeof(exact))); // "abcdefg" fills it exactly
    EXPECT_STREQ("abcdefg", exact);

    Guarded none;
    EXPECT_FALSE(V_StrSubst("abc", "b", "x", none.text, 0));
    EXPECT_EQ('?', none.text[0]);
}
} // namespace
