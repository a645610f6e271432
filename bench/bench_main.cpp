// Runs the timed benchmarks, shows Google Benchmark's own report on standard error and prints
// the table's timed rows on standard output, one per line, fields separated by tabs:
//   row, figure, reference, ratio, goal, verdict
// Each benchmark's time is the least CPU time per iteration over its repetitions: on a busy
// machine the least disturbed repetition is the closest to the code's own cost.
#include <stdio.h>

#include <iostream>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "paired_figures.h"

namespace
{
struct Measured
{
    double seconds = 0; // per iteration, the least seen
    double bytesPerSecond = 0;
    std::string error;
};

class CollectingReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
        {
            if (run.run_type != Run::RT_Iteration)
                continue;
            Measured &m = measured_[run.run_name.function_name];
            if (run.error_occurred)
            {
                m.error = run.error_message;
                continue;
            }
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            if (m.seconds == 0 || seconds < m.seconds)
            {
                m.seconds = seconds;
                auto bytes = run.counters.find("bytes_per_second");
                m.bytesPerSecond = bytes == run.counters.end() ? 0 : double(bytes->second);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const Measured *Find(const char *name) const
    {
        auto found = measured_.find(name);
        return found == measured_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Measured> measured_;
};

std::string Time(double seconds)
{
    char text[32];
    if (seconds >= 1e-3)
        snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else
        snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    return text;
}

std::string Rate(double bytesPerSecond)
{
    char text[32];
    snprintf(text, sizeof text, "%.0f MB/s", bytesPerSecond / 1e6);
    return text;
}

// One row; false when its answer was wrong or its goal missed.
bool PrintRow(const PairedFigure &pair, const CollectingReporter &reporter)
{
    const Measured *figure = reporter.Find(pair.figure);
    const Measured *reference = reporter.Find(pair.reference);
    if (!figure || !reference)
    {
        printf("%s\t-\t-\t-\t-\tnot run\n", pair.row);
        return false;
    }
    if (!figure->error.empty() || !reference->error.empty())
    {
        printf("%s\t-\t-\t-\t-\tWRONG ANSWER, not timed: %s\n", pair.row,
               (figure->error.empty() ? reference->error : figure->error).c_str());
        return false;
    }
    const bool byTime = pair.goal == Goal::TimeAtMost;
    const double ratio = byTime ? figure->seconds / reference->seconds
                                : figure->bytesPerSecond / reference->bytesPerSecond;
    const bool met = byTime ? ratio <= pair.ratio : ratio >= pair.ratio;
    printf("%s\t%s\t%s\t%.2fx\t%s %.1fx\t%s\n", pair.row,
           (byTime ? Time(figure->seconds) : Rate(figure->bytesPerSecond)).c_str(),
           (byTime ? Time(reference->seconds) : Rate(reference->bytesPerSecond)).c_str(), ratio,
           byTime ? "<=" : ">=", pair.ratio, met ? "met" : "MISSED");
    return met;
}
} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    CollectingReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool allMet = true;
    for (const PairedFigure &pair : PairedFigures())
        allMet = PrintRow(pair, reporter) && allMet;
    return allMet ? 0 : 1;
}
