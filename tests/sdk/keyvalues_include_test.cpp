// #include: where included files are looked for, where their blocks go, and the include
// faults; and the byte-order mark that starts a file saved by a Windows editor.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sdk/keyvalues_fixture.h"

namespace
{
struct IncludeCase
{
    const char *what;
    std::map<std::string, std::string> files; // the one loaded is "cfg/main.txt"
    std::string tree;
    std::vector<std::string> reportPlaces; // "file:line" of each report, in order
};

// "KeyValues: cfg/a.txt, line 3: ..." → "cfg/a.txt:3".
std::vector<std::string> ReportPlaces(const std::vector<std::string> &reports)
{
    std::vector<std::string> places;
    const std::string prefix = "KeyValues: ";
    for (const std::string &report : reports)
    {
        const size_t line = report.find(", line ");
        if (report.compare(0, prefix.size(), prefix) != 0 || line == std::string::npos || report.back() != '\n')
        {
            // A report of another form is kept whole behind a question mark, so the comparison
            // fails and shows it instead of losing it.
            places.push_back("?" + report);
            continue;
        }
        places.push_back(report.substr(prefix.size(), line - prefix.size()) + ":" +
                         std::to_string(atoi(report.c_str() + line + 7)));
    }
    return places;
}

void ExpectReads(const IncludeCase &c)
{
    MemoryFileSystem files;
    for (const auto &file : c.files)
        files.Add(file.first, file.second);
    const Loaded loaded = Load(files, "cfg/main.txt");
    // Faults inside the text do not make a load fail; they show only in the reports, so even the
    // fault cases expect true here.
    EXPECT_TRUE(loaded.result) << c.what;
    EXPECT_EQ(c.tree, loaded.tree) << c.what;
    EXPECT_EQ(c.reportPlaces, ReportPlaces(loaded.reports)) << c.what;
    // Each file opened on the way must be closed again, also when an include was refused or a file
    // ended in a fault.
    EXPECT_EQ(0, files.OpenCount()) << c.what;
}

TEST(KeyValuesIncludeTest, IncludedBlocksFollowTheIncludingFile)
{
    // Includes are followed depth first: in the second case a.txt brings c.txt along before b.txt
    // is placed, which gives A, C, B after the main file's M. Where a directive stands among the
    // main file's blocks does not matter.
    const IncludeCase cases[] = {
        {"after all of the including file's blocks, in directive order",
         {{"cfg/main.txt", "#include a.txt\nM { m 1 }\n#include \"b.txt\"\nN { n 2 }"},
          {"cfg/a.txt", "A { a 1 }"},
          {"cfg/b.txt", "B { b 2 }"}},
         "M{m=1} N{n=2} A{a=1} B{b=2}",
         {}},
        {"an included file's own includes come with it",
         {{"cfg/main.txt", "#include a.txt\n#include b.txt\nM { }"},
          {"cfg/a.txt", "#include c.txt\nA { }"},
          {"cfg/b.txt", "B { }"},
          {"cfg/c.txt", "C { }"}},
         "M= A= C= B=",
         {}},
        {"the directive's letter case is free", {{"cfg/main.txt", "#INCLUDE a.txt\nM { }"}, {"cfg/a.txt", "A { }"}},
         "M= A=", {}},
        {"from the including file's directory",
         {{"cfg/main.txt", "#include sub/a.txt"},
          {"cfg/sub/a.txt", "#include b.txt\nA { }"},
          {"cfg/sub/b.txt", "B { }"}},
         "A= B=",
         {}},
        {"a file without blocks gives the tree its first included block",
         {{"cfg/main.txt", "// only an include\n#include a.txt"}, {"cfg/a.txt", "A { a 1 } A2 { }"}},
         "A{a=1} A2=",
         {}},
        {"a byte-order mark starts an included file",
         {{"cfg/main.txt", "M { }\n#include a.txt"}, {"cfg/a.txt", "\xEF\xBB\xBF" "A { a 1 }"}},
         "M= A{a=1}",
         {}},
    };
    for (const IncludeCase &c : cases)
        ExpectReads(c);
}

TEST(KeyValuesIncludeTest, IncludeFaultsAreReportedAndSkipped)
{
    std::map<std::string, std::string> chain;
    for (int i = 0; i < 12; ++i)
        chain["cfg/" + (i ? "f" + std::to_string(i) + ".txt" : std::string("main.txt"))] =
            "F" + std::to_string(i) + " { }\n#include f" + std::to_string(i + 1) + ".txt";

    std::string repeated = "M { }\n";
    std::string repeatedTree = "M=";
    std::vector<std::string> repeatedReports;
    for (int line = 2; line <= 71; ++line)
    {
        repeated += "#include a.txt\n";
        if (line <= 64)
            repeatedTree += " A=";
        else
            repeatedReports.push_back("cfg/main.txt:" + std::to_string(line));
    }

    const IncludeCase cases[] = {
        {"a file that cannot be loaded", {{"cfg/main.txt", "M { }\n#include gone.txt\n#include a.txt"}, {"cfg/a.txt", "A { }"}},
         "M= A=", {"cfg/main.txt:2"}},
        {"a missing name at the end of the file", {{"cfg/main.txt", "M { }\n#include"}}, "M=", {"cfg/main.txt:2"}},
        {"an empty name", {{"cfg/main.txt", "#include \"\"\nM { }"}}, "M=", {"cfg/main.txt:1"}},
        {"a brace for a name is left to the top level", {{"cfg/main.txt", "#include\n{ }\nM { }"}}, "M=",
         {"cfg/main.txt:1", "cfg/main.txt:2", "cfg/main.txt:2"}},
        {"a file including itself", {{"cfg/main.txt", "M { }\n#include main.txt"}}, "M=", {"cfg/main.txt:2"}},
        {"a cycle through other files",
         {{"cfg/main.txt", "M { }\n#include a.txt"},
          {"cfg/a.txt", "A { }\n#include b.txt"},
          {"cfg/b.txt", "B { }\n\n#include main.txt\n#include a.txt"}},
         "M= A= B=",
         {"cfg/b.txt:3", "cfg/b.txt:4"}},
        {"a chain of includes deeper than eight files", chain, "F0= F1= F2= F3= F4= F5= F6= F7=", {"cfg/f7.txt:2"}},
        {"more than 64 files in one load", {{"cfg/main.txt", repeated}, {"cfg/a.txt", "A { }"}}, repeatedTree,
         repeatedReports},
        {"syntax faults of an included file name it",
         {{"cfg/main.txt", "M { }\n#include a.txt"}, {"cfg/a.txt", "A {\n a 1\n b"}}, "M= A{a=1}",
         {"cfg/a.txt:3"}},
    };
    for (const IncludeCase &c : cases)
        ExpectReads(c);
}

TEST(KeyValuesIncludeTest, IncludedFilesOpenLikeTheLoadedOne)
{
    MemoryFileSystem files;
    // The directory of the including file has to be found with backslashes as separators too;
    // a.txt is stored only under the full path.
    files.Add("c:\\game\\cfg\\main.txt", "M { }\n#include a.txt");
    files.Add("c:\\game\\cfg\\a.txt", "A { }");
    KeyValues *tree = new KeyValues("root");
    ASSERT_TRUE(tree->LoadFromFile(&files, "c:\\game\\cfg\\main.txt", "GAME"));
    EXPECT_EQ("M= A=", Dump(tree));
    tree->deleteThis();
    // The search-path id goes to every file.
    EXPECT_EQ((std::vector<std::string>{"c:\\game\\cfg\\main.txt @GAME", "c:\\game\\cfg\\a.txt @GAME"}),
              files.Opened());
}

TEST(KeyValuesIncludeTest, IncludePathsAreCutTo511Characters)
{
    MemoryFileSystem files;
    // With "cfg/" in front the path has 604 characters, and the cut leaves 4 + 507. No such file
    // exists, but the file system lists failed opens as well, so the shortened path can be read
    // back, and the failure gives the single report.
    const std::string name(600, 'n');
    files.Add("cfg/main.txt", "M { }\n#include " + name);
    const Loaded loaded = Load(files, "cfg/main.txt");
    // ASSERT, because the next line reads the second element.
    ASSERT_EQ(2u, files.Opened().size());
    EXPECT_EQ(("cfg/" + name).substr(0, 511), files.Opened()[1]);
    EXPECT_EQ(1u, loaded.reports.size());
}

TEST(KeyValuesIncludeTest, AByteOrderMarkIsSkippedOnlyAtTheStart)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string plain = "Config {\n Users {\n \"STEAM_0:1:2\" \"abc\"\n }\n broken\n}\n";
    // Made from the plain text, so the mark and the CRLF line ends are the only differences
    // between the two loads.
    std::string saved = bom;
    for (char c : plain)
        saved += c == '\n' ? std::string("\r\n") : std::string(1, c);

    MemoryFileSystem files;
    files.Add("cfg/main.txt", plain);
    const Loaded withoutMark = Load(files, "cfg/main.txt");
    files.Add("cfg/main.txt", saved);
    const Loaded withMark = Load(files, "cfg/main.txt");
    EXPECT_EQ("Config{Users{STEAM_0:1:2=abc}}", withMark.tree);
    EXPECT_EQ(withoutMark.tree, withMark.tree);
    // The same fault, on the same line.
    EXPECT_EQ(std::vector<std::string>{"cfg/main.txt:6"}, ReportPlaces(withMark.reports));
    EXPECT_EQ(ReportPlaces(withoutMark.reports), ReportPlaces(withMark.reports));

    // Elsewhere the mark is text.
    files.Add("cfg/main.txt", "A { k \"" + bom + "v\" }\n" + bom + "B { }");
    EXPECT_EQ("A{k=" + bom + "v} " + bom + "B=", Load(files, "cfg/main.txt").tree);
    // Only one mark is skipped; the second becomes the start of the first block's name.
    files.Add("cfg/main.txt", bom + bom + "A { }");
    EXPECT_EQ(bom + "A=", Load(files, "cfg/main.txt").tree);
}
} // namespace
