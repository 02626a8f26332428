// Start-up to the first painted main window, and the peak memory of the program at start and
// with a large picture shown. Each run is a child process of the benchmark's own: one that
// starts the program's windows as app/main.cpp does (and may then show a tree), and, as the
// floor, one with a bare Qt window or the program at start. They run in data/, where the
// program finds its help text, or in a folder with a help text of 20 MB against one without.

#include "ChildProcess.h"
#include "Comparison.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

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

struct Child
{
    std::vector<std::string> command;
    std::string folder = DataDirectory; // its working directory
};

// A folder of its own for a start-up, with a help text of the given size, or none; removed at
// exit.
std::string folderWithHelpText(std::size_t bytes)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("kronolis-bench-" + std::to_string(getpid()) + "-" + std::to_string(bytes));
    std::filesystem::create_directories(folder);
    if (bytes > 0) {
        std::string line(79, 'a');
        line += '\n';
        std::ofstream text(folder / "Readme.txt", std::ios::binary);
        for (std::size_t written = 0; written < bytes; written += line.size())
            text << line;
    }
    static std::vector<std::filesystem::path> made;
    if (made.empty())
        std::atexit([] {
            for (const auto &path : made)
                std::filesystem::remove_all(path);
        });
    made.push_back(folder);
    return folder.string();
}

// Runs the program's child and the floor's child in turn, so that both meet the same load of
// the machine. The figures are the median CPU time and the largest peak memory.
void runChildren(benchmark::State &state, const Child &program, const Child &floor)
{
    const auto run = [](const Child &child) { return RunChild(child.command, child.folder); };
    // Once unmeasured, so the libraries and fonts are in the page cache for every run.
    if (!run(program).succeeded || !run(floor).succeeded) {
        state.SkipWithError("a child program failed");
        return;
    }
    std::vector<double> cpuMs, floorCpuMs;
    double peakMB = 0, floorPeakMB = 0;
    for (auto _ : state) {
        const ChildRun programRun = run(program);
        const ChildRun floorRun = run(floor);
        if (!programRun.succeeded || !floorRun.succeeded) {
            state.SkipWithError("a child program failed");
            return;
        }
        state.SetIterationTime(programRun.wallMs / 1e3);
        cpuMs.push_back(programRun.cpuMs);
        floorCpuMs.push_back(floorRun.cpuMs);
        peakMB = std::max(peakMB, programRun.peakMiB * 1.048576);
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

    auto add = [](const char *name, Child program, Child floor, int runs) {
        benchmark::RegisterBenchmark(name, runChildren, std::move(program), std::move(floor))
            ->UseManualTime()
            ->Iterations(runs)
            ->Unit(benchmark::kMillisecond);
    };
    add("Startup", {{ProgramWindows}}, {{BareWindow}}, 12);
    add("Startup/HelpText20MB", {{ProgramWindows}, folderWithHelpText(20'000'000)},
        {{ProgramWindows}, folderWithHelpText(0)}, 8);
    add("PictureShown/EightLevels199", {{ProgramWindows, "eight"}}, {{ProgramWindows}}, 3);
    add("PictureShown/Chain199", {{ProgramWindows, "chain"}}, {{ProgramWindows}}, 2);
    add("PictureShown/Chain199Shrunk", {{ProgramWindows, "chain", "shrunk"}}, {{ProgramWindows}},
        2);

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
        {"start-up with a help text of 20 MB, time",
         "against no help text",
         {"Startup/HelpText20MB", "cpu_ms"},
         {"Startup/HelpText20MB", "floor_cpu_ms"},
         "ms",
         "ratio <= 1.1",
         RatioAtMost(1.1)},
        {"start-up with a help text of 20 MB, peak memory",
         "against no help text",
         {"Startup/HelpText20MB", "peak_MB"},
         {"Startup/HelpText20MB", "floor_peak_MB"},
         "MB",
         "ratio <= 1.02",
         RatioAtMost(1.02)},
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
         "ratio < 1.5",
         [](double program, double floor) { return program < 1.5 * floor; }},
        {"peak memory, picture shown",
         "199 chain, shrunk view",
         {"PictureShown/Chain199Shrunk", "peak_MB"},
         {"PictureShown/Chain199Shrunk", "floor_peak_MB"},
         "MB",
         "ratio < 1.5",
         [](double program, double floor) { return program < 1.5 * floor; }},
    };
    return RunComparison(argc, argv, rows);
}
