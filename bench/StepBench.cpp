// One step forward as the user sees it: a click of "Далее" on the real main window draws the
// next step of a run and asks for a repaint, and the repaint paints the visible part of the
// paint box from the step's layout. The floor is one fill of a raster of the visible area.

#include "BenchTrees.h"
#include "Comparison.h"
#include "ProgramLook.h"
#include "TForm1.h"
#include "WindowDriver.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPaintEvent>

#include <benchmark/benchmark.h>

namespace {

// Counts the paint box's repaints and keeps the area each one had to paint.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    QRect lastArea;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            lastArea = static_cast<QPaintEvent *>(event)->rect();
        }
        return false;
    }
};

// The main window, shown, with the tree in it and a run of the action on its deepest key
// prepared, so that every later click of "Далее" or "Назад" only moves and draws.
class SteppingWindow
{
public:
    SteppingWindow(const std::vector<int> &keys, bool shrunk, int action = WindowDriver::Find)
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the main window was never shown");
        driver.buildTree(keys);
        if (shrunk)
            driver.click("CheckBox1");
        const BenchTrees::LiveTree live(keys);
        const int deepest = BenchTrees::DeepestKey(live.tree.Root.get());
        const int depth = BenchTrees::DepthOf(live.tree.Root.get(), deepest);
        // Entry 2 is the first step drawn; finding the deepest key visits every node on its
        // path and then shows the target, deleting it shows the target and the tree after.
        lastPos = 2 + depth + 1;
        driver.choose(action);
        driver.typeKey(deepest);
        driver.click("Button3"); // runs the action and draws entry 2
        // The first pictures of a large tree bring in the scroll bars, which lay out and paint
        // the scroll box again: let that settle before counting.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        driver.find<QWidget>("PaintBox1")->installEventFilter(&counter);
    }

    // Clicks "Далее" or "Назад" and lets the window repaint what the click changed.
    void step(bool forward = true)
    {
        driver.click(forward ? "Button3" : "Button4");
        pos += forward ? 1 : -1;
        QCoreApplication::processEvents();
    }

    void goToLastStep()
    {
        while (!atLastStep())
            step();
    }

    bool atLastStep() const { return pos >= lastPos; }
    // Back to the run's first step; the paints this takes are not counted.
    void rewind()
    {
        const int paints = counter.paints;
        while (pos > 2)
            step(false);
        counter.paints = paints;
    }

    QSize pictureSize() const { return driver.find<QWidget>("PaintBox1")->size(); }

    TForm1 form;
    WindowDriver driver{form};
    PaintCounter counter;
    int pos = 2;
    int lastPos = 2;
};

void report(benchmark::State &state, const SteppingWindow &window, int steps)
{
    if (window.counter.paints != steps) {
        state.SkipWithError("a click did not lead to exactly one repaint of the paint box");
        return;
    }
    const QSize size = window.pictureSize();
    const QRect area = window.counter.lastArea;
    state.SetLabel(QStringLiteral("picture %1x%2, repainted %3x%4")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(area.width())
                       .arg(area.height())
                       .toStdString());
}

void stepForward(benchmark::State &state, const std::vector<int> &keys, bool shrunk)
{
    SteppingWindow window(keys, shrunk);
    int steps = 0;
    for (auto _ : state) {
        if (window.atLastStep()) {
            state.PauseTiming();
            window.rewind();
            state.ResumeTiming();
        }
        window.step();
        ++steps;
    }
    report(state, window, steps);
}

// Steps back and forth between the last two steps of deleting the deepest key: the target
// step and the final step, whose tree has lost that key, so every step draws a new tree.
void stepToChangedTree(benchmark::State &state, const std::vector<int> &keys)
{
    SteppingWindow window(keys, false, WindowDriver::Delete);
    window.goToLastStep();
    window.counter.paints = 0;
    bool forward = false;
    int steps = 0;
    for (auto _ : state) {
        window.step(forward);
        forward = !forward;
        ++steps;
    }
    report(state, window, steps);
}
// The least a repaint of the visible part of the scroll box does: fill it.
void fillVisibleArea(benchmark::State &state)
{
    QImage raster(829, 453, QImage::Format_RGB32);
    raster.fill(Qt::white); // the first fill also maps the memory in: not part of the floor
    for (auto _ : state) {
        raster.fill(Qt::white);
        benchmark::ClobberMemory();
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(raster.width()).arg(raster.height()).toStdString());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUpApplication();

    struct Shape
    {
        const char *name;
        const char *text;
        std::vector<int> keys;
        double goalMs;
    };
    const Shape shapes[] = {
        {"FullThree", "full 3 levels", BenchTrees::FullThree(), 2},
        {"EightLevels199", "8 levels, 199 nodes", BenchTrees::EightLevels199(), 2},
        {"Random199", "random 199 keys", BenchTrees::Random199(), 16},
        {"Chain199", "199 chain (key order)", BenchTrees::Chain199(), 16},
    };

    // A tree whose last delete step loses a level: a picture of another size, drawn whole.
    const Shape eightToSeven = {"EightToSevenLevels", "8 levels <-> 7 levels, 128 nodes",
                                BenchTrees::SevenLevelsAndOne(), 2};

    const auto registerInMs = [](const std::string &name, auto function, auto... arguments) {
        benchmark::RegisterBenchmark(name.c_str(), function, arguments...)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    };
    // Every row compares a step with one fill of a raster of the visible area.
    std::vector<ComparisonRow> rows;
    const auto addRow = [&](const char *what, const char *kind, const Shape &shape, double goalMs,
                            auto function, auto... arguments) {
        const std::string step = std::string(kind) + "/" + shape.name;
        registerInMs(step, function, shape.keys, arguments...);
        rows.push_back({what,
                        shape.text,
                        {step, {}},
                        {"FillVisibleArea", {}},
                        "ms",
                        goalMs == 2 ? "<= 2 ms" : "<= 16 ms (one frame)",
                        AtMost(goalMs)});
    };

    registerInMs("FillVisibleArea", fillVisibleArea);
    for (const Shape &shape : shapes)
        addRow("one step forward, as seen", "Step", shape, shape.goalMs, stepForward, false);
    // Steps to a tree that differs from the one shown: one node fewer.
    for (const Shape &shape : {shapes[1], eightToSeven, shapes[3]})
        addRow("one step to a changed tree", "StepToChangedTree", shape, shape.goalMs,
               stepToChangedTree);
    // The shrunk view paints the whole picture scaled down instead of the visible part.
    for (const Shape &shape : {shapes[1], shapes[3]})
        addRow("one step forward, shrunk view", "StepShrunk", shape, 16, stepForward, true);
    return RunComparison(argc, argv, rows);
}
