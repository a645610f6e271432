// The timed rows of the table: a figure and its reference, both Google benchmarks run in the
// same program, and the goal their ratio must meet. A benchmark whose answer is wrong stops
// with SkipWithError before it times anything; its row then says so.
#pragma once

#include <vector>

enum class Goal
{
    TimeAtMost,       // figure's time / reference's time <= goal
    ThroughputAtLeast // figure's bytes per second / reference's >= goal
};

struct PairedFigure
{
    const char *row;       // what the table calls the figure
    const char *figure;    // benchmark names, as registered
    const char *reference;
    Goal goal;
    double ratio;
};

// Registers a row; returns its position (for use in a static initialiser).
int AddPairedFigure(const PairedFigure &pair);
const std::vector<PairedFigure> &PairedFigures();
