// Output forms: one line per print, a final line break dropped, an inner one shown as \n.
#include <gtest/gtest.h>

#include "common/console_output.h"

namespace
{
// OneLine is checked on its own first, then the same five prints are run twice: once with the
// lines collected by Take, once with a listener receiving them. Both ways must give the same lines
// in the same order.
TEST(ConsoleOutput, OneLineForms)
{
    struct Case
    {
        const char *text;
        const char *line;
    } cases[] = {
        {"plain", "plain"},
        {"ends in a break\n", "ends in a break"},
        {"first\nsecond\n", "first\\nsecond"},
        {"first\nsecond", "first\\nsecond"},
        {"two breaks at the end\n\n", "two breaks at the end\\n"},
        {"\n", ""},
        {"tab\tstays", "tab\tstays"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.line, sim::ConsoleOutput::OneLine(c.text)) << c.text;
}

// Text for the server and for clients is mixed, so the order across channels is checked too. The
// empty and the null print must add no line.
void PrintSome(sim::ConsoleOutput &output)
{
    output.Print("server text\n");
    output.ToClient("console", "alice", "You do not have access to that command.\n");
    output.ToClient("hint", "bob", "line one\nline two");
    output.Print("");
    output.Print(nullptr);
}

// Three lines for five calls. Client text carries its channel and the client's name in front;
// server text stands bare.
const std::vector<std::string> kPrinted = {
    "server text",
    "[console -> alice] You do not have access to that command.",
    "[hint -> bob] line one\\nline two",
};

TEST(ConsoleOutput, ChannelsAndOrder)
{
    sim::ConsoleOutput output;
    PrintSome(output);
    EXPECT_EQ(kPrinted, output.Take());
    // Take hands the lines over and leaves the queue empty.
    EXPECT_TRUE(output.Take().empty());
}

TEST(ConsoleOutput, AListenerTakesTheLinesInsteadOfTheQueue)
{
    sim::ConsoleOutput output;
    std::vector<std::string> live;
    output.SetListener([&live](const std::string &line) { live.push_back(line); });
    PrintSome(output);
    EXPECT_EQ(kPrinted, live);
    EXPECT_TRUE(output.Take().empty()) << "a long session would keep every line";
}
} // namespace
