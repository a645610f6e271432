// Console lines from the person at the terminal, with a prompt, line editing and history
// where the terminal allows, plain lines otherwise.
#pragma once

#include <istream>
#include <string>

#include "program/line_editor.h"

namespace sim
{
class ConsoleInput
{
public:
    explicit ConsoleInput(std::istream &plain) : plain_(plain) {}
    ~ConsoleInput();
    // The next line, without its line break; false at the end of the input.
    bool ReadLine(std::string &line);

private:
    void Show();

    std::istream &plain_;
    LineEditor editor_;
};
} // namespace sim
