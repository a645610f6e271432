// The reader's text syntax, one file at a time: the tree each text gives and where the reader
// reports its faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/keyvalues_fixture.h"

namespace
{
struct SyntaxCase
{
    const char *what;
    std::string text;
    std::string tree;
    std::vector<int> reportLines; // lines of cfg.txt the reports name, in order
};

// "KeyValues: cfg.txt, line 3: ..." → 3; -1 when a report names another file or no line.
std::vector<int> ReportLines(const std::vector<std::string> &reports)
{
    std::vector<int> lines;
    const std::string prefix = "KeyValues: cfg.txt, line ";
    for (const std::string &report : reports)
    {
        const bool named = report.compare(0, prefix.size(), prefix) == 0 && report.back() == '\n';
        lines.push_back(named ? atoi(report.c_str() + prefix.size()) : -1);
    }
    return lines;
}

void ExpectReads(const SyntaxCase &c)
{
    // A new file system for each case, so no text or handle carries over to the next.
    MemoryFileSystem files;
    files.Add("cfg.txt", c.text);
    const Loaded loaded = Load(files, "cfg.txt");
    EXPECT_TRUE(loaded.result) << c.what;
    EXPECT_EQ(c.tree, loaded.tree) << c.what;
    // The raw reports are printed as well, since ReportLines reduces them to numbers and turns an
    // unexpected one into -1.
    EXPECT_EQ(c.reportLines, ReportLines(loaded.reports)) << c.what << "\n" << testing::PrintToString(loaded.reports);
}

TEST(KeyValuesSyntaxTest, TokensWhiteSpaceAndComments)
{
    const SyntaxCase cases[] = {
        {"bare and quoted", "B { k v \"q\" \"w\" }", "B{k=v q=w}", {}},
        {"white space of every kind", "B\t{\n\v\fk\r\nv\n}", "B{k=v}", {}},
        {"comments where a token may start", "// head\nB { // open\n k v // after\n}//end", "B{k=v}", {}},
        {"a file ending in a comment", "B { k v }\n// no line end", "B{k=v}", {}},
        {"slashes inside bare text", "B { k a//b u /x }", "B{k=a//b u=/x}", {}},
        {"slashes inside quotes", "B { k \"a // b\" }", "B{k=a // b}", {}},
        {"braces inside quotes", "B { \"{\" \"}x{\" }", "B{{=}x{}", {}},
        {"quotes end bare text", "B { k\"v\"j\"w\" }", "B{k=v j=w}", {}},
        {"braces end bare text", "B{k v}C{j w}", "B{k=v} C{j=w}", {}},
        {"no escape sequences", "B { k \"a\\\\b\\\" }", "B{k=a\\\\b\\}", {}},
        {"line breaks inside quotes", "B { k \"one\ntwo\" }", "B{k=one\ntwo}", {}},
        {"character 127 ends quoted text", "B { k \"ab\x7f" "cd\" j w }", "B{k=ab j=w}", {}},
        {"character 127 in bare text is text", "B { k ab\x7f" "cd }", "B{k=ab\x7f" "cd}", {}},
        {"a zero byte ends the stored text", std::string("B { k \"ab") + '\0' + "cd\" }", "B{k=ab}", {}},
        {"CRLF line ends", "B {\r\n k v\r\n}\r\n", "B{k=v}", {}},
        {"CRLF counts lines once", "B {\r\n k v\r\n j\r\n", "B{k=v}", {4}},
    };
    for (const SyntaxCase &c : cases)
        ExpectReads(c);
}

// The text of a token ends where the next one begins, with nothing between them: the next
// token stays whole, and the text still reads back by its type.
TEST(KeyValuesSyntaxTest, TextAgainstTheNextToken)
{
    const SyntaxCase cases[] = {
        {"numbers against braces", "B{k 007}C{j 1.5}D{i -0}", "B{k=7} C{j=1.500000} D{i=0}", {}},
        {"numbers against quotes", "B { k 007\"j\"1e3\"i\" 12abc\"h\" 5 }", "B{k=7 j=1000.000000 i=12abc h=5}", {}},
        {"quoted numbers against the next token", "B{\"k\"\"007\"\"j\"\"1.5\"}", "B{k=7 j=1.500000}", {}},
        {"a bare name against its block", "B{k{j 1}}", "B{k{j=1}}", {}},
        {"lines after text at a line end", "B {\n k v\n j \"w\"\n i\n 1 \"\"\n}", "B{k=v j=w i=1}", {5, 6}},
    };
    for (const SyntaxCase &c : cases)
        ExpectReads(c);
}

TEST(KeyValuesSyntaxTest, LongTextKeepsItsFirst1023Characters)
{
    const std::string longText(1500, 'x');
    const std::string kept(1023, 'x');
    // Only bare text reports the cut, on the line where it stands; quoted text is shortened
    // silently. The rest of the long token must be dropped and not read as a further token, and
    // the brace or quote right after it must still count. The last case fixes the limit: 1023
    // characters pass without a report.
    const SyntaxCase cases[] = {
        {"quoted value, cut without notice", "B { k \"" + longText + "\" }", "B{k=" + kept + "}", {}},
        {"quoted key", "B { \"" + longText + "\" v }", "B{" + kept + "=v}", {}},
        {"bare value, cut reported once", "B {\n k " + longText + " }", "B{k=" + kept + "}", {2}},
        {"bare key", "B {\n\n " + longText + " v }", "B{" + kept + "=v}", {3}},
        {"bare value cut against a brace", "B {\n k " + longText + "}C{j w}", "B{k=" + kept + "} C{j=w}", {2}},
        {"bare key cut against a quote", "B {\n " + longText + "\"v\" }", "B{" + kept + "=v}", {2}},
        {"exactly 1023 is not cut", "B { k " + kept + " }", "B{k=" + kept + "}", {}},
    };
    for (const SyntaxCase &c : cases)
        ExpectReads(c);
}

TEST(KeyValuesSyntaxTest, TopLevelBlocks)
{
    // At the top level a name must be followed by an unquoted opening brace; otherwise both tokens
    // are dropped with one report. For A "{" k v } that makes three: A with the quoted brace, k
    // with v, and the stray closing brace. An empty name is different: reading stops without a
    // report and later blocks are lost.
    const SyntaxCase cases[] = {
        {"the first block names the tree, the rest follow", "A { a 1 } B { b 2 }", "A{a=1} B{b=2}", {}},
        {"a name without a block is skipped with the next token", "A\n\"x\"\nB { k v }", "B{k=v}", {2}},
        {"a name at the end of the file", "B { k v }\nA", "B{k=v}", {2}},
        {"stray braces at the top level", "{ k v }\nB { a 1 }", "B{a=1}", {1, 1, 1}},
        {"a quoted brace does not open a block", "A \"{\" k v }\nB { a 1 }", "B{a=1}", {1, 1, 1}},
        {"an empty name stops reading", "A { a 1 }\n\"\" { b 2 }\nC { c 3 }", "A{a=1}", {}},
        {"an empty block", "A { }", "A=", {}},
        {"an empty file keeps the tree's name", "", "root=", {}},
        {"only comments", "// nothing\n// here\n", "root=", {}},
    };
    for (const SyntaxCase &c : cases)
        ExpectReads(c);
}

TEST(KeyValuesSyntaxTest, EntriesKeepFileOrderAndRepeats)
{
    // Keys that differ only in letter case are not merged, and each keeps its own spelling and
    // place.
    const SyntaxCase cases[] = {
        {"repeated keys", "B { k 1 k 2 K 3 }", "B{k=1 k=2 K=3}", {}},
        {"nested blocks among values", "B { a 1 n { x y } b 2 n { z w } }", "B{a=1 n{x=y} b=2 n{z=w}}", {}},
        {"names as the file wrote them", "MixedCase { KeY VaLuE }", "MixedCase{KeY=VaLuE}", {}},
    };
    for (const SyntaxCase &c : cases)
        ExpectReads(c);
}

TEST(KeyValuesSyntaxTest, FaultsEndTheBlockAndKeepWhatWasRead)
{
    const SyntaxCase cases[] = {
        {"end of file where a key is expected", "B {\n k v\n", "B{k=v}", {3}},
        {"end of file where a value is expected", "B {\n k v\n j", "B{k=v}", {3}},
        {"end of file inside nested blocks, reported once", "B {\n n {\n m {\n x 1", "B{n{m{x=1}}}", {4}},
        {"an empty key", "B {\n a 1\n \"\" 2\n}\nC { c 3 }", "B{a=1} C{c=3}", {3, 4}},
        {"a closing brace for a value", "B {\n a 1\n b }\nC { c 3 }", "B{a=1} C{c=3}", {3}},
        {"a fault inside a nested block ends only that block", "B {\n n {\n x 1\n y }\n z 2\n}",
         "B{n{x=1} z=2}", {4}},
        {"an opening brace for a key is skipped", "B {\n { a 1 }\n c 2\n}", "B{a=1}", {2, 3, 4}},
        {"a missing closing quote makes the rest of the file its text", "B {\n k \"v\n j w }\n", "B{k=v\n j w }\n}",
         {2, 4}},
        {"a missing closing quote on a key", "B {\n k v\n \"j w }", "B{k=v}", {3, 3}},
    };
    for (const SyntaxCase &c : cases)
        ExpectReads(c);
}

std::string Nested(int depth)
{
    // Every brace gets its own line, so report lines can be worked out: the nth opening brace is
    // on line n, "x 1" on line depth + 1 and the closing braces after it.
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "n {\n";
    text += "x 1\n";
    for (int i = 0; i < depth; ++i)
        text += "}\n";
    return text;
}

// The innermost text is in the form Dump writes and may hold several siblings, as the 257-level
// case needs.
std::string NestedTree(int depth, const std::string &innermost)
{
    std::string tree;
    for (int i = 0; i < depth; ++i)
        tree += "n{";
    tree += innermost;
    return tree + std::string(depth, '}');
}

TEST(KeyValuesSyntaxTest, BlocksNestUpTo256Deep)
{
    // The deepest nesting that is accepted, with no report; the next case goes one level past it.
    ExpectReads({"256 levels", Nested(256), NestedTree(256, "x=1"), {}});

    // The 257th "{" ends the 256th block; its contents then read as the 255th block's keys
    // ("x" "1" is an entry there); the two closing braces left over are stray at the top.
    ExpectReads({"257 levels", Nested(257), NestedTree(255, "n= x=1"), {257, 514, 515}});
}

TEST(KeyValuesSyntaxTest, NoDepthOfBracesExhaustsTheStack)
{
    MemoryFileSystem files;
    std::string deep;
    // None of the blocks is closed. A reader that called itself for each brace without a limit
    // would need 200000 nested calls; the depth limit also bounds the recursion in Dump.
    for (int i = 0; i < 200000; ++i)
        deep += "n { ";
    files.Add("cfg.txt", deep);
    const Loaded loaded = Load(files, "cfg.txt");
    EXPECT_TRUE(loaded.result);
    // Only the start of the tree is checked: find gives 0 when the text begins with nested blocks.
    // What the braces past the limit leave behind is not fixed here.
    EXPECT_EQ(0u, loaded.tree.find("n{n{n{"));
}
} // namespace
