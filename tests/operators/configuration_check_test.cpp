// The configuration checker: what it reports on a file, with the line, and its exit status.
// It reads with the plug-in's own reader and rules; its reports are checked against what the
// plug-in does in the configuration tests.
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/paths.h"
#include "program/configuration_check.h"
#include "support/configuration_text.h"
#include "support/test_game_dir.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
struct Checked
{
    int status;
    std::string report;
};

class ConfigurationCheckTest : public ::testing::Test
{
protected:
    Checked Check(const std::string &text)
    {
        game_.Write("cfg.txt", text);
        std::ostringstream report;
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

TEST_F(ConfigurationCheckTest, ACleanFileShowsTheTableAndExitsWith0)
{
    const Checked checked = Check(
        "\"Quorvel\" {\n"
        "\"Deathmatch\" { \"models\" { \"models/props_c17/oildrum001.mdl\" \"drum\" } }\n"
        "\"Configuration\" {\n"
        "\"Users\" {\n"
        "\"STEAM_0:1:1234\" \"a\"\n"
        "\"STEAM_0:0:5678, [U:1:9]\" \"cd\"\n"
        "}\n"
        "\"Options\" { \"MaxEntityCount\" \"100\" }\n"
        "} }\n");
    EXPECT_EQ(0, checked.status) << checked.report;
    EXPECT_EQ("1 model for \"Deathmatch\", 2 user entries:\n"
              "  line 5 \"STEAM_0:1:1234\" letters a, grabs anything, owners aside: every command\n"
              "  line 6 \"STEAM_0:0:5678, [U:1:9]\" letters cd, grabs props and other entities: +grab -grab "
              "grab_toggle grab_forward grab_reverse grab_shoot grab_help +physcannon -physcannon\n"
              "0 faults\n",
              checked.report);
}

struct ReportCase
{
    const char *description;
    std::string file;
    std::string report; // one line the report holds, after "PATH, line N: "
    int line;
    int status;
};

TEST_F(ConfigurationCheckTest, ReportsWhatThePluginWillMakeOfTheFile)
{
    std::vector<std::string> many;
    for (int i = 0; i < 33; ++i)
        many.push_back("\"STEAM_0:0:" + std::to_string(100 + i) + "\" \"c\"");
    std::string models;
    for (int i = 0; i < 193; ++i)
        models += "\"m" + std::to_string(i) + ".mdl\" \"m\"\n";
    const std::string longPath(130, 'p'), longName(70, 'n');
    const ReportCase cases[] = {
        {"a reader fault", Users({"\"STEAM_0:1:1234\" }"}),
         "'}' where the value of \"STEAM_0:1:1234\" is expected; the block ends here", 7, 1},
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
        {"letters no command tests", Users({"\"STEAM_0:1:1234\" \"c1xyz\""}), "note: letters no command tests: xyz",
         7, 0},
        {"the 33rd user", Users(many), "users after the 32th are ignored, from \"STEAM_0:0:132\" on", 39, 1},
        {"a key cut to 31 characters", Users({"\"STEAM_0:0:1 STEAM_0:0:2 STEAM_0:0:3\" \"b\""}),
         "the key is cut to its first 31 characters: \"STEAM_0:0:1 STEAM_0:0:2 STEAM_0\"", 7, 1},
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
    };
    for (const ReportCase &c : cases)
    {
        const Checked checked = Check(c.file);
        EXPECT_THAT(checked.report, HasSubstr(At(c.line, c.report))) << c.description;
        EXPECT_EQ(c.status, checked.status) << c.description << "\n" << checked.report;
    }
}

// The table holds what the plug-in keeps: the first 32 users, keys as cut.
TEST_F(ConfigurationCheckTest, TheTableIsWhatThePluginKeeps)
{
    const Checked checked = Check(Users({"\"STEAM_0:0:1 STEAM_0:0:2 STEAM_0:0:3\" \"B\"", "\"[U:1:2469]\" \"\""}));
    EXPECT_THAT(checked.report, HasSubstr("  line 7 \"STEAM_0:0:1 STEAM_0:0:2 STEAM_0\" letters b, grabs players: "
                                          "+grab -grab grab_toggle grab_forward grab_reverse grab_help\n"));
    EXPECT_THAT(checked.report, HasSubstr("  line 8 \"[U:1:2469]\" letters none, grabs nothing: +grab -grab "
                                          "grab_toggle grab_forward grab_reverse grab_help\n"));
    EXPECT_THAT(checked.report, Not(HasSubstr("line 8: ")));
}

TEST_F(ConfigurationCheckTest, AFileThatCannotBeReadExitsWith1)
{
    std::ostringstream report;
    EXPECT_EQ(1, sim::CheckConfiguration(sim::JoinPath(game_.Path(), "missing.txt"), "Deathmatch", report));
    EXPECT_THAT(report.str(), HasSubstr("cannot read"));
}
} // namespace
