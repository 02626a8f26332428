/*
 * Runs the selected benchmarks through a reporter that prints as usual while keeping one result
 * per benchmark name. Each row then looks up its two figures there, and the ratio and the goal are
 * worked out from them. The finished table goes to the console and, on request, to a summary file.
 * Figures exist only after the benchmarks have run, so the rows are built last.
 */
#include "Comparison.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

namespace {

// Prints the usual console report and keeps every run for the rows.
class ComparisonReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &report) override
    {
        ConsoleReporter::ReportRuns(report);
        for (const Run &run : report) {
            // The name as registered, without suffixes such as the minimum time, so that it
            // matches the name a row gives.
            const std::string &name = run.run_name.function_name;
            failed = failed || run.error_occurred;
            // Of repeated runs, the median; else the one run.
            if (run.run_type == Run::RT_Iteration && !medians.count(name))
                runs[name] = run;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = runs[name] = run;
        }
    }

    // The figure, or nothing when its benchmark did not run or failed.
    std::optional<double> figure(const Figure &f) const
    {
        const auto found = runs.find(f.benchmark);
        if (found == runs.end() || found->second.error_occurred)
            return std::nullopt;
        const Run &run = found->second;
        // The adjusted time is per iteration in the run's own unit. Dividing by units per second
        // and multiplying by 1e3 gives milliseconds: 1500 us / 1e6 * 1e3 = 1.5.
        if (f.counter.empty())
            return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        const auto counter = run.counters.find(f.counter);
        if (counter == run.counters.end())
            return std::nullopt;
        return counter->second.value;
    }

    bool anyFailed() const { return failed; }

private:
    std::map<std::string, Run> runs;
    // Names whose median has arrived; a later single run must not replace it in runs.
    std::map<std::string, Run> medians;
    bool failed = false;
};

std::string number(std::optional<double> value, const std::string &unit = {})
{
    if (!value)
        return "-";
    std::ostringstream text;
    const double v = *value;
    if (v >= 1)
        text << std::fixed << std::setprecision(v >= 100 ? 0 : v >= 10 ? 1 : 2) << v;
    else
        text << std::setprecision(3) << v; // three significant digits, however small
    if (!unit.empty())
        text << ' ' << unit;
    return text.str();
}

std::string padded(const std::string &text, std::size_t width)
{
    // Widths count characters, not bytes: the texts may hold multi-byte letters.
    std::size_t length = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // as one. Text as wide as its column or wider still gets one space after it.
    for (unsigned char c : text)
        length += (c & 0xC0) != 0x80;
    return text + std::string(width > length ? width - length : 1, ' ');
}

std::string tableLine(const std::vector<std::string> &cells)
{
    // One width for each of the seven columns. The last cell is not padded, so its 0 goes unused.
    static const std::size_t widths[] = {38, 30, 11, 11, 8, 22, 0};
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += i + 1 < cells.size() ? padded(cells[i], widths[i]) : cells[i];
    return line;
}

} // namespace

std::function<bool(double, double)> AtMost(double limit)
{
    return [limit](double program, double) { return program <= limit; };
}

std::function<bool(double, double)> RatioAtMost(double limit)
{
    // Testing the floor first avoids dividing by zero; a floor of zero means the goal is not met.
    return [limit](double program, double floor) { return floor > 0 && program / floor <= limit; };
}

int RunComparison(int argc, char **argv, const std::vector<ComparisonRow> &rows)
{
    // Takes the flags the library knows out of argv, so whatever remains is unrecognized and ends
    // the program before anything runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // A run under other conditions (a screen of another density) says so after each shape.
    const char *label = std::getenv("KRONOLIS_BENCH_LABEL");
    // Collected as text first, because the same lines go to two places.
    std::ostringstream table;
    for (const ComparisonRow &row : rows) {
        const std::optional<double> program = reporter.figure(row.program);
        const std::optional<double> floor = reporter.figure(row.floor);
        if (!program && !floor)
            continue; // not selected in this run
        std::optional<double> ratio;
        if (program && floor && *floor > 0)
            ratio = *program / *floor;
        // The goal is called only when both figures exist, since it needs their values. A row
        // without a goal keeps this text.
        std::string met = "report only";
        if (row.goal)
            met = !program || !floor ? "not measured" : row.goal(*program, *floor) ? "yes" : "NO";
        const std::string shape = label && *label ? row.shape + ", " + label : row.shape;
        table << tableLine({row.what, shape, number(program, row.unit), number(floor, row.unit),
                            number(ratio), row.goalText, met})
              << '\n';
    }

    const std::string header =
        tableLine({"what", "shape", "program", "floor", "ratio", "goal", "met"});
    std::cout << '\n' << header << '\n' << table.str() << std::flush;
    if (const char *summary = std::getenv("KRONOLIS_BENCH_SUMMARY")) {
        std::ofstream out(summary, std::ios::app);
        // Only an empty file gets the header, so several programs appending in turn share one.
        if (out.tellp() == 0)
            out << header << '\n';
        out << table.str();
    }
    return reporter.anyFailed() ? 1 : 0;
}
