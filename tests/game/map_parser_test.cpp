// The entity-string reader on its own: what it hands over, and where it stops.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "map_parser.h"

namespace
{
// Each complete block as "classname: key=value key=value ...".
std::vector<std::string> Read(const char *text, bool *faulted = nullptr)
{
    std::vector<std::string> blocks;
    MapEntityReader reader(text);
    while (reader.NextEntity())
    {
        std::string block = std::string(reader.ClassName()) + ":";
        const char *key = nullptr;
        const char *value = nullptr;
        while (reader.NextPair(&key, &value))
            block += std::string(" ") + key + "=" + value;
        blocks.push_back(block);
    }
    if (faulted)
        *faulted = reader.Faulted();
    return blocks;
}

TEST(MapParserTest, BlocksAndPairsInOrder)
{
    bool faulted = true;
    EXPECT_EQ(Read("{\n\"classname\" \"worldspawn\"\n\"skyname\" \"sky\"\n}\n{ \"origin\" \"1 2 3\" \"classname\" \"prop\" }",
                   &faulted),
              (std::vector<std::string>{"worldspawn: classname=worldspawn skyname=sky",
                                        "prop: origin=1 2 3 classname=prop"}));
    EXPECT_FALSE(faulted);
}

TEST(MapParserTest, BareWordsEmptyTextsAndNoClassName)
{
    EXPECT_EQ(Read("{classname prop_physics \"\" value}{ \"a\" \"b\" }"),
              (std::vector<std::string>{"prop_physics: classname=prop_physics =value", ": a=b"}));
    EXPECT_EQ(Read("{ \"classname\" \"first\" \"CLASSNAME\" \"second\" }"),
              (std::vector<std::string>{"first: classname=first CLASSNAME=second"}));
}

TEST(MapParserTest, NothingToRead)
{
    for (const char *text : {"", "   \n\t ", static_cast<const char *>(nullptr)})
    {
        bool faulted = true;
        EXPECT_TRUE(Read(text, &faulted).empty());
        EXPECT_FALSE(faulted);
    }
}

TEST(MapParserTest, AFaultStopsTheReadingAfterTheCompleteBlocks)
{
    const struct
    {
        const char *what;
        const char *text;
    } cases[] = {
        {"block left open", "{ \"classname\" \"a\" } { \"classname\" \"b\""},
        {"key without value", "{ \"classname\" \"a\" } { \"classname\" }"},
        {"unterminated quote", "{ \"classname\" \"a\" } { \"classname\" \"b }"},
        {"open inside a block", "{ \"classname\" \"a\" } { \"classname\" { } }"},
        {"close at the top", "{ \"classname\" \"a\" } } { \"classname\" \"c\" }"},
        {"word at the top", "{ \"classname\" \"a\" } word { \"classname\" \"c\" }"},
        {"opening brace only", "{ \"classname\" \"a\" } {"},
    };
    for (const auto &c : cases)
    {
        bool faulted = false;
        EXPECT_EQ(Read(c.text, &faulted), (std::vector<std::string>{"a: classname=a"})) << c.what;
        EXPECT_TRUE(faulted) << c.what;
    }
}

TEST(MapParserTest, OverlongTextsAreCut)
{
    const std::string longKey(500, 'k');
    const std::string longValue(5000, 'v');
    const std::string text = "{ \"classname\" \"" + longValue + "\" \"" + longKey + "\" \"x\" }";
    MapEntityReader reader(text.c_str());
    ASSERT_TRUE(reader.NextEntity());
    EXPECT_EQ(std::string(reader.ClassName()), longValue.substr(0, MapEntityReader::kMaxValueLength - 1));
    const char *key = nullptr;
    const char *value = nullptr;
    ASSERT_TRUE(reader.NextPair(&key, &value));
    ASSERT_TRUE(reader.NextPair(&key, &value));
    EXPECT_EQ(std::string(key), longKey.substr(0, MapEntityReader::kMaxKeyLength - 1));
    EXPECT_STREQ(value, "x");
    EXPECT_FALSE(reader.NextPair(&key, &value));
    EXPECT_FALSE(reader.NextEntity());
    EXPECT_FALSE(reader.Faulted());
}
} // namespace
