/*
 * Edits one console line, fed in a byte at a time. Start clears the line, then Feed takes bytes
 * until it returns something other than kEditing; it tracks escape sequences in escape_ and
 * parameter_ and hands finished ones to Escape, other bytes to Key. History outlives the line, and
 * recalled_ marks the place in it, with history_.size() standing for the unsent line.
 */
#include "program/line_editor.h"

namespace sim
{
namespace
{
// Gives 1 for 'a', 4 for 'd' and 23 for 'w'; the letter must be lower-case.
char Control(char letter)
{
    return static_cast<char>(letter - 'a' + 1);
}
} // namespace

void LineEditor::Start()
{
    line_.clear();
    cursor_ = 0;
    recalled_ = history_.size();
    unsent_.clear();
    escape_ = 0;
}

void LineEditor::Remember(const std::string &line)
{
    if (line.empty() || (!history_.empty() && history_.back() == line))
        return;
    // Dropping the oldest shifts the indexes, so recalled_ is right again only after the next
    // Start.
    if (history_.size() == kHistorySize)
        history_.erase(history_.begin());
    history_.push_back(line);
}

LineEditor::Result LineEditor::Feed(char byte)
{
    if (escape_ == 1)
    {
        escape_ = (byte == '[' || byte == 'O') ? 2 : 0;
        parameter_ = 0;
        return kEditing;
    }
    if (escape_ == 2)
    {
        if (byte >= '0' && byte <= '9')
        {
            // Semicolons are skipped, so the digits of "1;5D" run together to 15, which the arrow
            // key ignores.
            parameter_ = parameter_ * 10 + (byte - '0');
            return kEditing;
        }
        if (byte == ';')
            return kEditing; // modifiers (Ctrl-Left and the like) are read as the plain key
        escape_ = 0;
        Escape(byte, parameter_);
        return kEditing;
    }
    return Key(byte);
}

LineEditor::Result LineEditor::Key(char key)
{
    if (key == '\r' || key == '\n')
        return kEntered;
    if (key == '\x1b')
        escape_ = 1;
    else if (key >= ' ' && key <= '~')
        line_.insert(cursor_++, 1, key);
    else if (key == '\x7f' || key == '\b')
        DeleteBefore(1);
    else if (key == Control('d'))
    {
        if (line_.empty())
            return kEnded;
        if (cursor_ < line_.size())
            line_.erase(cursor_, 1);
    }
    else if (key == Control('c'))
        Start();
    else if (key == Control('a'))
        cursor_ = 0;
    else if (key == Control('e'))
        cursor_ = line_.size();
    else if (key == Control('b') && cursor_ > 0)
        --cursor_;
    else if (key == Control('f') && cursor_ < line_.size())
        ++cursor_;
    else if (key == Control('k'))
        line_.erase(cursor_);
    else if (key == Control('u'))
        DeleteBefore(cursor_);
    else if (key == Control('w'))
    {
        // In "say hello  " with the cursor at 11, the trailing spaces take start to 9 and the word
        // to 4, so 7 characters go and "say " stays.
        size_t start = cursor_;
        while (start > 0 && line_[start - 1] == ' ')
            --start;
        while (start > 0 && line_[start - 1] != ' ')
            --start;
        DeleteBefore(cursor_ - start);
    }
    else if (key == Control('p'))
        Recall(-1);
    else if (key == Control('n'))
        Recall(1);
    return kEditing;
}

void LineEditor::Escape(char final, int parameter)
{
    switch (final)
    {
    case 'A': Recall(-1); break;
    case 'B': Recall(1); break;
    case 'C':
        if (cursor_ < line_.size())
            ++cursor_;
        break;
    case 'D':
        if (cursor_ > 0)
            --cursor_;
        break;
    case 'H': cursor_ = 0; break;
    case 'F': cursor_ = line_.size(); break;
    case '~':
        if (parameter == 1 || parameter == 7)
            cursor_ = 0;
        else if (parameter == 4 || parameter == 8)
            cursor_ = line_.size();
        else if (parameter == 3 && cursor_ < line_.size())
            line_.erase(cursor_, 1);
        break;
    default: break;
    }
}

void LineEditor::Recall(int step)
{
    if ((step < 0 && recalled_ == 0) || (step > 0 && recalled_ >= history_.size()))
        return;
    // Saved only on leaving the unsent line; changes to a recalled entry are lost at the next
    // step, as history_ isn't altered.
    if (recalled_ == history_.size())
        unsent_ = line_;
    if (step < 0)
        --recalled_;
    else
        ++recalled_;
    line_ = recalled_ == history_.size() ? unsent_ : history_[recalled_];
    cursor_ = line_.size();
}

void LineEditor::DeleteBefore(size_t count)
{
    // Backspace at the start of the line asks for 1 with cursor_ at 0, and the subtraction would
    // wrap.
    if (count > cursor_)
        count = cursor_;
    line_.erase(cursor_ - count, count);
    cursor_ -= count;
}
} // namespace sim
