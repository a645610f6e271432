// Reading a loaded tree back: look-ups by name and path, and the values as text and number.
#include <gtest/gtest.h>

#include <limits.h>

#include <string>

#include "sdk/keyvalues_fixture.h"

namespace
{
// Loads `text` as "cfg.txt"; the caller releases the tree.
KeyValues *Read(const std::string &text)
{
    MemoryFileSystem files;
    files.Add("cfg.txt", text);
    KeyValues *tree = new KeyValues("cfg.txt");
    EXPECT_TRUE(tree->LoadFromFile(&files, "cfg.txt"));
    return tree;
}

TEST(KeyValuesTreeTest, ValuesReadBackByTheirType)
{
    struct Case
    {
        const char *written;
        const char *asString;
        int asInt;
    };
    const Case cases[] = {
        // integers: in decimal form
        {"007", "7", 7},
        {"-7", "-7", -7},
        {"+5", "5", 5},
        {" 42", "42", 42},
        {"2147483647", "2147483647", INT_MAX},
        {"-2147483648", "-2147483648", INT_MIN},
        // floats: six decimals, truncated toward zero
        {"1e3", "1000.000000", 1000},
        {"1.5", "1.500000", 1},
        {"-1.5", "-1.500000", -1},
        {"0.9", "0.900000", 0},
        {".5", "0.500000", 0},
        {"5.", "5.000000", 5},
        {"2E-1", "0.200000", 0},
        {"3e9", "3000000000.000000", INT_MAX},
        {"-3e9", "-3000000000.000000", INT_MIN},
        // text: as written, by its leading decimal number
        {"", "", 0},
        {"abc", "abc", 0},
        {"12abc", "12abc", 12},
        {"5 ", "5 ", 5},
        {"-", "-", 0},
        {"1e", "1e", 1},
        {"1e+", "1e+", 1},
        {"0x10", "0x10", 0},
        {"inf", "inf", 0},
        {"nan", "nan", 0},
        {"99999999999", "99999999999", INT_MAX},
        {"-99999999999", "-99999999999", INT_MIN},
        {"1e39", "1e39", 1},
    };
    for (const Case &c : cases)
    {
        KeyValues *tree = Read(std::string("B { k \"") + c.written + "\" }");
        EXPECT_STREQ(c.asString, tree->GetString("k")) << '"' << c.written << '"';
        EXPECT_EQ(c.asInt, tree->GetInt("k")) << '"' << c.written << '"';
        tree->deleteThis();
    }
}

TEST(KeyValuesTreeTest, ABlockReadsAsEmptyAndZero)
{
    KeyValues *tree = Read("B { full { k 5 } empty { } }");
    for (const char *name : {"full", "empty"})
    {
        EXPECT_STREQ("", tree->GetString(name, "default")) << name;
        EXPECT_EQ(0, tree->GetInt(name, 9)) << name;
    }
    EXPECT_STREQ("", tree->GetString());
    EXPECT_EQ(0, tree->GetInt());
    tree->deleteThis();
}

TEST(KeyValuesTreeTest, FindKeyLooksUpNamesAndPaths)
{
    KeyValues *tree = Read("Root { Configuration { Users { \"STEAM_0:1:2\" abc } Options { Max 100 } }"
                           " Models { a b } dup 1 Dup 2 }");
    struct Case
    {
        const char *path;
        const char *found; // the key's value, or null when none is found
    };
    const Case cases[] = {
        {"Configuration/Options/Max", "100"},
        {"configuration/OPTIONS/max", "100"}, // names match without regard to case
        {"Configuration/Users/STEAM_0:1:2", "abc"},
        {"dup", "1"},  // the first of repeated keys
        {"DUP", "1"},
        {"Configuration//Options/Max", "100"}, // an empty piece is the block itself
        {"Configuration/Options/", ""},
        {"Configuration/Missing/Max", nullptr},
        {"Configuration/Options/Max/deeper", nullptr},
        {"Config", nullptr},
        {"Configurations", nullptr},
        {"Root", nullptr}, // children only, not the key itself
    };
    for (const Case &c : cases)
    {
        KeyValues *key = tree->FindKey(c.path);
        if (!c.found)
        {
            EXPECT_EQ(nullptr, key) << c.path;
            continue;
        }
        ASSERT_NE(nullptr, key) << c.path;
        EXPECT_STREQ(c.found, key->GetString()) << c.path;
    }
    EXPECT_EQ(tree, tree->FindKey(""));
    EXPECT_EQ(tree, tree->FindKey(nullptr));
    EXPECT_STREQ("Dup", tree->FindKey("dup")->GetNextKey()->GetName());
    tree->deleteThis();
}

TEST(KeyValuesTreeTest, LookUpsNeverCreateKeys)
{
    KeyValues *tree = Read("B { a 1 }");
    EXPECT_EQ(nullptr, tree->FindKey("x/y"));
    EXPECT_STREQ("fallback", tree->GetString("x", "fallback"));
    EXPECT_EQ(-4, tree->GetInt("x/y", -4));
    EXPECT_EQ(nullptr, tree->GetString("x", nullptr));
    EXPECT_EQ("B{a=1}", Dump(tree));
    tree->deleteThis();
}

TEST(KeyValuesTreeTest, LoadingFillsTheTreeOrLeavesItAsItWas)
{
    MemoryFileSystem files;
    files.Add("one.txt", "One { a 1 }\nTwo { b 2 }");
    files.Add("other.txt", "Other { c 3 }");
    KeyValues *tree = new KeyValues("quorvel_config.txt");
    ASSERT_NE(nullptr, tree);
    EXPECT_STREQ("quorvel_config.txt", tree->GetName());

    EXPECT_FALSE(tree->LoadFromFile(&files, "missing.txt"));
    EXPECT_EQ("quorvel_config.txt=", Dump(tree));
    EXPECT_FALSE(tree->LoadFromFile(nullptr, "one.txt"));
    EXPECT_FALSE(tree->LoadFromFile(&files, nullptr));

    ASSERT_TRUE(tree->LoadFromFile(&files, "one.txt"));
    EXPECT_EQ("One{a=1} Two{b=2}", Dump(tree));
    // A second load replaces what the first one read.
    ASSERT_TRUE(tree->LoadFromFile(&files, "other.txt"));
    EXPECT_EQ("Other{c=3}", Dump(tree));
    EXPECT_EQ(0, files.OpenCount());
    tree->deleteThis();

    KeyValues *unnamed = new KeyValues(nullptr);
    EXPECT_STREQ("", unnamed->GetName());
    unnamed->deleteThis();
}

TEST(KeyValuesTreeTest, DeepAndWideTreesAreReleased)
{
    std::string text = "B {";
    for (int i = 0; i < 255; ++i)
        text += " n {";
    text += " x 1 " + std::string(255, '}') + " wide {";
    for (int i = 0; i < 10000; ++i)
        text += " k v";
    text += " } }";
    // The sanitizer build's leak check sees anything left behind.
    Read(text)->deleteThis();
}

// A load takes up the memory of the tree released last: trees alive side by side, released
// in any order, each keep their own text.
TEST(KeyValuesTreeTest, TreesReleasedInAnyOrderKeepTheirText)
{
    std::string wide = "W {";
    for (int i = 0; i < 5000; ++i)
        wide += " k" + std::to_string(i) + " \"v" + std::to_string(i) + "\"";
    wide += " }";
    KeyValues *small = Read("S { a 1 }");
    KeyValues *large = Read(wide);
    small->deleteThis();
    KeyValues *next = Read("N { b \"two\" c 3.5 }");
    EXPECT_EQ("N{b=two c=3.500000}", Dump(next));
    large->deleteThis();
    KeyValues *last = Read(wide);
    EXPECT_EQ("N{b=two c=3.500000}", Dump(next));
    EXPECT_STREQ("v4999", last->GetString("k4999"));
    next->deleteThis();
    EXPECT_STREQ("v0", last->GetString("k0"));
    last->deleteThis();
}
} // namespace

