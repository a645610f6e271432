#include "host/plugin_list.h"

#include <string.h>

#include "common/binary_names.h"
#include "common/paths.h"
#include "common/text.h"

namespace sim
{
namespace
{
const size_t kMaxListBytes = 64 * 1024;

bool EndsWithNoCase(const std::string &text, const char *tail)
{
    const std::string end(tail);
    return text.size() >= end.size() && EqualsNoCase(text.c_str() + text.size() - end.size(), tail);
}

// The next token of a key-value text: a quoted or bare word, or a brace. False at the end.
bool NextToken(const std::string &text, size_t &at, std::string &token)
{
    while (at < text.size())
    {
        const char c = text[at];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            ++at;
        else if (text.compare(at, 2, "//") == 0)
            at = text.find('\n', at) == std::string::npos ? text.size() : text.find('\n', at);
        else
            break;
    }
    if (at >= text.size())
        return false;
    token.clear();
    if (text[at] == '{' || text[at] == '}')
    {
        token = text[at++];
        return true;
    }
    if (text[at] == '"')
    {
        const size_t close = text.find('"', at + 1);
        const size_t end = close == std::string::npos ? text.size() : close;
        token = text.substr(at + 1, end - at - 1);
        at = close == std::string::npos ? end : close + 1;
        return true;
    }
    while (at < text.size() && !strchr(" \t\r\n{}\"", text[at]))
        token += text[at++];
    return true;
}
} // namespace

std::string PluginFileOf(const std::string &vdfText)
{
    size_t at = 0;
    std::string key, value;
    int depth = 0;
    // Pairs: a key, then its value or the brace that opens its block. Only a key counts, and
    // only inside the outer block, so a value or a nested key named "file" is no match.
    while (NextToken(vdfText, at, key))
    {
        if (key == "{")
            ++depth;
        else if (key == "}")
            --depth;
        else if (!NextToken(vdfText, at, value))
            break;
        else if (value == "{")
            ++depth;
        else if (value == "}")
            --depth;
        else if (depth == 1 && EqualsNoCase(key.c_str(), "file"))
            return value;
    }
    return std::string();
}

std::string PluginBinaryPath(const std::string &gameDir, const std::string &path)
{
    std::string binary = JoinPath(gameDir, path);
    if (!EndsWithNoCase(binary, ".so") && !EndsWithNoCase(binary, ".dll"))
        binary += kBinarySuffix;
    return binary;
}

std::vector<ListedPlugin> ReadPluginLists(const std::string &gameDir)
{
    std::vector<ListedPlugin> listed;
    const std::string dir = JoinPath(JoinPath(gameDir, "addons"), "metamod");
    for (const std::string &name : FilesIn(dir))
    {
        if (!EndsWithNoCase(name, ".vdf"))
            continue;
        ListedPlugin entry;
        entry.listFile = JoinPath(dir, name);
        std::string text;
        switch (ReadWholeFile(entry.listFile, kMaxListBytes, text))
        {
        case FILE_READ:
        {
            const std::string file = PluginFileOf(text);
            if (!file.empty())
                entry.binary = PluginBinaryPath(gameDir, file);
            else
                entry.fault = entry.listFile + " names no plug-in file";
            break;
        }
        case FILE_UNREADABLE:
            entry.fault = "Cannot read " + entry.listFile;
            break;
        case FILE_TOO_LARGE:
            entry.fault = Format("%s is larger than %u bytes; not read", entry.listFile.c_str(),
                                 static_cast<unsigned>(kMaxListBytes));
            break;
        }
        listed.push_back(entry);
    }
    return listed;
}
} // namespace sim
