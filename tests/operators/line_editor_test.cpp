// The interactive console's line editing, key by key, as a terminal sends them.
#include "program/line_editor.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// What one call of Type leaves: the result of the last key fed, with the line and the cursor as
// they stood right after it.
struct Typed
{
    sim::LineEditor::Result result;
    std::string line;
    size_t cursor;
};

// Starts a new line in the editor and feeds it the keys. It stops at the first key whose result is
// not kEditing, so keys after an Enter or an ending Ctrl-D would never reach the editor. The
// remembered lines stay from call to call, which the history tests rely on.
Typed Type(sim::LineEditor &editor, const std::string &keys)
{
    editor.Start();
    sim::LineEditor::Result result = sim::LineEditor::kEditing;
    for (char key : keys)
    {
        result = editor.Feed(key);
        if (result != sim::LineEditor::kEditing)
            break;
    }
    return {result, editor.Line(), editor.Cursor()};
}

const std::string kLeft = "\x1b[D", kRight = "\x1b[C", kUp = "\x1b[A", kDown = "\x1b[B";
const std::string kHome = "\x1b[H", kEnd = "\x1b[F", kDelete = "\x1b[3~";

TEST(LineEditorTest, EditsTheLineWhereTheCursorIs)
{
    struct Case
    {
        const char *description;
        std::string keys;
        std::string line;
        size_t cursor;
    };
    // Some literals are split because a hex escape takes in every hex digit that follows: "\x01a"
    // would be one character, not Ctrl-A and then a letter. For the delete case, two moves left in
    // "abxc" bring the cursor from 4 to 2, on the x; deleting it gives "abc" with the cursor still
    // at 2.
    const Case cases[] = {
        {"typing", "ents", "ents", 4},
        {"insert after moving left", "ens" + kLeft + "t", "ents", 3},
        {"backspace, both codes", "entx\x7f" "s\x08" "s", "ents", 4},
        {"backspace at the start", kHome + "\x7f" "a", "a", 1},
        {"home and end, escape forms", "bc" + kHome + "a" + kEnd + "d" + "\x1b[1~" + "_" + "\x1b[4~" + "!", "_abcd!", 6},
        {"home and end, SS3 form", "bc\x1bOHa\x1bOFd", "abcd", 4},
        {"Ctrl-A and Ctrl-E", "bc\x01" "a\x05" "d", "abcd", 4},
        {"Ctrl-B and Ctrl-F", "ac\x02" "b\x06" "d", "abcd", 4},
        {"delete under the cursor", "abxc" + kLeft + kLeft + kDelete, "abc", 2},
        {"Ctrl-D deletes on a line with text", "abxc" + kLeft + kLeft + "\x04", "abc", 2},
        {"right stops at the end", "ab" + kRight + kRight + "c", "abc", 3},
        {"left stops at the start", kLeft + "ab", "ab", 2},
        {"Ctrl-K cuts to the end", "as alice +grab" + kHome + kRight + kRight + "\x0b", "as", 2},
        {"Ctrl-U cuts to the start", "as alice" + kLeft + kLeft + "\x15", "ce", 0},
        {"Ctrl-W cuts a word", "as alice  \x17", "as ", 3},
        {"Ctrl-C drops the line", "as alice\x03" "ents", "ents", 4},
        {"control bytes and non-ASCII are not inserted", std::string("a\x1c\x1a\xc3\xa9") + "b", "ab", 2},
        {"modified arrows move as plain ones", "ab\x1b[1;5D" "x", "axb", 2},
        {"an unknown sequence is dropped whole", "a\x1b[Zb", "ab", 2},
    };
    for (const Case &c : cases)
    {
        sim::LineEditor editor;
        const Typed typed = Type(editor, c.keys);
        // No case may finish the line: Ctrl-C drops the text but editing goes on, and so it does
        // after Ctrl-D with text present.
        EXPECT_EQ(sim::LineEditor::kEditing, typed.result) << c.description;
        EXPECT_EQ(c.line, typed.line) << c.description;
        EXPECT_EQ(c.cursor, typed.cursor) << c.description;
    }
}

TEST(LineEditorTest, EnterGivesTheLineAndCtrlDOnAnEmptyLineEnds)
{
    sim::LineEditor editor;
    EXPECT_EQ(sim::LineEditor::kEntered, Type(editor, "status\r").result);
    // The entered text must still be readable after Enter, until the next Start.
    EXPECT_EQ("status", editor.Line());
    EXPECT_EQ(sim::LineEditor::kEntered, Type(editor, "help\n").result);
    // Type has started a new line, so nothing is left of "help" and Ctrl-D meets an empty line.
    EXPECT_EQ(sim::LineEditor::kEnded, Type(editor, "\x04").result);
    // The cursor stands after the x, so there is nothing to delete, yet the line is not empty and
    // the session must not end.
    EXPECT_EQ(sim::LineEditor::kEditing, Type(editor, "x\x04").result);
}

TEST(LineEditorTest, UpAndDownWalkTheHistoryAndKeepTheLineBeingTyped)
{
    sim::LineEditor editor;
    // Three of these five are kept, from the oldest: the connect line, one status and "run 1".
    for (const char *line : {"connect alice STEAM_0:1:1234", "", "status", "status", "run 1"})
        editor.Remember(line);
    EXPECT_EQ("run 1", Type(editor, kUp).line);
    EXPECT_EQ("status", Type(editor, kUp + kUp).line) << "an empty line and a repeat are not kept";
    EXPECT_EQ("connect alice STEAM_0:1:1234", Type(editor, kUp + kUp + kUp + kUp + kUp).line)
        << "up stops at the oldest";
    // Two steps up reach "status"; two down pass "run 1" and come back to the unfinished text.
    EXPECT_EQ("as b", Type(editor, "as b" + kUp + kUp + kDown + kDown).line);
    // Three steps up reach the connect line, and one down gives "status".
    EXPECT_EQ("status", Type(editor, "\x10\x10\x10\x0e").line) << "Ctrl-P and Ctrl-N";
    // Moving left puts the cursor at 4, before the 1; the 0 goes in there and leaves the cursor at
    // 5.
    const Typed edited = Type(editor, kUp + kLeft + "0");
    EXPECT_EQ("run 01", edited.line);
    EXPECT_EQ(5u, edited.cursor);
}

TEST(LineEditorTest, TheHistoryKeepsTheNewestLines)
{
    sim::LineEditor editor;
    // Five lines too many: "run 0" to "run 4" must drop out, which leaves "run 5" as the oldest.
    for (size_t i = 0; i < sim::LineEditor::kHistorySize + 5; ++i)
        editor.Remember("run " + std::to_string(i));
    std::string keys;
    // More steps up than there are lines kept, so the walk surely ends at the oldest one.
    for (size_t i = 0; i < sim::LineEditor::kHistorySize + 5; ++i)
        keys += kUp;
    EXPECT_EQ("run 5", Type(editor, keys).line);
}
} // namespace
