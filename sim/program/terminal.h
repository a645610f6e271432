// The terminal the person at the console types into, one operating system's way each
// (terminal_posix.cpp, terminal_windows.cpp).
#pragma once

#include <string>

namespace sim
{
// Switches the terminal to reading single keys without echo, when standard input and output
// are a terminal that can show an edited line. False: read plain lines instead (a pipe, a
// file, a "dumb" terminal, or the Windows console, which edits lines and keeps their history
// itself).
bool EnterKeyMode();
// Whether standard input is a terminal (or the Windows console), where a person types; a
// pipe or a file is read as a script instead.
bool InputIsTerminal();
// Back to the mode the terminal had; nothing when EnterKeyMode did not switch.
void LeaveKeyMode();
// The next byte typed; false at the end of the input.
bool ReadKey(char &key);
// Shows `text` at once.
void WriteToTerminal(const std::string &text);
} // namespace sim
