// Start-up to the first painted main window, and the peak memory of the program at start and
// with a large picture shown. Each run is a child process of the benchmark's own: one that
// starts the program's windows as app/main.cpp does (and may then show a tree), and, as the
// floor, one with a bare Qt window or the program at start. All run in data/, where the
// program finds its help text.

#include "ChildProcess.h"
#include "Comparison.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace {

const std::string ProgramWindows = KRONOLIS_PROGRAM_WINDOWS;
const std::string BareWindow = KRONOLIS_BARE_WINDOW;
const std::string DataDirectory = KRONOLIS_DATA_DIR;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs the program's child and the floor's child in turn, so that both meet the same load of
// the machine. The figures are the median CPU time and the largest peak memory.
void runChildren(benchmark::State &state, const std::vector<std::string> &program,
                 const std::vector<std::string> &floor)
{
    // Once unmeasured, so the libraries and fonts are in the page cache for every run.
    if (!RunChild(program, DataDirectory).succeeded || !RunChild(floor, DataDirectory).succeeded) {
        state.SkipWithError("a child program failed");
        return;
    }
    std::vector<double> cpuMs, floorCpuMs;
    double peakMB = 0, floorPeakMB = 0;
    for (auto _ : state) {
        const ChildRun run = RunChild(program, DataDirectory);
        const ChildRun floorRun = RunChild(floor, DataDirectory);
        if (!run.succeeded || !floorRun.succeeded) {
            state.SkipWithError("a child program failed");
            return;
        }
        state.SetIterationTime(run.wallMs / 1e3);
        cpuMs.push_back(run.cpuMs);
        floorCpuMs.push_back(floorRun.cpuMs);
        peakMB = std::max(peakMB, run.peakMiB * 1.048576);
        floorPeakMB = std::max(floorPeakMB, floorRun.peakMiB * 1.048576);
    }
    state.counters["cpu_ms"] = median(cpuMs);
    state.counters["peak_MB"] = peakMB;
    state.counters["floor_cpu_ms"] = median(floorCpuMs);
    state.counters["floor_peak_MB"] = floorPeakMB;
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // headless, unless told otherwise

    auto add = [](const char *name, std::vector<std::string> program,
                  std::vector<std::string> floor, int runs) {
        benchmark::RegisterBenchmark(name, runChildren, std::move(program), std::move(floor))
            ->UseManualTime()
            ->Iterations(runs)
            ->Unit(benchmark::kMillisecond);
    };
    add("Startup", {ProgramWindows}, {BareWindow}, 12);
    add("PictureShown/EightLevels199", {ProgramWindows, "eight"}, {ProgramWindows}, 3);
    add("PictureShown/Chain199", {ProgramWindows, "chain"}, {ProgramWindows}, 2);

    const std::vector<ComparisonRow> rows = {
        {"start-up to first paint, time",
         "the program's three windows",
         {"Startup", "cpu_ms"},
         {"Startup", "floor_cpu_ms"},
         "ms",
         "ratio <= 1.5",
         RatioAtMost(1.5)},
        {"start-up to first paint, peak memory",
         "the program's three windows",
         {"Startup", "peak_MB"},
         {"Startup", "floor_peak_MB"},
         "MB",
         "ratio <= 1.3",
         RatioAtMost(1.3)},
        {"peak memory, picture shown",
         "8 levels, 199 nodes",
         {"PictureShown/EightLevels199", "peak_MB"},
         {"PictureShown/EightLevels199", "floor_peak_MB"},
         "MB",
         "report",
         {}},
        {"peak memory, picture shown",
         "199 chain (key order)",
         {"PictureShown/Chain199", "peak_MB"},
         {"PictureShown/Chain199", "floor_peak_MB"},
         "MB",
         "< 400 MB",
         [](double program, double) { return program < 400; }},
    };
    return RunComparison(argc, argv, rows);
}
