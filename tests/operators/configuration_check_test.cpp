// The configuration checker: what it reports on a file, with the line, and its exit status.
// It reads with the plug-in's own reader and rules; its reports are checked against what the
// plug-in does in the configuration tests.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/paths.h"
#include "program/configuration_check.h"
#include "support/configuration_text.h"
#include "support/special_file.h"
#include "support/test_game_dir.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
// The outcome of one run of the checker: 0 for no faults, 1 for faults, with the whole text it
// wrote.
struct Checked
{
    int status;
    std::string report;
};

// Each Check writes its text over the same cfg.txt and runs the checker on it. A test can
// therefore try many files in turn while Path and At keep giving the prefix that the reports
// carry.
class ConfigurationCheckTest : public ::testing::Test
{
protected:
    Checked Check(const std::string &text)
    {
        game_.Write("cfg.txt", text);
        std::ostringstream report;
        // The second argument is the name the game describes itself by. Only a model block under
        // that name counts, which is why a block for "HL2MP" is reported below.
        const int status = sim::CheckConfiguration(Path(), "Deathmatch", report);
        return {status, report.str()};
    }

    std::string Path() const { return sim::JoinPath(game_.Path(), "cfg.txt"); }
    // "PATH, line N: TEXT"
    std::string At(int line, const std::string &text) const
    {
        return Path() + ", line " + std::to_string(line) + ": " + text;
    }

    TestGameDir game_{"config_check", false};
};

std::string Users(const std::vector<std::string> &entries)
{
    std::string lines;
    for (const std::string &entry : entries)
        lines += entry + "\n";
    return UsersFile(lines); // entries from line 7 on
}

// Compares the whole report, so the order of the table, its wording and the closing count of
// faults are all fixed here. The word "builders" in the second key is no ID and does no harm: the
// entry serves the two IDs after it.
TEST_F(ConfigurationCheckTest, ACleanFileShowsTheTableAndExitsWith0)
{
    const Checked checked = Check(
        "\"Quorvel\" {\n"
        "\"Deathmatch\" { \"models\" { \"models/props_c17/oildrum001.mdl\" \"drum\" } }\n"
        "\"Configuration\" {\n"
        "\"Users\" {\n"
        "\"STEAM_0:1:1234\" \"a\"\n"
        "\"builders STEAM_0:0:5678 [U:1:9]\" \"cd\"\n"
        "}\n"
        "\"Options\" { \"SameTeamAccessOnly\" \"1\"\n\"MaxEntityCount\" \"100\"\n"
        "\"MaxSpawnsPerPlayer\" \"5\"\n\"RemoveSpawnsOnLeave\" \"1\" }\n"
        "} }\n");
    EXPECT_EQ(0, checked.status) << checked.report;
    EXPECT_EQ("1 model for \"Deathmatch\", 2 user entries:\n"
              "  line 5 \"STEAM_0:1:1234\" letters a, grabs anything, owners aside: every command\n"
              "    serves STEAM_0:1:1234\n"
              "  line 6 \"builders STEAM_0:0:5678 [U:1:9]\" letters cd, grabs props and other entities: +grab -grab "
              "grab_toggle grab_forward grab_reverse grab_shoot grab_help +physcannon -physcannon\n"
              "    serves STEAM_0:0:5678, [U:1:9]\n"
              "options:\n"
              "  line 8 SameTeamAccessOnly 1: on\n"
              "  ReplacePhysics not set: keeps the value it has (off when the plug-in has just loaded)\n"
              "  line 9 MaxEntityCount 100: spawning may add 100 entities to those the map has\n"
              "  line 10 MaxSpawnsPerPlayer 5: a player may have 5 props of his own spawning in the map at once\n"
              "  line 11 RemoveSpawnsOnLeave 1: on\n"
              "0 faults\n",
              checked.report);
}

