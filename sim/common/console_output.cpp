/*
 * Flattens each text to a single line and hands it to the listener, or queues it for Take when no
 * listener is set.
 */
#include "common/console_output.h"

namespace sim
{
std::string ConsoleOutput::OneLine(const char *text)
{
    std::string line;
    if (!text)
        return line;
    for (const char *p = text; *p; ++p)
    {
        // Looking one character ahead tells the final break from an inner one: "a\nb\n" becomes a,
        // backslash, n, b.
        if (*p != '\n')
            line += *p;
        else if (p[1] != '\0')
            line += "\\n";
    }
    return line;
}

void ConsoleOutput::Print(const char *text)
{
    if (text && *text)
        Emit(OneLine(text));
}

void ConsoleOutput::ToClient(const char *kind, const std::string &name, const char *text)
{
    if (clientWatcher_)
        clientWatcher_(kind, name, text ? text : "");
    Emit("[" + std::string(kind) + " -> " + name + "] " + OneLine(text));
}

void ConsoleOutput::Emit(std::string line)
{
    // Lines queued before a listener was set are not replayed to it; they wait for Take.
    if (listener_)
        listener_(line);
    else
        pending_.push_back(std::move(line));
}

std::vector<std::string> ConsoleOutput::Take()
{
    std::vector<std::string> lines;
    lines.swap(pending_);
    return lines;
}
} // namespace sim
