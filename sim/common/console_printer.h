// Where a room of the simulated server prints server console text: the host prints through
// this alone, and never sees the output object behind it.
#pragma once

namespace sim
{
class ConsolePrinter
{
public:
    // One print, shown as one line.
    virtual void Print(const char *text) = 0;

protected:
    ~ConsolePrinter() = default;
};
} // namespace sim