// One file and one report it must cause. A file that causes several reports appears in several
// rows, one for each.
struct ReportCase
{
    const char *description;
    std::string file;
    std::string report; // one line the report holds, after "PATH, line N: "
    // The line named in the prefix. For a later top-level block it is 1, and the block's own line,
    // 10, stands in the text.
    int line;
    // 0 where the file gives rise to notes only, 1 where it holds a fault. Reports that begin with
    // "note:" do not count as faults.
    int status;
};

// Covers what the plug-in would ignore, cut or read differently from what was written. Each report
// names the effect, not just the mistake, so a change in the plug-in's limits or rules has to be
// matched in these texts.
TEST_F(ConfigurationCheckTest, ReportsWhatThePluginWillMakeOfTheFile)
{
    std::vector<std::string> many;
    for (int i = 0; i < 33; ++i)
        many.push_back("\"STEAM_0:0:" + std::to_string(100 + i) + "\" \"c\"");
    std::string models;
    for (int i = 0; i < 193; ++i)
        models += "\"m" + std::to_string(i) + ".mdl\" \"m\"\n";
    // Both are longer than what is kept: 130 characters against 127 for a path, and 70 against 63
    // for a name.
    const std::string longPath(130, 'p'), longName(70, 'n');
    const std::string second = UsersFile("") + "\"Later\" { \"Configuration\" {\n"
                                               "\"Users\" { \"STEAM_0:1:1\" \"a\" \"STEAM_0:1:2\" \"a\" }\n"
                                               "\"Options\" { \"MaxEntityCount\" \"5\" } } }\n";
    // Keys keep 31 characters. "STEAM_0:0:1234567 " takes 18 of them, leaving 13 for the next ID:
    // STEAM_0:1:87654321 would shrink to STEAM_0:1:876, another player's ID, so the shortened
    // piece is dropped rather than served. In the shorter example the cut leaves only "STEAM_0",
    // which is no whole ID and stays in the key. Accounts are compared by number: STEAM_0:1:1234
    // is 2 * 1234 + 1 = 2469, the same as [U:1:2469]. The UTF-16 text is given its length, 8,
    // because its zero bytes would otherwise end the string early.
    const ReportCase cases[] = {
        {"a reader fault", Users({"\"STEAM_0:1:1234\" }"}),
         "'}' where the value of \"STEAM_0:1:1234\" is expected; the block \"Users\" (line 5) ends here: its keys "
         "from line 7 on are not read",
         7, 1},
        {"a key that is no ID", Users({"\"admin\" \"a\""}),
         "\"admin\" can match no network ID: it holds no whole account ID (STEAM_0:1:1234, STEAM_1:1:1234 or "
         "[U:1:2469]) and no asterisk",
         7, 1},
        {"a key with a leading piece of an ID only", Users({"\"STEAM_0:1:\" \"a\""}),
         "\"STEAM_0:1:\" can match no network ID", 7, 1},
        {"bots match nothing", Users({"\"BOT\" \"a\""}), "\"BOT\" can match no network ID", 7, 1},
        {"the asterisk entry", Users({"\"*\" \"c\""}),
         "note: \"*\" holds an asterisk: it serves every player without an entry of his own, anyone who joins, "
         "with the letters c",
         7, 0},
        {"a second asterisk entry", Users({"\"*\" \"c\"", "\"guests*\" \"f\""}),
         "note: \"guests*\" never applies: the asterisk entry on line 7 serves everyone first", 8, 0},
        {"a second asterisk entry that names an ID", Users({"\"*\" \"c\"", "\"STEAM_0:1:1234 *\" \"ac\""}),
         "note: \"STEAM_0:1:1234 *\" applies to STEAM_0:1:1234, the IDs it names, with the letters ac (its asterisk "
         "adds nobody: the asterisk entry on line 7 serves everyone else first, with the letters c); the letters it "
         "adds: a",
         8, 0},
        {"letters no command tests", Users({"\"STEAM_0:1:1234\" \"cxyz\""}), "note: letters no command tests: xyz",
         7, 0},
        {"characters other than letters", Users({"\"STEAM_0:1:1234\" \"a, 1\""}),
         "the letters \"a, 1\" hold characters other than letters, which grant nothing", 7, 1},
        {"the same account in two entries", Users({"\"STEAM_0:1:1234\" \"c\"", "\"d: [U:1:2469]\" \"d\""}),
         "[U:1:2469]: the entry on line 7 serves this account first, so the letters of this one never reach it", 8,
         1},
        {"the 33rd user", Users(many), "users after the 32th are ignored, from \"STEAM_0:0:132\" on", 39, 1},
        {"a key cut to 31 characters", Users({"\"STEAM_0:0:1 STEAM_0:0:2 STEAM_0:0:3\" \"b\""}),
         "the key is cut to its first 31 characters: \"STEAM_0:0:1 STEAM_0:0:2 STEAM_0\"", 7, 1},
        {"an ID after the cut", Users({"\"STEAM_0:0:1 STEAM_0:0:2 STEAM_0:0:3\" \"b\""}),
         "STEAM_0:0:3 is lost to the cut: this entry does not serve it", 7, 1},
        {"an ID the cut shortens", Users({"\"STEAM_0:0:1234567 STEAM_0:1:87654321\" \"b\""}),
         "the key is cut to its first 31 characters, and the ID the cut shortened is dropped: "
         "\"STEAM_0:0:1234567 \"",
         7, 1},
        {"an ID the cut shortens, named", Users({"\"STEAM_0:0:1234567 STEAM_0:1:87654321\" \"b\""}),
         "STEAM_0:1:87654321 is lost to the cut: this entry does not serve it", 7, 1},
        {"32 characters: the last digit cut", Users({"\"STEAM_0:0:1234567 STEAM_0:1:8765\" \"b\""}),
         "STEAM_0:1:8765 is lost to the cut: this entry does not serve it", 7, 1},
        {"an asterisk after the cut", Users({"\"STEAM_0:0:1234567 STEAM_0:1:876 *\" \"b\""}),
         "the asterisk is lost to the cut: this entry does not serve everyone else", 7, 1},
        {"the 193rd model", ModelsFile(models), "models after the 192th are ignored, from \"m192.mdl\" on", 199, 1},
        {"a model path cut", ModelsFile("\"" + longPath + "\" \"x\"\n"),
         "the model path is cut to its first 127 characters: \"" + longPath.substr(0, 127) + "\"", 7, 1},
        {"a model name cut", ModelsFile("\"m.mdl\" \"" + longName + "\"\n"),
         "the model's name is cut to its first 63 characters: \"" + longName.substr(0, 63) + "\"", 7, 1},
        {"a model block for another game", ModelsFile("\"m.mdl\" \"m\"\n", "HL2MP"),
         "the models under \"HL2MP\" are not read: this game describes itself as \"Deathmatch\", and only the "
         "block of that name counts",
         3, 1},
        {"no MaxEntityCount", OptionsFile("\"SameTeamAccessOnly\" \"1\"\n"),
         "note: no \"MaxEntityCount\": every spawn is refused", 5, 0},
        {"no Users block", OptionsFile("\"MaxEntityCount\" \"1\"\n"),
         "note: no \"Users\" block under \"Configuration\": every player is refused", 3, 0},
        {"an option that is no whole number", OptionsFile("\"SameTeamAccessOnly\" \"1.5\"\n"),
         "\"SameTeamAccessOnly\" \"1.500000\" is not a whole number: the plug-in reads it as on", 7, 1},
        {"an option that is a word", OptionsFile("\"MaxEntityCount\" \"many\"\n"),
         "\"MaxEntityCount\" \"many\" is not a whole number: the plug-in reads it as 0", 7, 1},
        {"a negative switch", OptionsFile("\"ReplacePhysics\" \"-1\"\n"),
         "\"ReplacePhysics\" \"-1\" is negative: the plug-in reads it as off", 7, 1},
        {"a negative entity count", OptionsFile("\"MaxEntityCount\" \"-5\"\n"),
         "\"MaxEntityCount\" \"-5\" is negative: it lowers the limit below the map's own entities, and every spawn "
         "is refused",
         7, 1},
        {"a negative limit for one player", OptionsFile("\"MaxSpawnsPerPlayer\" \"-2\"\n"),
         "\"MaxSpawnsPerPlayer\" \"-2\" is negative: the plug-in reads it as no limit", 7, 1},
        {"a limit for one player that is no whole number", OptionsFile("\"MaxSpawnsPerPlayer\" \"2.5\"\n"),
         "\"MaxSpawnsPerPlayer\" \"2.500000\" is not a whole number: the plug-in reads it as 2", 7, 1},
        {"an option beyond 32 bits", OptionsFile("\"MaxEntityCount\" \"4294967296\"\n"),
         "\"MaxEntityCount\" \"4294967296\" is beyond 32 bits: the plug-in reads it as 2147483647", 7, 1},
        {"an unknown option", OptionsFile("\"MaxEntities\" \"5\"\n"),
         "unknown option \"MaxEntities\", which is ignored: the options are SameTeamAccessOnly, ReplacePhysics, "
         "MaxEntityCount, MaxSpawnsPerPlayer and RemoveSpawnsOnLeave",
         7, 1},
        {"an option set twice", OptionsFile("\"MaxEntityCount\" \"5\"\n\"maxentitycount\" \"50\"\n"),
         "\"maxentitycount\" is set again, which is ignored: the one on line 7 counts", 8, 1},
        {"users in a later top-level block", second,
         "the 2 users under the later top-level block \"Later\" (line 10 of its file) are ignored: only the file's "
         "first block, \"Quorvel\", is read",
         1, 1},
        {"options in a later top-level block", second,
         "the options under the later top-level block \"Later\" (line 10 of its file) are ignored: only the file's "
         "first block, \"Quorvel\", is read",
         1, 1},
        {"a file saved as UTF-16", std::string("\xFF\xFE\"\0Q\0\"\0", 8),
         "the file is saved as UTF-16, which is not read: save it as UTF-8", 1, 1},
    };
    for (const ReportCase &c : cases)
    {
        const Checked checked = Check(c.file);
        // Looks for the report anywhere in the output, since the table and other reports may stand
        // around it. The prefix from At ties it to its line.
        EXPECT_THAT(checked.report, HasSubstr(At(c.line, c.report))) << c.description;
        // The status is compared exactly, so a note that began to count as a fault would fail here
        // even with its text unchanged.
        EXPECT_EQ(c.status, checked.status) << c.description << "\n" << checked.report;
    }
}

