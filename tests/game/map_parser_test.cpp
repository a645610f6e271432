// The entity-string reader on its own: what it hands over, and which faults it reports and
// skips.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "map_parser.h"

namespace
{
// What one pass of the reader produced, flattened into texts so that a test can compare blocks and
// faults with plain lists.
struct Reading
{
    std::vector<std::string> blocks; // each complete block as "classname: key=value ..."
    std::vector<std::string> faults; // "LINE: fault"
};

// The context is the Reading whose address was given to the reader's constructor.
void NoteFault(void *context, int line, const char *fault)
{
    static_cast<Reading *>(context)->faults.push_back(std::to_string(line) + ": " + fault);
}

// Runs the reader to its end, taking every pair of a block before asking for the next block.
Reading Read(const char *text)
{
    // Declared before the reader, which holds its address for reporting faults, and so destroyed
    // after it.
    Reading reading;
    MapEntityReader reader(text, &NoteFault, &reading);
    while (reader.NextEntity())
    {
        // The class name is asked for before any pair is taken, so NextEntity must have found it
        // already, wherever it stands in the block.
        std::string block = std::string(reader.ClassName()) + ":";
        const char *key = nullptr;
        const char *value = nullptr;
        while (reader.NextPair(&key, &value))
            block += std::string(" ") + key + "=" + value;
        reading.blocks.push_back(block);
    }
    // The reader's own count must agree with the number of times it called back.
    EXPECT_EQ(reader.Faults(), static_cast<int>(reading.faults.size()));
    return reading;
}

TEST(MapParserTest, BlocksAndPairsInOrder)
{
    const Reading reading =
        Read("{\n\"classname\" \"worldspawn\"\n\"skyname\" \"sky\"\n}\n{ \"origin\" \"1 2 3\" \"classname\" \"prop\" }");
    // The class name is also handed over as an ordinary pair, in its written place: last in the
    // second block, though it was known from the start.
    EXPECT_EQ(reading.blocks, (std::vector<std::string>{"worldspawn: classname=worldspawn skyname=sky",
                                                        "prop: origin=1 2 3 classname=prop"}));
    EXPECT_TRUE(reading.faults.empty());
}

TEST(MapParserTest, BareWordsEmptyTextsAndNoClassName)
{
    // An empty quoted text is a real key, giving "=value", and a block without a class name is
    // still handed over, with an empty name.
    EXPECT_EQ(Read("{classname prop_physics \"\" value}{ \"a\" \"b\" }").blocks,
              (std::vector<std::string>{"prop_physics: classname=prop_physics =value", ": a=b"}));
    // The first class name stands; the later one does not replace it but still arrives as a pair.
    EXPECT_EQ(Read("{ \"classname\" \"first\" \"CLASSNAME\" \"second\" }").blocks,
              (std::vector<std::string>{"first: classname=first CLASSNAME=second"}));
}

TEST(MapParserTest, NothingToRead)
{
    // A null text reads like an empty one: no blocks and no faults.
    for (const char *text : {"", "   \n\t ", "\xEF\xBB\xBF", static_cast<const char *>(nullptr)})
    {
        const Reading reading = Read(text);
        EXPECT_TRUE(reading.blocks.empty());
        EXPECT_TRUE(reading.faults.empty());
    }
}

TEST(MapParserTest, AByteOrderMarkIsSkipped)
{
    const Reading reading = Read("\xEF\xBB\xBF{ \"classname\" \"a\" }");
    EXPECT_EQ(reading.blocks, (std::vector<std::string>{"a: classname=a"}));
    EXPECT_TRUE(reading.faults.empty());
}

TEST(MapParserTest, AFaultIsReportedWithItsLineAndSkipped)
{
    const struct
    {
        const char *what;
        const char *text;
        std::vector<std::string> blocks;
        std::vector<std::string> faults;
    } cases[] = {
        {"word between blocks", "{ classname a }\nword\n{ classname c }",
         {"a: classname=a", "c: classname=c"},
         {"2: a stray \"word\" between blocks; skipped"}},
        {"close between blocks", "{ classname a }\n\n} { classname c }",
         {"a: classname=a", "c: classname=c"},
         {"3: a stray \"}\" between blocks; skipped"}},
        {"key without value", "{ classname a }\n{ classname\n}\n{ classname c }",
         {"a: classname=a", "c: classname=c"},
         {"2: the key \"classname\" has no value; its block is skipped"}},
        {"open inside a block", "{ classname a }\n{ classname b\n \"x\" { y { z } } w v }\n{ classname c }",
         {"a: classname=a", "c: classname=c"},
         {"3: a \"{\" inside a block; the block is skipped"}},
        {"block left open", "{ classname a }\n{ classname b\n\"origin\" \"1 2 3\"",
         {"a: classname=a"},
         {"2: the block opened here is never closed; skipped"}},
        {"opening brace only", "{ classname a } {", {"a: classname=a"},
         {"1: the block opened here is never closed; skipped"}},
        {"quote never closed", "{ classname a }\n{ classname \"b\n}\n{ classname c }",
         {"a: classname=a"},
         {"2: a quote is never closed; the rest of the map is skipped"}},
        {"quote between blocks", "{ classname a }\n\"b", {"a: classname=a"},
         {"2: a quote is never closed; the rest of the map is skipped"}},
        {"line breaks inside quotes count", "{ \"message\" \"one\ntwo\" classname a }\nx",
         {"a: message=one\ntwo classname=a"},
         {"3: a stray \"x\" between blocks; skipped"}},
    };
    for (const auto &c : cases)
    {
        const Reading reading = Read(c.text);
        EXPECT_EQ(reading.blocks, c.blocks) << c.what;
        EXPECT_EQ(reading.faults, c.faults) << c.what;
    }
}

TEST(MapParserTest, PairsKnowTheirLines)
{
    // No fault callback is given here; the reader does without one.
    MapEntityReader reader("{ classname a\n\n origin \"1 2 3\"\n}");
    ASSERT_TRUE(reader.NextEntity());
    const char *key = nullptr;
    const char *value = nullptr;
    ASSERT_TRUE(reader.NextPair(&key, &value));
    EXPECT_EQ(reader.PairLine(), 1);
    ASSERT_TRUE(reader.NextPair(&key, &value));
    EXPECT_STREQ(key, "origin");
    EXPECT_EQ(reader.PairLine(), 3);
}

TEST(MapParserTest, OverlongTextsAreCut)
{
    // Both texts must be longer than the reader's limits for the cuts below to show.
    const std::string longKey(500, 'k');
    const std::string longValue(5000, 'v');
    const std::string text = "{ \"classname\" \"" + longValue + "\" \"" + longKey + "\" \"x\" }";
    MapEntityReader reader(text.c_str());
    ASSERT_TRUE(reader.NextEntity());
    // One less than the limit, which leaves room for the terminating zero.
    EXPECT_EQ(std::string(reader.ClassName()), longValue.substr(0, MapEntityReader::kMaxValueLength - 1));
    const char *key = nullptr;
    const char *value = nullptr;
    ASSERT_TRUE(reader.NextPair(&key, &value));
    ASSERT_TRUE(reader.NextPair(&key, &value));
    // The tail that was cut off is dropped and not read as a further text, so the key still pairs
    // with "x" and the block ends after two pairs.
    EXPECT_EQ(std::string(key), longKey.substr(0, MapEntityReader::kMaxKeyLength - 1));
    EXPECT_STREQ(value, "x");
    EXPECT_FALSE(reader.NextPair(&key, &value));
    EXPECT_FALSE(reader.NextEntity());
    // Cutting a text is not reported as a fault.
    EXPECT_EQ(reader.Faults(), 0);
}
} // namespace
