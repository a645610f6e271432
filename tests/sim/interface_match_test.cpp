// The host's interface search: the two meanings of the minimum version, and which names a
// withheld entry refuses.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/interface_match.h"

namespace
{
// A factory offering a fixed set of names; each answers with its own address in `offered`.
std::vector<std::string> g_offered;
// Names asked since the last Match, in asking order, so that a test can check where a search began
// and how many names it tried.
std::vector<std::string> g_asked;

// The name is logged before the lookup, so misses count too. A hit hands back the text inside
// g_offered itself, which stays good only until Match assigns that list again.
void *Offering(const char *name, int *returnCode)
{
    g_asked.push_back(name);
    for (const std::string &offered : g_offered)
        if (offered == name)
            return const_cast<char *>(offered.c_str());
    return nullptr;
}

// Reads the found pointer back as the name it was offered under. It points into g_offered, so use
// it before the next Match.
const char *Match(const std::vector<std::string> &offered, const char *iface, int min)
{
    g_offered = offered;
    g_asked.clear();
    return static_cast<const char *>(sim::MatchInterface(&Offering, iface, min));
}

TEST(InterfaceMatch, MinimumVersionMeanings)
{
    // A minimum of -1 starts at the version in the name, while 0 starts at 001: with 004 and 006
    // on offer and 006 asked for, -1 gives 006 and 0 gives 004. A minimum of 6 passes over 005 and
    // takes 007. Letter case counts.
    struct Case
    {
        std::vector<std::string> offered;
        const char *iface;
        int min;
        const char *expected; // null: none
    } cases[] = {
        {{"ServerGameDLL006"}, "ServerGameDLL006", -1, "ServerGameDLL006"},
        {{"ServerGameDLL006"}, "ServerGameDLL006", 0, "ServerGameDLL006"},
        {{"ServerGameDLL005"}, "ServerGameDLL006", -1, nullptr},
        {{"ServerGameDLL005"}, "ServerGameDLL006", 0, "ServerGameDLL005"},
        {{"ServerGameDLL004", "ServerGameDLL006"}, "ServerGameDLL006", 0, "ServerGameDLL004"},
        {{"ServerGameDLL004", "ServerGameDLL006"}, "ServerGameDLL006", -1, "ServerGameDLL006"},
        {{"ServerGameDLL008"}, "ServerGameDLL006", -1, "ServerGameDLL008"},
        {{"ServerGameDLL999"}, "ServerGameDLL006", -1, "ServerGameDLL999"},
        {{"ServerGameDLL005", "ServerGameDLL007"}, "ServerGameDLL006", 6, "ServerGameDLL007"},
        {{"ServerGameDll006"}, "ServerGameDLL006", -1, nullptr},
        {{"ISourceHook"}, "ISourceHook", -1, "ISourceHook"},
        {{}, "ServerGameDLL006", 0, nullptr},
    };
    for (const Case &c : cases)
    {
        const char *found = Match(c.offered, c.iface, c.min);
        const std::string label = std::string(c.iface) + " min " + std::to_string(c.min);
        if (c.expected)
            EXPECT_STREQ(c.expected, found) << label;
        else
            EXPECT_EQ(nullptr, found) << label << " found " << found;
    }
}

TEST(InterfaceMatch, SearchesInOrderUpTo999)
{
    EXPECT_EQ(nullptr, Match({}, "VEngineServer021", -1));
    // From 021 to 999, both ends included, is 979 names. ASSERT rather than EXPECT, because
    // front() and [1] need a filled list.
    ASSERT_EQ(999u - 21u + 1u, g_asked.size());
    EXPECT_EQ("VEngineServer021", g_asked.front());
    EXPECT_EQ("VEngineServer022", g_asked[1]);
    EXPECT_EQ("VEngineServer999", g_asked.back());

    EXPECT_EQ(nullptr, Match({}, "VEngineServer021", 0));
    EXPECT_EQ("VEngineServer001", g_asked.front());
    EXPECT_EQ(999u, g_asked.size());
}

TEST(InterfaceMatch, NothingToAskFor)
{
    EXPECT_EQ(nullptr, sim::MatchInterface(nullptr, "ServerGameDLL006", -1));
    // Offering would build a std::string from the null name, which is undefined, so the search has
    // to give up before it asks the factory.
    EXPECT_EQ(nullptr, Match({"x"}, nullptr, -1));
    EXPECT_EQ(nullptr, Match({""}, "", -1));
}

TEST(InterfaceMatch, Withholding)
{
    // An entry with digits refuses that exact name only. One without digits refuses the bare name
    // and the name with digits behind it, so ServerGameDLL covers 001 and 006 but not
    // ServerGameDLLX006.
    const std::vector<std::string> withheld = {"ServerGameEnts001", "ServerGameDLL"};
    struct Case
    {
        const char *name;
        bool refused;
    } cases[] = {
        {"ServerGameEnts001", true},  {"ServerGameEnts002", false}, {"ServerGameEnts", false},
        {"ServerGameDLL006", true},   {"ServerGameDLL001", true},   {"ServerGameDLL", true},
        {"ServerGameDLLX006", false}, {"ServerGameClients003", false}, {nullptr, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.refused, sim::IsWithheld(withheld, c.name)) << (c.name ? c.name : "(null)");
}
} // namespace
