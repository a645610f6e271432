// One console line split into arguments, as the engine's console reads it: white space
// separates arguments, double quotes group one (without escapes; an unclosed quote runs to
// the end of the line), "//" where an argument could begin starts a comment.
#pragma once

#include <string>
#include <vector>

namespace sim
{
class CommandArgs
{
public:
    // Longest line and most arguments the console takes; longer input is refused whole
    // rather than cut, so a cut never changes what a line means.
    static const int kMaxLineLength = 511;
    static const int kMaxArgs = 64;

    // False, with a one-line reason in `error`, when the line is too long, holds too many
    // arguments or a character the console does not take (a zero or other control byte).
    bool Parse(const std::string &line, std::string &error);

    int Argc() const { return static_cast<int>(args_.size()); }
    // Argument `index`, or the empty text when there is none.
    const char *Argv(int index) const;
    // The same, writable, as the engine hands a running command its arguments: a write
    // changes this object's copy of the argument and nothing else.
    char *Argv(int index);
    // The line as typed from argument `index` on (quotes kept), without trailing white space;
    // empty when there is no such argument.
    std::string Rest(int index) const;

private:
    std::string line_;
    std::vector<std::string> args_;
    std::vector<size_t> starts_;
    char missing_[1] = {}; // the writable empty text of an argument that is not there
};
} // namespace sim
