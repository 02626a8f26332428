#pragma once

#include <functional>
#include <string>
#include <vector>

// Each row of a benchmark program's report sets one figure of the program beside the floor
// that bounds it, measured in the same run, and says whether the row's goal is met.

// A figure read from a benchmark's result: the CPU time of one iteration in milliseconds, or
// the value of one of its counters. CPU time, not wall time: the machine is shared, and the
// work measured runs on one thread, so its CPU time is what it would take on an idle machine.
struct Figure
{
    std::string benchmark; // the name it was registered with
    std::string counter;   // empty for the CPU time of one iteration
};

struct ComparisonRow
{
    std::string what;
    std::string shape;
    Figure program;
    Figure floor;
    std::string unit; // of both figures: "ms" or "MiB"
    std::string goalText;
    // Whether the goal is met, given both figures; empty for a row that only reports.
    std::function<bool(double program, double floor)> goal;
};

// Goals as they are usually written.
std::function<bool(double, double)> AtMost(double limit);
std::function<bool(double, double)> RatioAtMost(double limit);

// Runs the benchmarks selected on the command line and then prints the rows, each shape
// followed by KRONOLIS_BENCH_LABEL when it is set. The rows are
// also appended to the file named by KRONOLIS_BENCH_SUMMARY, when it is set, so a script
// that runs several benchmark programs can print every row together at the end.
// Returns 0 when every benchmark ran, whether or not the goals are met.
int RunComparison(int argc, char **argv, const std::vector<ComparisonRow> &rows);
