// Setting up a lesson and handing it out, on the largest trees the keys allow: a tree of 197
// keys from a typed list and at random, taking that change back and doing it again, and the
// PDF handout of the longest run (a find of the deepest key in the chain of 197). The floor of
// the trees is inserting their keys into a search tree, as often as the lesson builds one; the
// floor of the handout is writing a PDF of as many empty pages with the same writer.

#include "BenchTrees.h"
#include "Comparison.h"
#include "Handout.h"
#include "HandoutPages.h"
#include "HandoutPdf.h"
#include "Lesson.h"
#include "ListOfKeys.h"
#include "RandomTree.h"
#include "TreeFile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <numeric>

namespace {

constexpr std::uint32_t Seed = 2024;

// Every key of -98..98 in the random order of the seed, as a teacher might type them.
std::vector<std::int32_t> randomKeys()
{
    return RandomTreeKeys(MaxRandomKeys, TreeShape::RandomOrder, Seed);
}

// The floor: the keys inserted into an empty search tree, `times` times.
void insertKeys(const std::vector<std::int32_t> &keys, int times)
{
    for (int n = 0; n < times; ++n) {
        BenchTrees::LiveTree live({});
        StepHistory::Pause quiet(live.history);
        for (const std::int32_t key : keys)
            live.tree.InsertKey(live.tree.Root, key);
        benchmark::DoNotOptimize(live.tree.Root.get());
    }
}

void FromList(benchmark::State &state)
{
    const std::string text = TreeFileText(randomKeys());
    Lesson lesson;
    for (auto _ : state)
        lesson.CreateFromKeys(ReadKeyList(text));
}

void AtRandom(benchmark::State &state)
{
    Lesson lesson;
    for (auto _ : state)
        lesson.CreateFromKeys(RandomTreeKeys(MaxRandomKeys, TreeShape::RandomOrder, Seed));
}

void InsertingTheKeys(benchmark::State &state)
{
    const std::vector<std::int32_t> keys = randomKeys();
    for (auto _ : state)
        insertKeys(keys, int(state.range(0)));
}

// Two trees of 197 keys, the second made after the first: each iteration takes the second
// back and makes it again, rebuilding a tree of 197 keys each time.
void UndoAndRedo(benchmark::State &state)
{
    Lesson lesson;
    lesson.CreateFromKeys(BenchTrees::BalancedKeys(-98, 98));
    lesson.CreateFromKeys(randomKeys());
    for (auto _ : state) {
        lesson.Undo();
        lesson.Redo();
    }
}

// A spreadsheet's column of 10 MB pasted into «Создать из списка…»: one number a line.
const std::string &pastedColumn()
{
    static const std::string column = [] {
        std::string text;
        for (int i = 0; text.size() < 10'000'000; ++i)
            text += std::to_string(i % 1000 - 500) + '\n';
        return text;
    }();
    return column;
}

// What the dialog does with it: the whole text read, cut down to its keys.
void LongPaste(benchmark::State &state)
{
    for (auto _ : state) {
        KeyListReader list;
        list.Read(pastedColumn(), false);
        benchmark::DoNotOptimize(TreeFileText(KeysOfList(list, ListRefusal::PasteDropped)));
    }
}

// The floor: the same text's tokens counted.
void CountingTokens(benchmark::State &state)
{
    for (auto _ : state) {
        std::size_t tokens = 0;
        bool inToken = false;
        for (const char c : pastedColumn()) {
            const bool blank = static_cast<unsigned char>(c) <= ' ';
            tokens += !blank && !inToken;
            inToken = !blank;
        }
        benchmark::DoNotOptimize(tokens);
    }
}

// The chain of 197 with the find of its deepest key prepared: 199 steps.
void prepareLongestRun(Lesson &lesson)
{
    std::vector<std::int32_t> chain(MaxRandomKeys);
    std::iota(chain.begin(), chain.end(), LeastFileKey);
    lesson.CreateFromKeys(chain);
    lesson.ChooseAction(Operation::Find);
    lesson.EditKey(std::to_string(GreatestFileKey));
    lesson.Next();
}

// The handout as the dialog offers it first: two steps a page, portrait.
void HandoutOfTheLongestRun(benchmark::State &state)
{
    Lesson lesson;
    prepareLongestRun(lesson);
    std::size_t pages = 0, bytes = 0;
    for (auto _ : state) {
        const PrintedHandout printed = LayOutHandout(MakeHandout(lesson), HandoutChoice{});
        pages = printed.pages.size();
        bytes = std::size_t(HandoutPdf(printed).size());
    }
    state.counters["pages"] = double(pages);
    state.counters["kB"] = double(bytes) / 1000;
}

void EmptyPdf(benchmark::State &state)
{
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        for (int page = 1; page < state.range(0); ++page)
            writer.newPage();
        painter.end();
        benchmark::DoNotOptimize(bytes.size());
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    Lesson longest;
    prepareLongestRun(longest);
    const int steps = longest.History().StepCount() - 1;
    const int pages = int(LayOutHandout(MakeHandout(longest), HandoutChoice{}).pages.size());

    benchmark::RegisterBenchmark("LessonTools/FromList197", FromList)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LessonTools/AtRandom197", AtRandom)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LessonTools/InsertingTheKeys197", InsertingTheKeys)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LessonTools/UndoAndRedo197", UndoAndRedo)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LessonTools/InsertingTheKeysTwice197", InsertingTheKeys)
        ->Arg(2)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LessonTools/LongPaste10MB", LongPaste)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LessonTools/CountingTokens10MB", CountingTokens)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LessonTools/HandoutOfChain197", HandoutOfTheLongestRun)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LessonTools/EmptyPdf", EmptyPdf)
        ->Arg(pages)
        ->Unit(benchmark::kMillisecond);

    // Each tree is read or drawn at random, built, laid out for its picture, copied as the
    // history's start step and kept in pre-order for undo: a few passes over the keys where the
    // floor makes one. The handout lays out and explains every step, and draws the part of each
    // around its way with the whole tree small beside it.
    const std::vector<ComparisonRow> rows = {
        {"tree from a list",
         "197 keys",
         {"LessonTools/FromList197", {}},
         {"LessonTools/InsertingTheKeys197", {}},
         "ms",
         "ratio <= 5",
         RatioAtMost(5)},
        {"tree at random",
         "197 keys",
         {"LessonTools/AtRandom197", {}},
         {"LessonTools/InsertingTheKeys197", {}},
         "ms",
         "ratio <= 5",
         RatioAtMost(5)},
        {"undo and redo",
         "197 keys each way",
         {"LessonTools/UndoAndRedo197", {}},
         {"LessonTools/InsertingTheKeysTwice197", {}},
         "ms",
         "ratio <= 5",
         RatioAtMost(5)},
        // The user pastes and waits: the answer within a second, whatever the floor.
        {"long paste into a list",
         "10 MB, one number a line",
         {"LessonTools/LongPaste10MB", {}},
         {"LessonTools/CountingTokens10MB", {}},
         "ms",
         "<= 1000 ms",
         AtMost(1000)},
        {"handout PDF",
         "197 chain, " + std::to_string(steps) + " steps, " + std::to_string(pages) + " pages",
         {"LessonTools/HandoutOfChain197", {}},
         {"LessonTools/EmptyPdf", {}},
         "ms",
         "ratio <= 20",
         RatioAtMost(20)},
    };
    return RunComparison(argc, argv, rows);
}
