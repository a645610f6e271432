// Picking the lines of interest out of the server's output.
#pragma once

#include <string>
#include <vector>

// The lines that begin with `prefix`, in order.
inline std::vector<std::string> LinesStartingWith(const std::vector<std::string> &lines, const std::string &prefix)
{
    std::vector<std::string> picked;
    for (const std::string &line : lines)
        if (line.compare(0, prefix.size(), prefix) == 0)
            picked.push_back(line);
    return picked;
}

// What the test plug-in reported.
inline std::vector<std::string> Reported(const std::vector<std::string> &lines)
{
    return LinesStartingWith(lines, "[TEST] ");
}