// At 31 characters nothing is cut, and every ID serves.
TEST_F(ConfigurationCheckTest, AKeyOf31CharactersIsKeptWhole)
{
    // The first ID and the space take 18 characters and the second ID 13, which makes exactly 31.
    // One more digit, as in the 32-character case above, would lose the second ID.
    const Checked checked = Check(Users({"\"STEAM_0:0:1234567 STEAM_0:1:876\" \"b\""}));
    EXPECT_EQ(0, checked.status) << checked.report;
    EXPECT_THAT(checked.report, Not(HasSubstr("cut")));
    EXPECT_THAT(checked.report, HasSubstr("    serves STEAM_0:0:1234567, STEAM_0:1:876\n"));
}

// The table holds what the plug-in keeps: the first 32 users, keys as cut, whom each serves.
TEST_F(ConfigurationCheckTest, TheTableIsWhatThePluginKeeps)
{
    const Checked checked =
        Check(Users({"\"STEAM_0:0:1 STEAM_0:0:2 STEAM_0:0:3\" \"B\"", "\"[U:1:2469]\" \"\"", "\"*\" \"\"",
                     "\"STEAM_1:1:1234 STEAM_0:0:4\" \"c\""}));
    // The capital B is shown as b, and the third ID is missing from those served because the cut
    // took it.
    EXPECT_THAT(checked.report, HasSubstr("  line 7 \"STEAM_0:0:1 STEAM_0:0:2 STEAM_0\" letters b, grabs players: "
                                          "+grab -grab grab_toggle grab_forward grab_reverse grab_help\n"
                                          "    serves STEAM_0:0:1, STEAM_0:0:2\n"));
    // Empty letters do not remove the entry: the player is still known and keeps the plain grab
    // commands, but can grab nothing with them.
    EXPECT_THAT(checked.report, HasSubstr("  line 8 \"[U:1:2469]\" letters none, grabs nothing: +grab -grab "
                                          "grab_toggle grab_forward grab_reverse grab_help\n"
                                          "    serves [U:1:2469]\n"));
    EXPECT_THAT(checked.report, HasSubstr("  line 9 \"*\" letters none, grabs nothing: +grab -grab "
                                          "grab_toggle grab_forward grab_reverse grab_help\n"
                                          "    serves everyone without an entry of his own\n"));
    EXPECT_THAT(checked.report, HasSubstr("    serves STEAM_0:0:4\n")) << "its first ID's account is line 8's";
    EXPECT_THAT(checked.report, Not(HasSubstr("line 8: ")));
}

