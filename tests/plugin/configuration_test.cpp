// The configuration file through the plug-in binary: who gets which letters, which models are
// offered and precached, the map rewrite it switches, and how the file may be written and
// saved. One server per suite; each case writes the file and starts a map, which reads it.
#include "common/binary_names.h"
#include "common/paths.h"
#include "support/configuration_text.h"
#include "support/game_dir_fixture.h"
#include "support/special_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace
{
const char kConfig[] = "addons/quorvel/quorvel_config.txt";
const std::string kRefusal = "You do not have access to that command.";
const std::string kUnreadable = "[QUORVEL] Could not load quorvel_config.txt";

// The UTF-8 byte-order mark.
const std::string kMark = "\xEF\xBB\xBF";

// As a Windows editor saves it: a byte-order mark first (unless it has one), CRLF line ends.
std::string WithMarkAndCrlf(const std::string &text)
{
    // A text that already begins with the mark brings its own along in the loop, so none is added.
    // "a\n" becomes the mark, then "a\r\n"; a carriage return already in the text is kept, and one
    // more is put before the line feed.
    std::string saved = text.compare(0, kMark.size(), kMark) == 0 ? "" : kMark;
    for (char c : text)
    {
        if (c == '\n')
            saved += '\r';
        saved += c;
    }
    return saved;
}

// The reader's reports about the files whose names contain `file`: they name the file and
// the line.
std::vector<std::string> ReportsOn(const std::vector<std::string> &lines, const std::string &file)
{
    std::vector<std::string> reports;
    for (const std::string &line : lines)
    {
        // The line number has to come after the file's name. Messages that name the file without a
        // line, such as kUnreadable or the count of faults not shown, are therefore left out.
        const size_t named = line.find(file);
        if (named != std::string::npos && line.find(", line ", named) != std::string::npos)
            reports.push_back(line);
    }
    return reports;
}

class ConfigurationTest : public GameDirServerTest
{
protected:
    void SetUp() override
    {
        game_.Copy(sim::JoinPath(sim::JoinPath(sim::DefaultGameDir(), "maps"), "dm_props.ent"), "maps/dm_props.ent");
        game_.Copy(sim::JoinPath(sim::JoinPath(sim::DefaultGameDir(), "maps"), "dm_props_case.ent"),
                   "maps/dm_props_case.ent");
        GameDirServerTest::SetUp();
        // The user entries in the cases below name these two IDs: the one ending in 1234 is alice,
        // the one ending in 5678 is bob.
        Exec("connect alice STEAM_0:1:1234");
        Exec("connect bob STEAM_0:1:5678");
    }

    // Writes the configuration and starts a map, which reads it; the map start's output.
    std::vector<std::string> Read(const std::string &text, const std::string &map = "dm_quorvel")
    {
        game_.Write(kConfig, text);
        return StartMap(map);
    }

    // The map start's output; then the map's first two frames, which bring alice and bob back in.
    std::vector<std::string> StartMap(const std::string &map = "dm_quorvel")
    {
        // Only the output of the map command is returned. The frames must still run before any "as
        // alice" command, because the players are not back in the game until then, and their
        // output is dropped.
        const std::vector<std::string> started = Exec("map " + map);
        Exec("run 0.03");
        return started;
    }

    // What the player may do, in letters that a command tests alone: "-" when the player has
    // no entry, else those of a, d, e, f, g and h that pass (letter a passes them all).
    std::string Access(const std::string &player)
    {
        // grab_help asks for an entry and no letter, which keeps "-" (no entry) apart from an
        // empty result (an entry with none of the probed letters).
        if (Refused(player, "grab_help"))
            return "-";
        // The probes run in the order of the letters, so the result can be compared as text: an
        // entry "HD" gives "dh", and "a" gives "adefgh". Letters b and c have no probe and do not
        // show up. A command that passes is really carried out, with whatever it does in the game.
        const struct
        {
            char letter;
            const char *command;
        } probes[] = {{'a', "grab_testspawn"}, {'d', "grab_shoot"},  {'e', "grab_freeze"},
                      {'f', "grab_spawnlist"}, {'g', "grab_delete"}, {'h', "grab_teleport"}};
        std::string letters;
        for (const auto &probe : probes)
            if (!Refused(player, probe.command))
                letters += probe.letter;
        return letters;
    }

    bool Refused(const std::string &player, const std::string &command)
    {
        // Value() tests the matcher without recording a failure, since a refusal is an answer here
        // and not a fault. The player's name is part of the line, so a message to the other player
        // does not count.
        return ::testing::Value(Exec("as " + player + " " + command),
                                Contains("[console -> " + player + "] " + kRefusal));
    }

    struct Outcome
    {
        std::string alice;
        std::string bob;
        std::vector<std::string> reports;
        bool unreadable; // the plug-in said it could not load the file
    };

    // Writes the case's files, as they are or saved with a mark and CRLF, and reads them.
    template <typename Case> Outcome Apply(const Case &c, bool saved)
    {
        // Included files are in place before the map start that reads them. They are not removed
        // afterwards, so a case that needs an include to be missing must use a name that no other
        // case writes.
        for (const auto &file : c.included)
            game_.Write("addons/quorvel/" + file.first, saved ? WithMarkAndCrlf(file.second) : file.second);
        Outcome outcome;
        const std::vector<std::string> output = Read(saved ? WithMarkAndCrlf(c.file) : c.file);
        // The reports are those of the map start alone. The access probes come after it, since
        // they show what this read granted.
        outcome.reports = ReportsOn(output, c.reportedFile);
        outcome.unreadable = ::testing::Value(output, Contains(kUnreadable));
        outcome.alice = Access("alice");
        outcome.bob = Access("bob");
        return outcome;
    }
};

struct GrantCase
{
    const char *description;
    std::string file;
    // Here and for bob, the result of Access(): "-" for no entry, "" for an entry with none of the
    // probed letters.
    const char *alice;
    const char *bob;
};

TEST_F(ConfigurationTest, TheUsersBlockGrantsTheLettersOfTheEntryThatApplies)
{
    // Which entry applies does not depend on where the asterisk stands: it comes first in its
    // case, yet alice gets the g of her own entry and bob, who has none, the f. Among entries with
    // the same key the first one counts. In "\x7Fh" the h is no hexadecimal digit, so the escape
    // ends before it and the h is the letter that must not be granted.
    const GrantCase cases[] = {
        {"one entry each", UsersFile("\"STEAM_0:1:1234\" \"a\"\n\"STEAM_0:1:5678\" \"dh\"\n"), "adefgh", "dh"},
        {"several IDs in one key", UsersFile("\"STEAM_0:1:1234 STEAM_0:1:5678\" \"e\"\n"), "e", "e"},
        {"asterisk entry for the rest", UsersFile("\"*\" \"f\"\n\"STEAM_0:1:1234\" \"g\"\n"), "g", "f"},
        {"letters in capitals, other characters ignored", UsersFile("\"STEAM_0:1:1234\" \"D 1 H!\"\n"), "dh", "-"},
        {"a repeated key: the first entry wins", UsersFile("\"STEAM_0:1:1234\" \"d\"\n\"STEAM_0:1:1234\" \"h\"\n"),
         "d", "-"},
        {"an empty letter set is still an entry", UsersFile("\"STEAM_0:1:5678\" \"\"\n"), "-", ""},
        {"bare text", UsersFile("STEAM_0:1:1234 dh\n"), "dh", "-"},
        {"a comment after a value", UsersFile("\"STEAM_0:1:1234\" \"d\" // \"STEAM_0:1:5678\" \"h\"\n"), "d", "-"},
        {"character 127 ends a text", UsersFile("\"STEAM_0:1:1234\" \"d\x7Fh\"\n"), "d", "-"},
        {"no Users block", "\"Quorvel\" { \"Configuration\" { } }", "-", "-"},
        {"no Configuration block", "\"Quorvel\" { \"Users\" { \"STEAM_0:1:1234\" \"a\" } }", "-", "-"},
        {"only the first block counts",
         "\"Quorvel\" { }\n" + UsersFile("\"STEAM_0:1:1234\" \"a\"\n"), "-", "-"},
    };
    for (const GrantCase &c : cases)
    {
        // Each read replaces the users of the case before, so the cases do not depend on their
        // order.
        Read(c.file);
        EXPECT_EQ(c.alice, Access("alice")) << c.description;
        EXPECT_EQ(c.bob, Access("bob")) << c.description;
    }
}

struct FaultCase
{
    const char *description;
    std::string file;
    std::vector<std::pair<std::string, std::string>> included; // beside the file
    const char *alice;
    const char *bob;
    int firstReportLine; // 0: no report
    // Cases that leave this out expect their reports to name the configuration itself.
    const char *reportedFile = "quorvel_config.txt";
};

std::vector<FaultCase> FaultCases()
{
    // Alice's entry stands before the fault in most of these files, and her "d" shows that what
    // was read up to there is kept. Bob's entry stands at or after the fault, or in an included
    // file.
    const std::string alice = "\"STEAM_0:1:1234\" \"d\"\n";
    std::string chain = "#include \"chain0.txt\"\n" + UsersFile(alice);
    std::vector<std::pair<std::string, std::string>> links;
    for (int i = 0; i < 40; ++i)
        links.push_back({"chain" + std::to_string(i) + ".txt",
                         "#include \"chain" + std::to_string(i + 1) + ".txt\"\n\"Link\" { }\n"});
    return {
        {"an empty key ends the block, keeping what came before",
         UsersFile(alice + "\"\" \"x\"\n\"STEAM_0:1:5678\" \"h\"\n"), {}, "d", "-", 8},
        {"'}' in place of a value ends the block",
         UsersFile(alice + "\"STEAM_0:1:5678\" }\n\"STEAM_0:1:1234\" \"h\"\n"), {}, "d", "-", 8},
        {"a missing closing quote: the rest of the file is one text",
         "\"Quorvel\" { \"Configuration\" { \"Users\" {\n" + alice + "\"STEAM_0:1:5678\" \"h\n} } }\n", {}, "d", "h",
         3},
        {"a byte-order mark inside the file is text: a key, then the ID its value",
         UsersFile(alice + kMark + "\"STEAM_0:1:5678\" \"h\"\n"), {}, "d", "-", 9},
        {"an included file's blocks come after the file's own",
         "#include \"early.txt\"\n" + UsersFile(alice),
         {{"early.txt", UsersFile("\"STEAM_0:1:5678\" \"a\"\n")}}, "d", "-", 0},
        {"an included file saved with a byte-order mark", "#include \"extra.txt\"\n" + UsersFile(alice),
         {{"extra.txt", kMark + "\"Extra\"\r\n{\r\n}\r\n"}}, "d", "-", 0},
        {"a missing included file is skipped", "#include \"missing.txt\"\n" + UsersFile(alice), {}, "d", "-", 1},
        {"an include that leads back is skipped", "#INCLUDE \"quorvel_config.txt\"\n" + UsersFile(alice), {}, "d",
         "-", 1},
        {"two files including each other: the way back is skipped", "#include \"loop.txt\"\n" + UsersFile(alice),
         {{"loop.txt", "#include \"quorvel_config.txt\"\n" + UsersFile("\"STEAM_0:1:5678\" \"h\"\n")}}, "d", "-", 1,
         "loop.txt"},
        {"a chain of includes deeper than the limit is cut", chain, links, "d", "-", 1, "chain"},
    };
}

TEST_F(ConfigurationTest, FaultsAreReportedAndKeepWhatWasReadBefore)
{
    for (const FaultCase &c : FaultCases())
    {
        const Outcome outcome = Apply(c, false);
        EXPECT_FALSE(outcome.unreadable) << c.description << ": a file that opens counts as read";
        const std::vector<std::string> &reports = outcome.reports;
        if (c.firstReportLine == 0)
            EXPECT_THAT(reports, IsEmpty()) << c.description;
        else if (reports.empty() || reports[0].find(", line " + std::to_string(c.firstReportLine) + ":") == std::string::npos)
            ADD_FAILURE() << c.description << ": expected a report on line " << c.firstReportLine << ", got "
                          << ::testing::PrintToString(reports);
        EXPECT_EQ(c.alice, outcome.alice) << c.description;
        EXPECT_EQ(c.bob, outcome.bob) << c.description;
    }
}

TEST_F(ConfigurationTest, OverlongBareTextIsCutWithOneReport)
{
    // The 1023 characters that are kept are all d. The h, at position 1101, would show as "dh" if
    // the text were not cut.
    const std::string letters = std::string(1100, 'd') + "h";
    const std::vector<std::string> output = Read(UsersFile("\"STEAM_0:1:1234\" " + letters + "\n"));
    EXPECT_THAT(ReportsOn(output, "quorvel_config.txt"), ElementsAre(HasSubstr(", line 7:")));
    EXPECT_EQ("d", Access("alice")) << "the letters after the 1023rd character are dropped";
}

// Saved by a Windows editor: a byte-order mark first, CRLF line ends; included files too.
TEST_F(ConfigurationTest, AFileSavedWithAByteOrderMarkAndCrlfGrantsTheSame)
{
    std::vector<FaultCase> cases = FaultCases();
    // A file without faults joins the others. Its expected values are left empty because this test
    // compares the two ways of saving with each other and not with the table.
    cases.push_back({"users", UsersFile("\"STEAM_0:1:1234\" \"a\" // admin\n\"*\" \"fg\"\n"), {}, "", "", 0});
    for (const FaultCase &c : cases)
    {
        const Outcome plain = Apply(c, false);
        const Outcome saved = Apply(c, true);
        EXPECT_EQ(plain.alice, saved.alice) << c.description;
        EXPECT_EQ(plain.bob, saved.bob) << c.description;
        // The reports include line numbers, so a CRLF has to count as one line end and the mark
        // must not shift anything.
        EXPECT_EQ(plain.reports, saved.reports) << c.description;
    }
}

// A reader fault that ends a block says which block and from which line its keys are lost;
// an empty model path takes the users with it, since what follows is read into the blocks
// around it.
TEST_F(ConfigurationTest, AFaultThatEndsABlockNamesTheBlockAndWhereItsKeysAreLost)
{
    const struct
    {
        const char *description;
        std::string file;
        std::string report;
    } cases[] = {
        {"an empty key", UsersFile("\"STEAM_0:1:1234\" \"d\"\n\"\" \"x\"\n\"STEAM_0:1:5678\" \"h\"\n"),
         "quorvel_config.txt, line 8: empty key; the block \"Users\" (line 5) ends here: its keys from line 8 on are "
         "not read"},
        {"'}' in place of a value", UsersFile("\"STEAM_0:1:1234\" \"d\"\n\"STEAM_0:1:5678\" }\n"),
         "quorvel_config.txt, line 8: '}' where the value of \"STEAM_0:1:5678\" is expected; the block \"Users\" "
         "(line 5) ends here: its keys from line 8 on are not read"},
        {"an empty model path",
         ConfigurationFile("\"\" \"drum\"\n\"models/a.mdl\" \"a\"\n", "\"STEAM_0:1:1234\" \"d\"\n", ""),
         "quorvel_config.txt, line 7: empty key; the block \"models\" (line 5) ends here: its keys from line 7 on are "
         "not read"},
    };
    for (const auto &c : cases)
    {
        const std::vector<std::string> output = Read(c.file);
        EXPECT_THAT(output, Contains(HasSubstr(c.report))) << c.description;
        EXPECT_EQ("-", Access("bob")) << c.description;
    }
}

// Notepad's "Unicode" is UTF-16: the reader names it and reads nothing of it, which still
// counts as a read.
TEST_F(ConfigurationTest, AFileSavedAsUtf16IsNamedAsSuch)
{
    const std::string text = UsersFile("\"STEAM_0:1:1234\" \"d\"\n");
    std::string utf16 = "\xFF\xFE";
    // The low byte comes first, as the mark FF FE says, so each ASCII character is followed by a
    // zero byte. That byte is added as a char: as a string literal it would count as the end of
    // the text and add nothing.
    for (char c : text)
        utf16 += std::string(1, c) + '\0';
    // A normal read first gives alice an entry. The "-" at the end then shows that the UTF-16 file
    // replaced the users with none, instead of leaving the last read in force.
    Read(UsersFile("\"STEAM_0:1:1234\" \"h\"\n"));
    const std::vector<std::string> output = Read(utf16);
    EXPECT_THAT(ReportsOn(output, "quorvel_config.txt"),
                ElementsAre(HasSubstr(", line 1: the file is saved as UTF-16, which is not read: save it as UTF-8")));
    EXPECT_EQ("-", Access("alice"));
}

// Read at every map start, a file of faults would fill the console each time: 20 reports per
// file, then one line for the rest.
TEST_F(ConfigurationTest, AfterTwentyReportsPerFileOneLineCountsTheRest)
{
    // Each stray '}' is one fault. The 45 here give 20 reports and 25 counted, the 30 at the end
    // of the configuration 20 and 10: each file has a limit of its own.
    game_.Write("addons/quorvel/faulty.txt", std::string(45, '}'));
    const std::vector<std::string> output =
        Read("#include \"faulty.txt\"\n" + UsersFile("\"STEAM_0:1:1234\" \"d\"\n") + std::string(30, '}'));
    EXPECT_EQ(20, static_cast<int>(ReportsOn(output, "quorvel_config.txt").size()));
    EXPECT_EQ(20, static_cast<int>(ReportsOn(output, "faulty.txt").size()));
    EXPECT_THAT(output, Contains(EndsWith("quorvel_config.txt: 10 more faults found, not shown")));
    EXPECT_THAT(output, Contains(EndsWith("faulty.txt: 25 more faults found, not shown")));
    // The surplus braces come after the user block has been closed, so they cost alice nothing.
    EXPECT_EQ("d", Access("alice"));
}

// A FIFO's open waits for a writer and its read for data; a device's read may never end; a
// folder has no text. None of them is opened: the file is reported, and as the configuration
// it cannot be read, as an include it is skipped.
TEST_F(ConfigurationTest, AFileThatIsNotARegularFileIsReportedAndNeverOpened)
{
    if (!SpecialFile::Supported())
        GTEST_SKIP() << "Windows makes no FIFO or link to a device in a folder; Wine, on its Unix side, does";
    const std::string good = UsersFile("\"STEAM_0:1:1234\" \"d\"\n");
    const struct
    {
        const char *description;
        bool isInclude;
        int kind; // a SpecialFile kind, or -1 for a folder
    } cases[] = {
        {"the file is a FIFO", false, SpecialFile::FIFO},
        {"the file is a link to a device", false, SpecialFile::DEVICE_LINK},
        {"the file is a folder", false, -1},
        {"an include is a FIFO", true, SpecialFile::FIFO},
        {"an include is a link to a device", true, SpecialFile::DEVICE_LINK},
        {"an include is a folder", true, -1},
    };
    for (const auto &c : cases)
    {
        // This read gives alice "h" and the text in `good` gives "d", so her letter tells
        // afterwards which of the two is in force.
        Read(UsersFile("\"STEAM_0:1:1234\" \"h\"\n"));
        // The special file takes the place either of the include or of the configuration itself.
        const std::string special = c.isInclude ? "addons/quorvel/special.txt" : kConfig;
        if (c.isInclude)
            game_.Write(kConfig, "#include \"special.txt\"\n" + good);
        else
            game_.Remove(kConfig);
        std::unique_ptr<SpecialFile> file;
        // Writing a file below the path makes the path itself a folder. The text inside is a valid
        // configuration, which must not be found and read.
        if (c.kind < 0)
            game_.Write(special + "/inside.txt", good);
        else
        {
            file.reset(new SpecialFile(static_cast<SpecialFile::Kind>(c.kind), sim::JoinPath(game_.Path(), special)));
            // Without the special file the checks below would say nothing, so the case is reported
            // and the others still run.
            if (!file->Fault().empty())
            {
                ADD_FAILURE() << c.description << ": " << file->Fault();
                continue;
            }
        }
        const std::vector<std::string> output = StartMap();
        if (c.isInclude)
        {
            const std::vector<std::string> reports = ReportsOn(output, "quorvel_config.txt");
            // Two checks on the same single report, one for its start and one for its end: between
            // them stands the file's path, which depends on where the test folder is.
            EXPECT_THAT(reports, ElementsAre(HasSubstr(", line 1: #include \""))) << c.description;
            EXPECT_THAT(reports, ElementsAre(EndsWith("special.txt\" is not a regular file (a FIFO, a device or a "
                                                      "folder); skipped")))
                << c.description;
            EXPECT_EQ("d", Access("alice")) << c.description << ": the rest is read";
        }
        else
        {
            EXPECT_THAT(output, Contains(HasSubstr("quorvel_config.txt is not a regular file (a FIFO, a device or a "
                                                   "folder); not read")))
                << c.description;
            EXPECT_THAT(output, Contains(kUnreadable)) << c.description;
            EXPECT_EQ("h", Access("alice")) << c.description << ": the last read stays in force";
        }
        // The path must be free again before the next case writes a regular file there.
        if (file)
            file.reset();
        else
            game_.Remove(special);
    }
}

int LinesWith(const std::vector<std::string> &lines, const std::string &text)
{
    int count = 0;
    // Counts lines and not occurrences, and letter case matters.
    for (const std::string &line : lines)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

TEST_F(ConfigurationTest, ListedModelsAreOfferedForDownloadAndPrecachedInListOrder)
{
    // 7 + 150 + 4 = 161 characters. The 127 that are kept end in the middle of the p's, without
    // the ".mdl".
    const std::string longPath = "models/" + std::string(150, 'p') + ".mdl";
    // Of the six paths, four are in the game's own block. The repeated drum takes no second place
    // in the engine's tables, which leaves indices 0 to 2; the other game's model and the one
    // outside a game block are not offered.
    Read("\"Quorvel\"\n{\n"
         "\t\"Deathmatch\" { \"models\" {\n"
         "\t\t\"models/props_c17/oildrum001.mdl\" \"drum\"\n"
         "\t\t\"models/props_junk/wood_crate001a.mdl\" \"crate\"\n"
         "\t\t\"models/props_c17/oildrum001.mdl\" \"drum again\"\n"
         "\t\t\"" + longPath + "\" \"long\"\n"
         "\t} }\n"
         "\t\"Other Game\" { \"models\" { \"models/other.mdl\" \"other\" } }\n"
         "\t\"models\" { \"models/outside.mdl\" \"outside\" }\n"
         "}\n");
    const std::vector<std::string> offered = {"   0 models/props_c17/oildrum001.mdl",
                                              "   1 models/props_junk/wood_crate001a.mdl",
                                              "   2 " + longPath.substr(0, 127)};
    std::vector<std::string> precached = offered;
    precached.push_back("3 precached models");
    EXPECT_THAT(Exec("precached"), ElementsAreArray(precached));
    std::vector<std::string> downloadables = offered;
    downloadables.push_back("3 downloadables");
    EXPECT_THAT(Exec("downloadables"), ElementsAreArray(downloadables));
    EXPECT_TRUE(server().engine().Tables().Locked()) << "locked again, as the engine had them";
}

TEST_F(ConfigurationTest, AFileThatCannotBeReadLeavesTheLastReadInForce)
{
    // The server was started before any configuration was written, so the first map start already
    // reports it.
    EXPECT_THAT(StartOutput(), Contains(kUnreadable)) << "no file yet";
    const std::string good = "\"Quorvel\" { \"Deathmatch\" { \"models\" { \"models/a.mdl\" \"a\" } }\n"
                             "\"Configuration\" { \"Users\" { \"STEAM_0:1:1234\" \"d\" } } }\n";
    const struct
    {
        const char *description;
        std::string folderEntry; // empty: no file at all; else the file's name is a folder holding this
    } cases[] = {
        {"no file", ""},
        {"a folder in the file's place", "quorvel_config.txt"},
    };
    for (const auto &c : cases)
    {
        EXPECT_THAT(Read(good), Not(Contains(kUnreadable))) << c.description;
        // The checks after the failed read rest on this grant, so the test stops here if it is
        // missing.
        ASSERT_EQ("d", Access("alice")) << c.description;
        ASSERT_THAT(Exec("downloadables"), ElementsAre("   0 models/a.mdl", "1 downloadable"));

        // From here on users and models part ways: alice keeps the letter from the last read,
        // while the new map's download and precache tables stay empty, although the model had been
        // in the last file that was read.
        game_.Remove(kConfig);
        if (!c.folderEntry.empty())
            game_.Write(std::string(kConfig) + "/" + c.folderEntry, good);
        EXPECT_THAT(StartMap(), Contains(kUnreadable)) << c.description;
        EXPECT_EQ("d", Access("alice")) << c.description;
        EXPECT_THAT(Exec("downloadables"), ElementsAre("0 downloadables")) << "nothing offered for this map";
        EXPECT_THAT(Exec("precached"), ElementsAre("0 precached models")) << c.description;
        // The next case writes a regular file under this name, which cannot be done while a folder
        // has it.
        if (!c.folderEntry.empty())
            game_.Remove(kConfig);
    }

    // A file that opens counts as read, however little it holds.
    for (const char *text : {"", "// nothing here yet\n", "\xEF\xBB\xBF"})
    {
        Read(good);
        EXPECT_THAT(Read(text), Not(Contains(kUnreadable))) << text;
        EXPECT_EQ("-", Access("alice")) << text;
        EXPECT_THAT(Exec("downloadables"), ElementsAre("0 downloadables")) << text;
    }
}

TEST_F(ConfigurationTest, ReplacePhysicsRewritesTheMapsFromTheNextMapOn)
{
    // A map's entities are taken over before the read at its start, so the switch acts one map
    // later. The four reads give: on, map unchanged; on, rewritten; off, still rewritten; left
    // out, unchanged, because the value stays off.
    Read(OptionsFile("\"ReplacePhysics\" \"1\""), "dm_props");
    EXPECT_THAT(Exec("ents prop_physics_multiplayer"), Contains("3 entities"))
        << "the map whose read switches it on is copied unchanged";

    Read(OptionsFile("\"ReplacePhysics\" \"1\""), "dm_props");
    EXPECT_THAT(Exec("ents prop_physics_multiplayer"), ElementsAre("0 entities"));
    std::vector<std::string> props = Exec("ents prop_physics");
    // Three props take the explosive drum's model and one had it already, which makes four. The
    // crate keeps its own model.
    EXPECT_EQ(4, LinesWith(props, "models/props_c17/oildrum001_explosive.mdl"))
        << "both drums and the cinder block; the explosive drum stays";
    EXPECT_EQ(1, LinesWith(props, "models/props_junk/wood_crate001a.mdl"));
    EXPECT_EQ(0, LinesWith(props, "CinderBlock01a.mdl"));

    // Switched off at this read: this map is still rewritten, whatever the letter case.
    Read(OptionsFile("\"ReplacePhysics\" \"0\""), "dm_props_case");
    props = Exec("ents prop_physics");
    EXPECT_EQ(0, LinesWith(props, "_MULTIPLAYER") + LinesWith(props, "_Multiplayer"));
    // LinesWith tells capitals apart, so the prop whose own model is written in capitals is
    // counted separately: 3 + 1 are the same four as above.
    EXPECT_EQ(3, LinesWith(props, "models/props_c17/oildrum001_explosive.mdl"));
    EXPECT_EQ(1, LinesWith(props, "models/props_c17/OILDRUM001_EXPLOSIVE.MDL"));

    Read(OptionsFile(""), "dm_props");
    EXPECT_THAT(Exec("ents prop_physics_multiplayer"), Contains("3 entities"));
}

// `meta load` during a map: the plug-in reads the configuration at once instead of refusing
// every listed player until the next map start.
class LateLoadTest : public GameDirServerTest
{
protected:
    sim::Options MakeOptions() override
    {
        sim::Options options = GameDirServerTest::MakeOptions();
        // The server comes up and runs its map without the plug-in, which the test then loads by
        // hand.
        options.loadPlugins = false;
        return options;
    }
};

TEST_F(LateLoadTest, APluginLoadedDuringAMapReadsTheConfigurationAtOnce)
{
    game_.Copy(sim::DefaultPluginPath(), sim::kPluginFile);
    game_.Write(kConfig, ConfigurationFile("\"models/a.mdl\" \"a\"\n", "\"STEAM_0:1:1234\" \"df\"\n",
                                           "\"MaxEntityCount\" \"100\"\n"));
    // Alice is in the game before the plug-in is loaded, so her entry has to apply although the
    // plug-in was not there when she connected.
    Exec("connect alice STEAM_0:1:1234");
    EXPECT_THAT(Exec("meta load addons/quorvel/bin/quorvel_mm"), Not(Contains(kUnreadable)));
    EXPECT_THAT(Exec("as alice grab_shoot"), Not(Contains("[console -> alice] " + kRefusal)));
    EXPECT_THAT(Exec("as alice grab_spawn 0"), Not(Contains("[console -> alice] " + kRefusal)));
    // The model has to be in both tables without a map change, so loading does what a map start
    // would have done.
    EXPECT_THAT(Exec("precached"), ElementsAre("   0 models/a.mdl", "1 precached model"));
    EXPECT_THAT(Exec("downloadables"), ElementsAre("   0 models/a.mdl", "1 downloadable"));
}

// The sample configuration the build lays out.
class ShippedConfigurationTest : public SimServerTest
{
};

TEST_F(ShippedConfigurationTest, ReadsCleanlyListsTheBuiltInMapsModelsAndGrantsNothing)
{
    // A start without faults mentions neither the file nor its reader, so a single line with
    // either name fails the test.
    for (const std::string &line : StartOutput())
    {
        EXPECT_THAT(line, Not(HasSubstr("quorvel_config.txt"))) << "read without a report";
        EXPECT_THAT(line, Not(HasSubstr("KeyValues")));
    }
    EXPECT_THAT(Exec("precached"), ElementsAre(HasSubstr("models/props_c17/oildrum001.mdl"),
                                               HasSubstr("models/props_c17/oildrum001_explosive.mdl"),
                                               HasSubstr("models/props_junk/wood_crate001a.mdl"),
                                               HasSubstr("models/props_junk/CinderBlock01a.mdl"),
                                               HasSubstr("models/props_interiors/Furniture_chair01a.mdl"),
                                               "5 precached models"));
    // The IDs of its commented examples, a bot and any other player.
    for (const char *id : {"STEAM_0:1:1234", "STEAM_0:0:5678", "STEAM_0:1:9012", "BOT", "STEAM_0:0:1"})
    {
        // The same player name is used for each ID, so the player has to leave before the next one
        // connects.
        Exec(std::string("connect player ") + id);
        // grab_help needs nothing but an entry, so a refusal means that the file has neither this
        // ID nor an asterisk entry in force.
        EXPECT_THAT(Exec("as player grab_help"), ElementsAre("[console -> player] " + kRefusal)) << id;
        Exec("disconnect player");
    }
}
} // namespace
