// The host's plug-in list as the 1.3 host reads it: comments, quoted paths, aliases, absolute
// and game-relative paths, and the platform suffix.
#include <gtest/gtest.h>

#include "common/binary_names.h"
#include "host/plugin_list.h"

namespace
{
#if defined(_WIN32)
const std::string kGame = "C:\\srv\\game";
const std::string kSep = "\\";
#else
const std::string kGame = "/srv/game";
const std::string kSep = "/";
#endif
const std::string kSuffix = sim::kBinarySuffix;

// The two fields of sim::ListedPlugin that these tests compare; alias is empty where the line
// gives none.
struct Entry
{
    std::string alias;
    std::string binary;
};

// kGame is the folder that relative paths are resolved against. Comments, blank lines and empty
// paths leave no entry, so an index here is not a line number.
std::vector<Entry> Read(const std::string &text)
{
    std::vector<Entry> entries;
    for (const sim::ListedPlugin &listed : sim::ParsePluginList(text, kGame))
        entries.push_back({listed.alias, listed.binary});
    return entries;
}

TEST(PluginList, LinesAsTheHostReadsThem)
{
    // Expected paths use the platform's separator although the list is written with slashes:
    // addons/x/plugin becomes /srv/game/addons/x/plugin plus kSuffix, or
    // C:\srv\game\addons\x\plugin plus kSuffix on Windows.
    const std::string inGame = kGame + kSep + "addons" + kSep + "x" + kSep;
    // The suffix is added unless the file name has a dot with something after it, so
    // plugin_i486.so stays while addons.d/plugin and plugin. both get one. Absolute paths get
    // neither game folder nor suffix, and both the slash and the drive form count as absolute on
    // either platform.
    const struct
    {
        const char *what;
        std::string text;
        std::vector<Entry> entries;
    } cases[] = {
        {"a path", "addons/x/plugin\n", {{"", inGame + "plugin" + kSuffix}}},
        {"an alias before it", "quorvel addons/x/plugin", {{"quorvel", inGame + "plugin" + kSuffix}}},
        {"blanks around it", "  \tquorvel \t addons/x/plugin  \r\n", {{"quorvel", inGame + "plugin" + kSuffix}}},
        {"comments and blank lines", "; one\n// two\n\n   \n  ; indented\n", {}},
        {"a quoted path, blanks and all", "\"addons/x/my plugin\" trailing words",
         {{"", inGame + "my plugin" + kSuffix}}},
        {"a quote never closed", "\"addons/x/open", {{"", inGame + "open" + kSuffix}}},
        {"an empty quoted path", "\"\"", {}},
        {"a suffix given", "addons/x/plugin_i486.so", {{"", inGame + "plugin_i486.so"}}},
        {"a dot in a folder only", "addons.d/plugin", {{"", kGame + kSep + "addons.d" + kSep + "plugin" + kSuffix}}},
        {"a dot at the very end", "addons/x/plugin.", {{"", inGame + "plugin." + kSuffix}}},
        {"an absolute path, as it is", "/opt/plugins/plugin", {{"", "/opt/plugins/plugin"}}},
        {"a drive path, as it is", "D:\\plugins\\plugin", {{"", "D:\\plugins\\plugin"}}},
        // The rest starts with a letter: the first word was an alias.
        {"a comment after the path", "addons/x/plugin // the grab plug-in", {{"", inGame + "plugin" + kSuffix}}},
        {"words after the path", "addons/x/plugin old copy", {{"addons/x/plugin", kGame + kSep + "old copy" + kSuffix}}},
        {"several lines in order", "a addons/x/one\nb addons/x/two\n",
         {{"a", inGame + "one" + kSuffix}, {"b", inGame + "two" + kSuffix}}},
    };
    for (const auto &c : cases)
    {
        const std::vector<Entry> read = Read(c.text);
        // A wrong count ends the test here, since the loop below uses one index for both lists.
        ASSERT_EQ(c.entries.size(), read.size()) << c.what;
        for (size_t i = 0; i < read.size(); ++i)
        {
            EXPECT_EQ(c.entries[i].alias, read[i].alias) << c.what;
            EXPECT_EQ(c.entries[i].binary, read[i].binary) << c.what;
        }
    }
}
} // namespace
