#include "program/terminal.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

namespace sim
{
namespace
{
struct termios saved;
bool inKeyMode = false;
} // namespace

bool InputIsTerminal()
{
    return isatty(STDIN_FILENO) != 0;
}

bool EnterKeyMode()
{
    if (inKeyMode)
        return true;
    const char *term = getenv("TERM");
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || !term || strcmp(term, "dumb") == 0)
        return false;
    if (tcgetattr(STDIN_FILENO, &saved) != 0)
        return false;
    struct termios keys = saved;
    // Output processing stays on, so that the server's lines still end where they should;
    // the switch keeps what was typed ahead (a pasted block of lines).
    // Ctrl-C reaches the editor as a key (it drops the line) instead of killing the server.
    keys.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
    keys.c_iflag &= ~(IXON | ICRNL);
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &keys) != 0)
        return false;
    inKeyMode = true;
    return true;
}

void LeaveKeyMode()
{
    if (!inKeyMode)
        return;
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    inKeyMode = false;
}

bool ReadKey(char &key)
{
    return read(STDIN_FILENO, &key, 1) == 1;
}

void WriteToTerminal(const std::string &text)
{
    fputs(text.c_str(), stdout);
    fflush(stdout);
}
} // namespace sim
