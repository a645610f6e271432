// File paths as the simulated server needs them, one rule per platform: the Windows build
// works with full Windows paths (backslashes, drive letter), as the real server does.
#pragma once

#include <string>
#include <vector>

namespace sim
{
// The directory holding the running program, as a full path.
std::string ProgramDirectory();
// `path` made absolute and normalised ("..", duplicate separators); empty when it does not
// exist. On Windows this is what GetFullPathNameA gives.
std::string FullPath(const std::string &path);
bool IsAbsolutePath(const std::string &path);
// `relative` under `base` (kept as it is when already absolute).
std::string JoinPath(const std::string &base, const std::string &relative);
bool FileExists(const std::string &path);
// The folder holding `path` (a full path): everything before its last separator.
std::string ParentDirectory(const std::string &path);
// The process's working directory, a full path; empty when it cannot be read.
std::string WorkingDirectory();
// `stem`-<this process's id>`extension`: a file name no other running process gives its own
// file of that stem.
std::string ProcessUniqueName(const std::string &stem, const std::string &extension);
// False when `path` cannot be made the working directory.
bool SetWorkingDirectory(const std::string &path);
// The first `length` characters of `text` with the other system's separator ('\\' on Linux,
// '/' on Windows) rewritten to this one's, as the host formats a path for its system.
void UseSystemSeparators(char *text, size_t length);
// The names of the files in `dir` (a link to a file counts; folders and devices do not), in
// name order; none when it cannot be read.
std::vector<std::string> FilesIn(const std::string &dir);
enum FileRead
{
    FILE_READ,
    FILE_UNREADABLE,
    FILE_TOO_LARGE, // larger than the caller's limit
};
// The whole file in `contents`, or why not.
FileRead ReadWholeFile(const std::string &path, size_t maxBytes, std::string &contents);
} // namespace sim
