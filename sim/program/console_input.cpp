#include "program/console_input.h"

#include "common/text.h"
#include "program/terminal.h"

namespace sim
{
namespace
{
const char kPrompt[] = "] ";
} // namespace

ConsoleInput::~ConsoleInput()
{
    LeaveKeyMode();
}

bool ConsoleInput::ReadLine(std::string &line)
{
    if (!EnterKeyMode())
    {
        WriteToTerminal(kPrompt);
        if (std::getline(plain_, line))
            return true;
        WriteToTerminal("\n");
        return false;
    }
    editor_.Start();
    Show();
    LineEditor::Result result = LineEditor::kEditing;
    char key;
    while (result == LineEditor::kEditing && ReadKey(key))
    {
        result = editor_.Feed(key);
        Show();
    }
    // The server's output and a long `run` see the terminal as it was.
    LeaveKeyMode();
    WriteToTerminal("\n");
    if (result != LineEditor::kEntered)
        return false;
    line = editor_.Line();
    editor_.Remember(line);
    return true;
}

// Redraws the prompt and the line, then puts the cursor back where the editor has it.
void ConsoleInput::Show()
{
    std::string text = std::string("\r") + kPrompt + editor_.Line() + "\x1b[K\r";
    const size_t column = sizeof(kPrompt) - 1 + editor_.Cursor();
    text += Format("\x1b[%uC", static_cast<unsigned>(column));
    WriteToTerminal(text);
}
} // namespace sim
