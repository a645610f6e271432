/*
 * Turns the text of a plug-in list into entries, each with the path as written and the file to
 * load. Each line is trimmed, skipped or split into alias and path, and its path is then resolved
 * against the game folder. The load command uses the same resolving step, so a path means the same
 * in both places.
 */
#include "host/plugin_list.h"

#include <ctype.h>

#include "common/binary_names.h"
#include "common/paths.h"

namespace sim
{
namespace
{
bool IsBlank(char c)
{
    // The cast matters: isspace is undefined for a negative char, which a byte above 127 can be.
    return isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Trimmed(const std::string &text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// As the host tells them, whatever the system: "/..." or "X:\...".
bool IsListedAbsolute(const std::string &path)
{
    return (!path.empty() && path[0] == '/') || path.compare(1, 2, ":\\") == 0;
}

bool LastComponentHasDot(const std::string &path)
{
    for (size_t i = path.size(); i-- > 0;)
    {
        if (path[i] == '/' || path[i] == '\\')
            return false;
        // Only the last component counts, so "my.dir/plugin" has no dot. A dot at the very end
        // does not count either: "plugin." still gets the suffix.
        if (path[i] == '.' && i + 1 != path.size())
            return true;
    }
    return false;
}

// The path and alias of one trimmed line, which is neither blank nor a comment.
ListedPlugin ReadLine(const std::string &line)
{
    ListedPlugin entry;
    if (line[0] == '"')
    {
        const size_t close = line.find('"', 1);
        // The path starts at 1, so its length is close - 1. Without a closing quote it runs to the
        // end of the line; text after a closing quote is ignored.
        entry.path = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        return entry;
    }
    size_t cut = 0;
    while (cut < line.size() && !IsBlank(line[cut]))
        ++cut;
    const std::string rest = Trimmed(line.substr(cut));
    // "qv addons/qv" gives alias "qv" and path "addons/qv"; "addons/qv ; old" gives the path
    // "addons/qv" and no alias.
    if (!rest.empty() && isalpha(static_cast<unsigned char>(rest[0])))
    {
        entry.alias = line.substr(0, cut);
        entry.path = rest;
    }
    else
    {
        entry.path = line.substr(0, cut);
    }
    return entry;
}
} // namespace

std::string PluginBinaryPath(const std::string &gameDir, const std::string &path)
{
    if (IsListedAbsolute(path))
        return path;
    std::string binary = gameDir + "/" + path + (LastComponentHasDot(path) ? "" : kBinarySuffix);
    UseSystemSeparators(&binary[0], binary.size());
    return binary;
}

std::vector<ListedPlugin> ParsePluginList(const std::string &text, const std::string &gameDir)
{
    std::vector<ListedPlugin> listed;
    size_t at = 0;
    while (at < text.size())
    {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        // Trimming also drops the carriage return of a line ended the Windows way.
        const std::string line = Trimmed(text.substr(at, end - at));
        // Moved on before the checks below, since their `continue` would otherwise read the same
        // line forever.
        at = end + 1;
        if (line.empty() || line[0] == ';' || line.compare(0, 2, "//") == 0)
            continue;
        ListedPlugin entry = ReadLine(line);
        // A line of just two quotes names nothing to load.
        if (entry.path.empty())
            continue;
        entry.binary = PluginBinaryPath(gameDir, entry.path);
        listed.push_back(entry);
    }
    return listed;
}
} // namespace sim