// The reader shows 20 faults of a file and counts the rest; the checker counts them all.
TEST_F(ConfigurationCheckTest, FaultsBeyondTheTwentiethAreCountedNotShown)
{
    const Checked checked = Check(UsersFile("") + std::string(25, '}'));
    EXPECT_EQ(1, checked.status);
    EXPECT_THAT(checked.report, HasSubstr(At(10, "'}' where the name of a block is expected")));
    EXPECT_THAT(checked.report, HasSubstr(Path() + ": 5 more faults found, not shown\n"));
    EXPECT_THAT(checked.report, HasSubstr("\n25 faults\n"));
}

// 1 means faults; a file it cannot read is another matter. A FIFO or a device is not opened,
// lest the check wait for ever.
TEST_F(ConfigurationCheckTest, AFileThatCannotBeReadExitsWith2)
{
    const char kNotRegular[] = "is not a regular file (a FIFO, a device or a folder); not read";
    // Skips the whole test, the case with no file included, where the special files cannot be
    // made.
    if (!SpecialFile::Supported())
        GTEST_SKIP() << "Windows makes no FIFO or link to a device in a folder; Wine, on its Unix side, does";
    const struct
    {
        const char *description;
        // A plain int, so that -1 can stand beside the kinds; it is cast back only when it is not
        // negative.
        int kind; // a SpecialFile kind, or -1 for no file at all
        const char *report;
    } cases[] = {
        {"no file", -1, "cannot read"},
        {"a FIFO", SpecialFile::FIFO, kNotRegular},
        {"a link to a device", SpecialFile::DEVICE_LINK, kNotRegular},
    };
    for (const auto &c : cases)
    {
        const std::string path = sim::JoinPath(game_.Path(), "unreadable.txt");
        // Declared outside the if so that the special file's object lives until the check below is
        // done.
        std::unique_ptr<SpecialFile> file;
        if (c.kind >= 0)
        {
            file.reset(new SpecialFile(static_cast<SpecialFile::Kind>(c.kind), path));
            // An empty text means the file was made. Going on without it would test a missing file
            // under another case's name.
            ASSERT_EQ("", file->Fault()) << c.description;
        }
        std::ostringstream report;
        // A checker that opened the FIFO would hang here rather than fail, as opening one to read
        // normally waits for a writer.
        EXPECT_EQ(2, sim::CheckConfiguration(path, "Deathmatch", report)) << c.description << "\n" << report.str();
        EXPECT_THAT(report.str(), HasSubstr(c.report)) << c.description;
        // Each case must say "cannot read", whatever further reason it gives, so the special files
        // need both texts.
        EXPECT_THAT(report.str(), HasSubstr("cannot read")) << c.description;
    }
}
} // namespace
