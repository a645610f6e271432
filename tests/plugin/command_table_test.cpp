// The command table against what is written about it elsewhere: the README's command table
// and grab_help's usage text.
#include "config/access_letters.h"
#include "core/command_table.h"
#include "core/quorvel_plugin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace
{
// The README's "Console commands" table: each command named in a row's first column (the
// first word inside each pair of backquotes) with the access its second column gives.
std::map<std::string, int> ReadmeCommands()
{
    // A file that cannot be opened gives no lines and so an empty map, which the caller turns into
    // a failure before it compares anything.
    std::ifstream file(QUORVEL_README);
    std::map<std::string, int> commands;
    std::string line;
    bool inSection = false;
    // Matches the first two cells of a table row. The heading and divider rows match as well; the
    // backquote test below drops them.
    const std::regex row(R"(^\|([^|]*)\|([^|]*)\|)");
    // Takes the word after a backquote and then runs on to the closing one, so the next match
    // starts at the next pair: `abc <n>` gives abc.
    const std::regex name("`([^` ]+)[^`]*`");
    while (std::getline(file, line))
    {
        // The next "## " heading ends the section. A "### " heading does not, since its third
        // character is no space.
        if (line.rfind("## ", 0) == 0)
            inSection = line == "## Console commands";
        std::smatch cells;
        if (!inSection || !std::regex_search(line, cells, row) || cells[1].str().find('`') == std::string::npos)
            continue;
        std::string letters = cells[2].str();
        // " or " is taken out before the parse, so a cell such as " c or d " reaches it as " cd ".
        int access = ANY_ENTRY;
        if (letters.find("server console") != std::string::npos)
            access = SERVER_CONSOLE;
        else if (letters.find("any entry") == std::string::npos)
            access = ParseAccessLetters(std::regex_replace(letters, std::regex(" or "), "").c_str());
        const std::string names = cells[1].str();
        for (std::sregex_iterator it(names.begin(), names.end(), name), end; it != end; ++it)
            EXPECT_TRUE(commands.emplace((*it)[1].str(), access).second) << "named twice: " << (*it)[1];
    }
    return commands;
}

TEST(CommandTableTest, ReadmeListsEveryCommandWithItsAccess)
{
    std::map<std::string, int> readme = ReadmeCommands();
    ASSERT_FALSE(readme.empty()) << "no command table read from " << QUORVEL_README;
    for (int i = 0; i < kCommandCount; ++i)
    {
        const CommandRow &row = kCommands[i];
        // Each row found is erased, so what is left in the map afterwards is what the README names
        // beyond the table.
        auto found = readme.find(row.name);
        if (found == readme.end())
        {
            ADD_FAILURE() << row.name << " is missing from the README";
            continue;
        }
        EXPECT_EQ(row.access, found->second) << row.name;
        readme.erase(found);
    }
    for (const auto &extra : readme)
        ADD_FAILURE() << "the README lists " << extra.first << ", which is no command";
}

TEST(CommandTableTest, UsageTextListsTheHelpLinesThenCreditsTheMaker)
{
    const std::string lines = "Usage:\n"
                              "+grab / -grab - Used when bound to a single key to grab when held down.\n"
                              "grab_toggle - Toggles grabbing.\n"
                              "grab_forward / grab_reverse - Moves grab target forward / reverse.\n"
                              "grab_shoot - Accelerates the grabbed object like a projectile.\n"
                              "grab_freeze - Freezes an object (disables all movement).\n"
                              "grab_unfreeze - UnFreezes an object (enables movement).\n";
    const std::string usage = CommandUsage();
    // This has to stop the test on a mismatch: cutting off the help lines below throws when the
    // usage text is shorter than they are.
    ASSERT_EQ(lines, usage.substr(0, lines.size()));
    const std::string credit = usage.substr(lines.size());
    EXPECT_EQ(std::string::npos, credit.find('\n')) << "one last line, without a line break";
    EXPECT_NE(std::string::npos, credit.find(g_QuorvelPlugin.GetAuthor())) << credit;
}
} // namespace
