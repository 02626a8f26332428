// Preparing a run, as the first "Далее" after choosing an action does it: the history started
// afresh with the start step, then the operation, which records a copy of the whole tree for
// every node it looks at. The floor copies the same tree as many times as the run records
// steps, releasing the copies of the round before, as emptying the history does.

#include "BenchTrees.h"
#include "Comparison.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using BenchTrees::LiveTree;

// The operation, and what puts the tree back as it was (run outside the measured time).
struct Operation
{
    std::function<void(LiveTree &)> run;
    std::function<void(LiveTree &)> undo;
};

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Each iteration prepares the run (measured), puts the tree back, then measures the floor on
// the same tree, so that both meet the same load of the machine.
void prepareRun(benchmark::State &state, const std::vector<int> &keys, const Operation &op)
{
    LiveTree live(keys);
    std::vector<PNode> copies;
    double floorMs = 0;
    for (auto _ : state) {
        live.tree.StartHistoryAfresh();
        op.run(live);

        state.PauseTiming();
        copies.resize(std::size_t(live.history.StepCount() - 1));
        {
            StepHistory::Pause quiet(live.history);
            op.undo(live);
        }
        const double start = threadCpuMs();
        for (PNode &copy : copies)
            copy = CopyTree(live.tree.Root.get()); // releases the copy of the round before
        benchmark::ClobberMemory();
        floorMs += threadCpuMs() - start;
        state.ResumeTiming();
    }
    state.counters["steps"] = double(copies.size());
    state.counters["floor_ms"] = floorMs / double(state.iterations());
}

// The random tree without its deepest key, which the insertion then puts back.
std::vector<int> randomWithoutDeepest(int &deepest)
{
    std::vector<int> keys = BenchTrees::Random199();
    deepest = BenchTrees::DeepestKey(LiveTree(keys).tree.Root.get());
    std::erase(keys, deepest);
    return keys;
}

} // namespace

int main(int argc, char **argv)
{
    const int chainEnd = 99;
    int randomKey = 0;
    const std::vector<int> random = randomWithoutDeepest(randomKey);

    const Operation find{[=](LiveTree &t) { t.tree.FindKey(t.tree.Root.get(), chainEnd); },
                         [](LiveTree &) {}};
    const Operation remove{[=](LiveTree &t) { t.tree.DeleteKey(chainEnd, t.tree.Root); },
                           [=](LiveTree &t) { t.tree.InsertKey(t.tree.Root, chainEnd); }};
    const Operation insert{[=](LiveTree &t) { t.tree.InsertKey(t.tree.Root, randomKey); },
                           [=](LiveTree &t) { t.tree.DeleteKey(randomKey, t.tree.Root); }};

    struct Case
    {
        const char *name;
        const char *text;
        std::vector<int> keys;
        Operation op;
    };
    const Case cases[] = {
        {"FindDeepestInChain199", "find deepest key, 199 chain", BenchTrees::Chain199(), find},
        {"DeleteDeepestInChain199", "delete deepest key, 199 chain", BenchTrees::Chain199(),
         remove},
        {"InsertIntoRandom", "insert into random tree", random, insert},
    };

    std::vector<ComparisonRow> rows;
    for (const Case &c : cases) {
        const std::string prepare = std::string("PrepareRun/") + c.name;
        benchmark::RegisterBenchmark(prepare.c_str(), prepareRun, c.keys, c.op)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5) // the ratio is near its goal: the median of five is steadier
            ->DisplayAggregatesOnly(true);
        rows.push_back({"preparing a run",
                        c.text,
                        {prepare, {}},
                        {prepare, "floor_ms"},
                        "ms",
                        "ratio <= 1.5",
                        RatioAtMost(1.5)});
    }
    return RunComparison(argc, argv, rows);
}
