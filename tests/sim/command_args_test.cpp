// The console's tokenizer: quoting, comments, the raw rest of a line, and the limits.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/command_args.h"

namespace
{
// The tests hand whole lines to CommandArgs::Parse and look at the result by index, as a list
// built here, or as the untouched tail that Rest returns. Parse reports success by its return
// value and fills the error text when it refuses a line. One object can parse several lines in
// turn, each replacing the last one's arguments.
std::vector<std::string> Args(const sim::CommandArgs &args)
{
    std::vector<std::string> all;
    for (int i = 0; i < args.Argc(); ++i)
        all.push_back(args.Argv(i));
    return all;
}

TEST(CommandArgs, Splitting)
{
    // Quotes also end the word they touch, so a"b"c is three arguments. A // opens a comment at
    // the start of a word; within a word or within quotes it is plain text.
    struct Case
    {
        const char *line;
        std::vector<std::string> args;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"map dm_quorvel", {"map", "dm_quorvel"}},
        {"  as   alice\t+grab  ", {"as", "alice", "+grab"}},
        {"connect alice \"STEAM_0:1:1234\"", {"connect", "alice", "STEAM_0:1:1234"}},
        {"connect bob \"\"", {"connect", "bob", ""}},
        {"say \"two words\" after", {"say", "two words", "after"}},
        {"say \"unclosed quote runs on", {"say", "unclosed quote runs on"}},
        {"a\"b\"c", {"a", "b", "c"}},
        {"say \"// not a comment\"", {"say", "// not a comment"}},
        {"run 1 // a comment", {"run", "1"}},
        {"// only a comment", {}},
        {"path/with//slashes x", {"path/with//slashes", "x"}},
    };
    for (const Case &c : cases)
    {
        sim::CommandArgs args;
        std::string error;
        // Blank and comment-only lines count as parsed, with no arguments; they are not errors.
        ASSERT_TRUE(args.Parse(c.line, error)) << c.line;
        EXPECT_EQ(c.args, Args(args)) << c.line;
    }
}

TEST(CommandArgs, MissingArgumentIsEmpty)
{
    sim::CommandArgs args;
    std::string error;
    ASSERT_TRUE(args.Parse("grab_spawn", error));
    EXPECT_STREQ("", args.Argv(1));
    EXPECT_STREQ("", args.Argv(-1));
    EXPECT_STREQ("", args.Argv(64));
}

TEST(CommandArgs, RestKeepsTheLineAsTyped)
{
    sim::CommandArgs args;
    std::string error;
    ASSERT_TRUE(args.Parse("as \"a b\" grab_spawn \"oil drum\"  30  ", error));
    // The index counts arguments, so the quoted "a b" is one. Quotes and inner spacing survive and
    // the trailing blanks go.
    EXPECT_EQ("grab_spawn \"oil drum\"  30", args.Rest(2));
    EXPECT_EQ("\"a b\" grab_spawn \"oil drum\"  30", args.Rest(1));
    EXPECT_EQ("", args.Rest(5));
}

TEST(CommandArgs, Limits)
{
    sim::CommandArgs args;
    std::string error;
    EXPECT_TRUE(args.Parse(std::string(sim::CommandArgs::kMaxLineLength, 'x'), error));
    EXPECT_FALSE(args.Parse(std::string(sim::CommandArgs::kMaxLineLength + 1, 'x'), error));
    EXPECT_NE(std::string::npos, error.find("too long")) << error;

    std::string many;
    // One-letter words, so that the count of arguments is what reaches its limit; the extra "b" is
    // one too many.
    for (int i = 0; i < sim::CommandArgs::kMaxArgs; ++i)
        many += "a ";
    EXPECT_TRUE(args.Parse(many, error));
    EXPECT_FALSE(args.Parse(many + "b", error));
    EXPECT_EQ(0, args.Argc()) << "a refused line keeps no arguments";

    // The lengths are given because a string built from the literal alone would end at the
    // embedded zero of the second line.
    EXPECT_FALSE(args.Parse(std::string("map a\x01", 6), error));
    EXPECT_FALSE(args.Parse(std::string("map \0b", 6), error));
}
} // namespace
