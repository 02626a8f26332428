// Practice on a random tree of 100 keys: the time from a click in the picture to its verdict
// being ready to show, the explanations made and the picture laid out again with its marks.
// The floor is laying out the picture of the same tree once, which every answer does at least.

#include "Comparison.h"
#include "Explanation.h"
#include "Lesson.h"
#include "RandomTree.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int Keys = 100;
constexpr std::uint32_t Seed = 2024;

std::vector<std::int32_t> treeKeys()
{
    return RandomTreeKeys(Keys, TreeShape::RandomOrder, Seed);
}

// The deepest key missing from the tree's range, so that its insertion asks the most questions.
std::int32_t missingKey(const std::vector<std::int32_t> &keys)
{
    for (std::int32_t key = -98; key <= 98; ++key)
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            return key;
    return 0;
}

// Each iteration clicks the centre of the place asked for; a run answered to its end is
// prepared again outside the time measured.
void ClickToVerdict(benchmark::State &state)
{
    const std::vector<std::int32_t> keys = treeKeys();
    const std::string key = std::to_string(missingKey(keys));
    Lesson lesson;
    lesson.CreateFromKeys(keys);
    lesson.Practise(true);
    lesson.ChooseAction(Operation::Insert);
    const auto prepare = [&] {
        lesson.EditKey(key);
        lesson.Next();
    };
    prepare();
    int runs = 1;
    for (auto _ : state) {
        if (!lesson.Practice().asked) {
            state.PauseTiming();
            prepare();
            ++runs;
            state.ResumeTiming();
        }
        const Point click = *CentreOf(lesson.Picture(), lesson.Practice().asked->answer);
        lesson.AnswerAt(click, 4);
        const Explanation shown = Explain(lesson);
        benchmark::DoNotOptimize(shown.verdict.data());
        benchmark::DoNotOptimize(lesson.Picture().answerMarks.data());
        if (!shown.verdictRight)
            state.SkipWithError("the click did not answer right");
    }
    state.counters["answers per run"] = double(state.iterations()) / runs;
}

void LayOutOnce(benchmark::State &state)
{
    Lesson lesson;
    lesson.CreateFromKeys(treeKeys());
    const TNode *root = lesson.Tree().Root.get();
    for (auto _ : state)
        benchmark::DoNotOptimize(LayOutTree(root, NoKey, NoKey, 0).nodes.data());
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("Practice/ClickToVerdict100", ClickToVerdict)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Practice/LayOut100", LayOutOnce)->Unit(benchmark::kMillisecond);
    // An answer finds the place under the click, takes the step, judges it, lays the picture
    // out again with its places and marks and explains it: a few passes over the nodes. It
    // must be ready well within a frame of the screen.
    const std::vector<ComparisonRow> rows = {
        {"practice: click to verdict",
         std::to_string(Keys) + " keys at random",
         {"Practice/ClickToVerdict100", {}},
         {"Practice/LayOut100", {}},
         "ms",
         "<= 16 ms",
         AtMost(16)},
    };
    return RunComparison(argc, argv, rows);
}
