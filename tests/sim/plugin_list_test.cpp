// The host's plug-in list entries: the "file" key and the platform suffix.
#include <gtest/gtest.h>

#include "common/binary_names.h"
#include "common/paths.h"
#include "host/plugin_list.h"

namespace
{
TEST(PluginList, FileKey)
{
    struct Case
    {
        const char *text;
        const char *file;
    } cases[] = {
        {"\"Metamod Plugin\"\n{\n\t\"alias\"\t\"quorvel\"\n\t\"file\"\t\"addons/quorvel/bin/quorvel_mm\"\n}\n",
         "addons/quorvel/bin/quorvel_mm"},
        {"// a comment\n\"Metamod Plugin\" { \"FILE\" \"addons/x\" }", "addons/x"},
        {"\"Metamod Plugin\" { file addons/bare }", "addons/bare"},
        {"\"Metamod Plugin\" { \"alias\" \"x\" }", ""},
        {"\"file\" \"outside the block\"", ""},
        {"\"Metamod Plugin\" { \"file\" }", ""},
        {"\"Metamod Plugin\" { \"file\" \"unclosed", "unclosed"},
        {"\"Metamod Plugin\" { \"alias\" \"file\" \"addons/value\" \"x\" }", ""},
        {"\"Metamod Plugin\" { \"alias\" \"file\" \"file\" \"addons/key\" }", "addons/key"},
        {"\"Metamod Plugin\" { \"more\" { \"file\" \"addons/nested\" } \"file\" \"addons/outer\" }", "addons/outer"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.file, sim::PluginFileOf(c.text)) << c.text;
}

TEST(PluginList, SuffixAndGameDirectory)
{
    const std::string game = "/srv/game";
    EXPECT_EQ(sim::JoinPath(game, "addons/quorvel/bin/quorvel_mm") + sim::kBinarySuffix,
              sim::PluginBinaryPath(game, "addons/quorvel/bin/quorvel_mm"));
    EXPECT_EQ(sim::JoinPath(game, "addons/x_i486.so"), sim::PluginBinaryPath(game, "addons/x_i486.so"));
    EXPECT_EQ(sim::JoinPath(game, "addons/x.DLL"), sim::PluginBinaryPath(game, "addons/x.DLL"));
#if !defined(_WIN32)
    EXPECT_EQ("/opt/x_i486.so", sim::PluginBinaryPath(game, "/opt/x"));
#endif
}
} // namespace
