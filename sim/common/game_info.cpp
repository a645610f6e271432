/*
 * Walks the gameinfo text line by line and turns each accepted key and value into a path to the
 * library. One flag, raised by the SearchPaths line and never lowered, decides whether lines
 * count; braces are not tracked. SearchPath picks the base folder for a value, and the main
 * function adds "bin" where needed and the library name.
 */
#include "common/game_info.h"

#include <ctype.h>

#include "common/paths.h"
#include "common/text.h"

namespace sim
{
namespace
{
const char kGameInfoPath[] = "|gameinfo_path|";

std::string Trimmed(const std::string &text)
{
    size_t begin = 0, end = text.size();
    // isspace is undefined for negative values, so a plain char above 127 must be cast first.
    while (begin < end && isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

std::string WithoutComment(const std::string &line)
{
    const size_t comment = line.find("//");
    return comment == std::string::npos ? line : line.substr(0, comment);
}

// `value` resolved against the folder it is relative to, the separators after a leading "."
// dropped so that the rest stays relative.
std::string SearchPath(const std::string &value, const std::string &serverRoot, const std::string &gameFolder)
{
    if (value.compare(0, sizeof(kGameInfoPath) - 1, kGameInfoPath) != 0)
        return JoinPath(serverRoot, value);
    size_t at = sizeof(kGameInfoPath) - 1;
    // For "|gameinfo_path|./sub" this skips the dot, then the separator, and joins "sub"; left as
    // "/sub" it would count as absolute and lose the game folder.
    if (at < value.size() && value[at] == '.')
        ++at;
    while (at < value.size() && (value[at] == '/' || value[at] == '\\'))
        ++at;
    return at < value.size() ? JoinPath(gameFolder, value.substr(at)) : gameFolder;
}
} // namespace

std::vector<std::string> GameLibraryCandidates(const std::string &gameInfoText, const std::string &serverRoot,
                                               const std::string &gameFolder, const std::string &library)
{
    std::vector<std::string> candidates;
    bool searchPaths = false;
    size_t at = 0;
    while (at < gameInfoText.size())
    {
        size_t end = gameInfoText.find('\n', at);
        if (end == std::string::npos)
            end = gameInfoText.size();
        // Trimming after the comment is cut also removes the "\r" of a Windows line end.
        const std::string line = Trimmed(WithoutComment(gameInfoText.substr(at, end - at)));
        at = end + 1;
        if (EqualsNoCase(line.c_str(), "SearchPaths"))
            searchPaths = true;
        if (!searchPaths)
            continue;
        size_t split = 0;
        while (split < line.size() && !isspace(static_cast<unsigned char>(line[split])))
            ++split;
        const std::string key = line.substr(0, split);
        const std::string value = Trimmed(line.substr(split));
        const bool gameBin = EqualsNoCase(key.c_str(), "GameBin");
        if (!gameBin && !EqualsNoCase(key.c_str(), "Game"))
            continue;
        const std::string folder = SearchPath(value, serverRoot, gameFolder);
        // With root "/srv" and library "a.so", "Game mod" gives "/srv/mod/bin/a.so" and "GameBin
        // mod" gives "/srv/mod/a.so".
        std::string candidate = JoinPath(gameBin ? folder : JoinPath(folder, "bin"), library);
        UseSystemSeparators(&candidate[0], candidate.size());
        candidates.push_back(candidate);
    }
    return candidates;
}
} // namespace sim
