// Where a game folder's gameinfo.txt says the game's server library is, read as the engine
// and the 1.3 host read it. Only lines after one that is exactly "SearchPaths" count; each is
// a key and a value split at the first blank, keys unquoted and matched without regard to
// case: `Game X` names X/bin/<library>, `GameBin X` names X/<library>. A value starting with
// |gameinfo_path| is relative to the game folder (a "." after it is the folder itself), any
// other to the server root. A `//` comment ends a line; the host's reader also drops the
// character before it, so the files we write keep a blank there.
#pragma once

#include <string>
#include <vector>

namespace sim
{
// The game library's candidate paths, in the file's order, with the system's separators;
// `library` is its file name.
std::vector<std::string> GameLibraryCandidates(const std::string &gameInfoText, const std::string &serverRoot,
                                               const std::string &gameFolder, const std::string &library);
} // namespace sim
