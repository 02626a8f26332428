// One step forward as the user sees it: a click of "Далее" on the real main window draws the
// next step of a run and asks for a repaint, and the repaint paints the visible part of the
// paint box from the step's layout. The floor is one fill of a raster of the visible area.

#include "BenchTrees.h"
#include "Comparison.h"
#include "PictureMotion.h"
#include "ProgramLook.h"
#include "TForm1.h"
#include "WindowDriver.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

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

// The main window with a tree file's keys loaded and an operation chosen from the menu
// «Действие» (its place in Operations()), run on the key, so that every later click of
// "Далее" only moves and draws. The run's steps are counted on a tree of the same keys.
// Delete replaces by the successor here.
class OperationWindow
{
public:
    OperationWindow(const std::vector<int> &keys, int operation, int key)
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the main window was never shown");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tree.btf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("the tree file cannot be written");
        for (int each : keys)
            file.write(QByteArray::number(each) + ' ');
        file.close();
        form.OpenTreeFile(path);
        // Delete replaces by the successor; no other operation minds.
        driver.find<QAction>("NDeleteBySuccessor")->trigger();
        driver.find<QAction>(qPrintable(QStringLiteral("NOperation%1").arg(operation)))->trigger();
        const OperationRow &row = Row(Operations()[std::size_t(operation)], Replacement::Successor);
        if (row.takesKey)
            driver.typeKey(key);
        BenchTrees::LiveTree live(keys);
        live.tree.StartHistoryAfresh();
        row.run(live.tree, key);
        lastPos = live.history.StepCount() - 1;
        driver.click("Button3"); // runs the operation and draws entry 2
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        driver.find<QWidget>("PaintBox1")->installEventFilter(&counter);
    }

    void step(bool forward = true)
    {
        driver.click(forward ? "Button3" : "Button4");
        pos += forward ? 1 : -1;
        QCoreApplication::processEvents();
    }

    TForm1 form;
    WindowDriver driver{form};
    PaintCounter counter;
    int pos = 2;
    int lastPos = 2;
};

// Steps forward through the whole run, and back to its first step outside the measured time.
void stepThroughOperation(benchmark::State &state, const std::vector<int> &keys, int operation,
                          int key)
{
    OperationWindow window(keys, operation, key);
    int steps = 0;
    for (auto _ : state) {
        if (window.pos >= window.lastPos) {
            state.PauseTiming();
            const int paints = window.counter.paints;
            while (window.pos > 2)
                window.step(false);
            window.counter.paints = paints;
            state.ResumeTiming();
        }
        window.step();
        ++steps;
    }
    if (window.counter.paints != steps) {
        state.SkipWithError("a click did not lead to exactly one repaint of the paint box");
        return;
    }
    state.SetLabel(std::to_string(window.lastPos - 1) + " steps in the run");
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
    // Settings of its own: none of the user's, and none left behind.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication application(argc, argv);
    SetUpApplication();
    // A step's own work and its picture drawn whole; the frames of its way are bench_frame's.
    PictureMotion::HoldStill(true);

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

    // The operations of the menu «Действие» beyond the four radio buttons, and deleting by the
    // successor, each through its whole run on a chain of the 197 keys a tree file holds.
    std::vector<int> ascending, descending, deepSuccessor;
    for (int k = -98; k <= 98; ++k) {
        ascending.push_back(k);
        descending.insert(descending.begin(), k);
    }
    // -97 at the root, -98 on its left, and on its right 98 with a chain of left children down
    // to -96, the successor of -97.
    deepSuccessor = {-97, -98};
    for (int k = 98; k >= -96; --k)
        deepSuccessor.push_back(k);
    const auto place = [](Operation operation) {
        const auto all = Operations();
        return int(std::find(all.begin(), all.end(), operation) - all.begin());
    };
    const struct
    {
        const char *name;
        const char *text;
        std::vector<int> keys;
        Operation operation;
        int key;
    } operations[] = {
        {"PreOrderChain197", "pre-order walk, 197 chain", ascending, Operation::PreOrderWalk, 0},
        {"PostOrderChain197", "post-order walk, 197 chain", ascending, Operation::PostOrderWalk, 0},
        {"LevelOrderChain197", "level-order walk, 197 chain", ascending, Operation::LevelOrderWalk,
         0},
        {"MinimumChain197", "minimum, 197 chain (descending)", descending, Operation::Minimum, 0},
        {"MaximumChain197", "maximum, 197 chain", ascending, Operation::Maximum, 0},
        {"SuccessorChain197", "successor of the greatest, 197 chain", ascending,
         Operation::Successor, 98},
        {"PredecessorChain197", "predecessor of the greatest, 197 chain", ascending,
         Operation::Predecessor, 98},
        {"DeleteBySuccessor197", "delete by successor, successor 195 deep", deepSuccessor,
         Operation::Delete, -97},
    };
    for (const auto &each : operations) {
        const Shape shape{each.name, each.text, each.keys, 16};
        addRow("one step forward, as seen", "StepThrough", shape, 16, stepThroughOperation,
               place(each.operation), each.key);
    }
    return RunComparison(argc, argv, rows);
}
