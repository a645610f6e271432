// The soak's own game directory, beside the build's: the game library and the maps copied
// in, and a configuration file the soak rewrites as it goes.
#pragma once

#include <string>

// Makes <build>/NAME afresh and returns its path; empty, with a line on standard error, when
// it cannot. Two soaks at once need two names: each rewrites its own configuration file.
std::string MakeSoakGameDir(const std::string &name);

// The configuration file's path under the game directory.
std::string ConfigurationPath(const std::string &gameDir);
