// The host's list of plug-ins to load, as the 1.3 host reads addons/metamod/metaplugins.ini
// (or the file +mm_pluginsfile names): one plug-in a line. Blank lines and lines starting with
// ';' or "//" are skipped. A line starting with '"' names the path up to the next '"'.
// Otherwise the line is cut at its first blank: when what follows the blanks starts with a
// letter, the first word is an alias and that rest the path, else the first word is the path.
// Nothing after the path is taken for a comment. A path starting with '/' or "X:\" stands as
// it is; any other is relative to the game folder, and gets the binaries' suffix when its last
// component has no dot.
#pragma once

#include <string>
#include <vector>

namespace sim
{
struct ListedPlugin
{
    std::string alias;  // empty when the line gives none
    std::string path;   // as the line gives it
    std::string binary; // the file the host loads
};

std::vector<ListedPlugin> ParsePluginList(const std::string &text, const std::string &gameDir);

// `path` as a listed or `meta load` path names a binary: relative to the game folder, with
// kBinarySuffix when its last component has no dot; an absolute one as it is.
std::string PluginBinaryPath(const std::string &gameDir, const std::string &path);
} // namespace sim
