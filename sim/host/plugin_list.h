// The host's list of plug-ins to load at start: every <gamedir>/addons/metamod/*.vdf, in
// name order, whose "file" names a binary relative to the game directory and without its
// platform suffix, which the host appends.
#pragma once

#include <string>
#include <vector>

namespace sim
{
struct ListedPlugin
{
    std::string listFile; // the .vdf it came from
    std::string binary;   // full path with the suffix; empty when the list names none
    std::string fault;    // when `binary` is empty: why, naming the list file
};

std::vector<ListedPlugin> ReadPluginLists(const std::string &gameDir);

// The "file" value of a .vdf text, or empty. The text is a "key" { "key" "value" ... } block
// with // comments, as the host's own lists are written.
std::string PluginFileOf(const std::string &vdfText);

// `path` resolved against the game directory, with kBinarySuffix appended unless it
// already ends in ".so" or ".dll".
std::string PluginBinaryPath(const std::string &gameDir, const std::string &path);
} // namespace sim
