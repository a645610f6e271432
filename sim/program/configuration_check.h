// quorvel-sim --check-config FILE: reads a configuration file with the plug-in's own reader and
// reading rules and tells the operator, each with the file and the line, what the plug-in will
// make of it: the reader's faults, entries it will ignore, cut or never apply, option values
// it will read otherwise than written, and then the table of users it will act on, whom each
// serves, and the options it will set.
#pragma once

#include <ostream>
#include <string>

namespace sim
{
// The report on `path` goes to `out`; the game's description names the model list's block.
// Returns the exit status: 2 when the file cannot be read, 1 when it has faults, 0 otherwise.
int CheckConfiguration(const std::string &path, const char *gameDescription, std::ostream &out);
} // namespace sim
