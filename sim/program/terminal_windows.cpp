#include "program/terminal.h"

#include <io.h>
#include <stdio.h>

namespace sim
{
bool InputIsTerminal()
{
    return _isatty(_fileno(stdin)) != 0;
}

// The Windows console edits the line and keeps its history (the arrow keys, F7) itself.
bool EnterKeyMode()
{
    return false;
}

void LeaveKeyMode() {}

bool ReadKey(char &)
{
    return false;
}

void WriteToTerminal(const std::string &text)
{
    fputs(text.c_str(), stdout);
    fflush(stdout);
}
} // namespace sim