namespace
{
// Each key knows the line its name stands on, so that a report about it can say where.
TEST(KeyValuesTreeTest, KeysKeepTheLineTheirNameStandsOn)
{
    KeyValues *tree = Read("// a comment\n"
                           "\"First\"\n"
                           "{\n"
                           "  \"value\" \"1\"   \"next\"\n"
                           "  \"2\"\n"
                           "  \"block\" { \"inner\" \"x\" }\n"
                           "  \"multi\nline\" \"3\"\n"
                           "  \"after\" \"4\"\n"
                           "}\n"
                           "Second { }\n");
    EXPECT_EQ(2, tree->GetLine());
    EXPECT_EQ(4, tree->FindKey("value")->GetLine());
    EXPECT_EQ(4, tree->FindKey("next")->GetLine());
    EXPECT_EQ(6, tree->FindKey("block/inner")->GetLine());
    EXPECT_EQ(7, tree->FindKey("multi\nline")->GetLine());
    EXPECT_EQ(9, tree->FindKey("after")->GetLine());
    EXPECT_EQ(11, tree->GetNextKey()->GetLine());
    tree->deleteThis();
    KeyValues *unread = new KeyValues("unread");
    EXPECT_EQ(0, unread->GetLine());
    unread->deleteThis();
}
} // namespace
