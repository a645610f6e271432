/*
 * Cuts a console line into arguments in one left-to-right pass, noting where each began. Parse
 * clears the earlier result first, so a refused line leaves no arguments. The accessors read what
 * the last Parse stored; Rest goes back to the stored line, so writes through Argv don't show
 * there.
 */
#include "common/command_args.h"

namespace sim
{
namespace
{
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

bool CommandArgs::Parse(const std::string &line, std::string &error)
{
    line_.clear();
    args_.clear();
    starts_.clear();
    if (line.size() > static_cast<size_t>(kMaxLineLength))
    {
        error = "Line too long (" + std::to_string(line.size()) + " characters, at most " +
                std::to_string(kMaxLineLength) + ")";
        return false;
    }
    for (char c : line)
    {
        // Where char is signed, bytes from 0x80 up would be negative and be refused as control
        // characters.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 && !IsSpace(c))
        {
            error = "Line holds a control character";
            return false;
        }
    }
    line_ = line;

    size_t i = 0;
    const size_t n = line_.size();
    while (true)
    {
        while (i < n && IsSpace(line_[i]))
            ++i;
        // Tested only between arguments: a//b stays one argument, while a //b ends after a.
        if (i >= n || line_.compare(i, 2, "//") == 0)
            break;
        if (static_cast<int>(args_.size()) == kMaxArgs)
        {
            error = "Too many arguments (at most " + std::to_string(kMaxArgs) + ")";
            args_.clear();
            starts_.clear();
            return false;
        }
        starts_.push_back(i);
        std::string arg;
        if (line_[i] == '"')
        {
            ++i;
            while (i < n && line_[i] != '"')
                arg += line_[i++];
            if (i < n)
                ++i; // the closing quote
        }
        else
        {
            // A quote also ends a bare argument: ab"c d" gives ab and c d.
            while (i < n && !IsSpace(line_[i]) && line_[i] != '"')
                arg += line_[i++];
        }
        args_.push_back(arg);
    }
    return true;
}

const char *CommandArgs::Argv(int index) const
{
    if (index < 0 || index >= Argc())
        return "";
    return args_[static_cast<size_t>(index)].c_str();
}

char *CommandArgs::Argv(int index)
{
    if (index < 0 || index >= Argc())
    {
        // Reset on each call, since an earlier caller may have written here.
        missing_[0] = '\0';
        return missing_;
    }
    return args_[static_cast<size_t>(index)].data();
}

std::string CommandArgs::Rest(int index) const
{
    if (index < 0 || index >= Argc())
        return std::string();
    // Starts at the opening quote, if any, and keeps a trailing comment.
    std::string rest = line_.substr(starts_[static_cast<size_t>(index)]);
    while (!rest.empty() && IsSpace(rest.back()))
        rest.pop_back();
    return rest;
}
} // namespace sim
