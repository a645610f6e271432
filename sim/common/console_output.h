// The server's output as the operator and the tests read it: one line per print, in the order
// things happen. A final line break is dropped and an inner one shown as "\n", so every
// print stays one line however its text is broken.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/console_printer.h"

namespace sim
{
class ConsoleOutput final : public ConsolePrinter
{
public:
    // Server console text as printed.
    void Print(const char *text) override;
    // A line that client NAME's console receives, shown as "[console -> NAME] TEXT"; `kind`
    // names the channel ("console", "hint", "chat").
    void ToClient(const char *kind, const std::string &name, const char *text);

    // Lines produced since the last call; none while a listener is set.
    std::vector<std::string> Take();
    // Called with every line as it is produced, instead of keeping it for Take, so that a
    // long-running program does not accumulate its output.
    void SetListener(std::function<void(const std::string &)> listener) { listener_ = std::move(listener); }
    // Called with every text a client receives, before it becomes a line: the channel, the
    // client's name and the text as sent. For the server's own views of a run (who holds
    // what, the picture); it changes nothing of the output.
    using ClientWatcher = std::function<void(const char *kind, const std::string &name, const char *text)>;
    void SetClientWatcher(ClientWatcher watcher) { clientWatcher_ = std::move(watcher); }

    // The one-line form of `text`.
    static std::string OneLine(const char *text);

private:
    void Emit(std::string line);

    std::vector<std::string> pending_;
    std::function<void(const std::string &)> listener_;
    ClientWatcher clientWatcher_;
};
} // namespace sim
