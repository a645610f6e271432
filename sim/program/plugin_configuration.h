// Reading a configuration file as the plug-in does: with its reader, by its rules, into its
// tables (this program's copy of them; the plug-in binary the server loads keeps its own).
// For the configuration checker and for the access letters `status` shows.
#pragma once

#include <string>
#include <vector>

class KeyValues;

namespace sim
{
// Reads `path` and fills the tables from it; the reader's reports, each naming the file and
// the line, go to `reports`. Null when the file cannot be read; otherwise the tree, which the
// caller releases with deleteThis.
KeyValues *ReadPluginConfiguration(const std::string &path, const char *gameDescription,
                                   std::vector<std::string> &reports);

// Access letters as text: "cd", or "none".
std::string LetterText(int flags);

// The letters the game directory's configuration file gives `networkId` now: "none" for an
// entry without letters, "-" when no entry applies or the file cannot be read. The plug-in
// itself reads the file at map start.
std::string ConfiguredLetters(const std::string &gameDir, const char *gameDescription, const char *networkId);
} // namespace sim
