// The simulated server's own console lines for a person at it: help and status, with the real
// plug-in binary loaded.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/text.h"

#include "grab_server.h"
#include "sim_fixture.h"

using ::testing::ElementsAre;

namespace
{
class OperatorConsoleTest : public SimServerTest
{
};

// The usage column of `help`: every line but the heading, up to the two spaces before the
// description.
std::vector<std::string> HelpUsages(const std::vector<std::string> &help)
{
    std::vector<std::string> usages;
    for (size_t i = 1; i < help.size(); ++i)
    {
        const std::string row = help[i].substr(2);
        usages.push_back(row.substr(0, row.find("  ")));
    }
    return usages;
}

TEST_F(OperatorConsoleTest, HelpListsEveryLineFormWithADescription)
{
    const std::vector<std::string> help = Exec("help");
    ASSERT_GT(help.size(), 10u);
    EXPECT_EQ("Lines the server reads; any other line is typed at the server console:", help[0]);
    const std::vector<std::string> usages = HelpUsages(help);
    for (const char *form : {"map NAME", "connect NAME NETWORKID", "as NAME LINE", "pos NAME X Y Z [PITCH YAW]",
                             "run SECONDS", "status", "help", "quit", "// TEXT"})
        EXPECT_NE(usages.end(), std::find(usages.begin(), usages.end(), form)) << form;
    for (size_t i = 1; i < help.size(); ++i)
        EXPECT_GT(help[i].size(), usages[i - 1].size() + 8) << "no description: " << help[i];
}

// The README's table of the server's lines is the same list.
TEST_F(OperatorConsoleTest, TheReadmeTableHasEveryLineForm)
{
    std::ifstream readme(QUORVEL_README);
    ASSERT_TRUE(readme) << QUORVEL_README;
    std::stringstream text;
    text << readme.rdbuf();
    for (const std::string &usage : HelpUsages(Exec("help")))
    {
        std::string cell; // a bar inside a table cell is written \|
        for (char c : usage)
            cell += c == '|' ? std::string("\\|") : std::string(1, c);
        EXPECT_NE(std::string::npos, text.str().find("| `" + cell + "` |")) << usage;
    }
}

TEST_F(OperatorConsoleTest, StatusShowsTheMapAndEachPlayer)
{
    Exec("connect alice STEAM_0:1:1234");
    Exec("connect bot01 BOT");
    Exec("connect carol [U:1:2469]");
    Exec("team alice 2");
    Exec("disconnect bot01");
    EXPECT_THAT(Exec("status"), ElementsAre("map dm_quorvel", "2 of 8 players",
                                            "slot name             network ID           team  holds",
                                            "   1 alice            STEAM_0:1:1234          2  -",
                                            "   3 carol            [U:1:2469]              2  -"));
    Exec("disconnect alice");
    Exec("disconnect carol");
    EXPECT_THAT(Exec("status"), ElementsAre("map dm_quorvel", "0 of 8 players"));
}
class StatusHoldsTest : public GrabServerTest
{
protected:
    // The status row of client `slot`.
    std::string Row(int slot)
    {
        for (const std::string &line : Exec("status"))
            if (line.compare(0, 5, sim::Format("%4d ", slot)) == 0)
                return line;
        return "";
    }
};

TEST_F(StatusHoldsTest, StatusShowsWhatEachPlayerHolds)
{
    EXPECT_EQ("   1 alice            STEAM_0:1:1234          2  -", Row(1));
    Exec("pos alice -72 0 0 12 0");
    const std::vector<std::string> grabbed = Exec("as alice +grab");
    ASSERT_EQ(1u, grabbed.size());
    const std::string barrel = grabbed[0].substr(grabbed[0].rfind(' ') + 1);
    EXPECT_EQ("   1 alice            STEAM_0:1:1234          2  prop_physics " + barrel +
                  " models/props_c17/oildrum001.mdl",
              Row(1));
    Exec("as alice -grab");
    EXPECT_EQ("   1 alice            STEAM_0:1:1234          2  -", Row(1));

    // Her letter b lets her take bob, who stands before her.
    Exec("pos alice 0 0 0 0 0");
    Exec("pos bob 200 0 0");
    Exec("as alice +grab");
    EXPECT_EQ("   1 alice            STEAM_0:1:1234          2  player bob", Row(1));
    EXPECT_EQ("   2 bob              STEAM_0:0:42            3  -", Row(2));
    // What a player holds leaves with him.
    Exec("disconnect alice");
    Exec("connect alice STEAM_0:1:1234");
    EXPECT_EQ("   1 alice            STEAM_0:1:1234          2  -", Row(1));
}
} // namespace
