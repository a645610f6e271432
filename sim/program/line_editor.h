// Editing one console line as keys arrive, with a history of the lines entered before:
// left/right, home/end, backspace/delete, up/down through the history, and the usual control
// keys (Ctrl-A/E/B/F/K/U/W, Ctrl-C drops the line, Ctrl-D on an empty line ends the input).
// It only keeps the text; the terminal that shows it is terminal.h's business.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

namespace sim
{
class LineEditor
{
public:
    enum Result
    {
        kEditing, // the line goes on
        kEntered, // Enter: Line() is the line typed
        kEnded,   // Ctrl-D on an empty line: no more input
    };

    // Lines the history keeps; the oldest go first.
    static const size_t kHistorySize = 500;

    // A fresh, empty line.
    void Start();
    // One byte from the terminal; escape sequences arrive a byte at a time.
    Result Feed(char byte);

    const std::string &Line() const { return line_; }
    size_t Cursor() const { return cursor_; }
    // Entered lines go into the history unless empty or the same as the last one.
    void Remember(const std::string &line);

private:
    Result Key(char key);
    void Escape(char final, int parameter);
    void Recall(int step);
    void DeleteBefore(size_t count);

    std::string line_;
    size_t cursor_ = 0;
    std::vector<std::string> history_;
    size_t recalled_ = 0;  // position in history_; history_.size(): the line being typed
    std::string unsent_;   // the line being typed, while an older one is shown
    int escape_ = 0;       // 0: none; 1: after ESC; 2: after ESC [ or ESC O
    int parameter_ = 0;    // the number inside ESC [ n ~
};
} // namespace sim
