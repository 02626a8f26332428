// One step forward as the user sees it: a click of "Далее" on the real main window draws the
// next step of a run and asks for a repaint, and the repaint copies the picture into the
// visible part of the paint box. The floor is one fill of a raster of the picture's size.

#include "BenchTrees.h"
#include "Comparison.h"
#include "PaintBox.h"
#include "RadioGroup.h"
#include "TForm1.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int DeleteAction = 1;
constexpr int FindAction = 2;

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
    SteppingWindow(const std::vector<int> &keys, bool shrunk, int action = FindAction)
    {
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the main window was never shown");
        QTest::mouseClick(form->Button1, Qt::LeftButton); // "Создать"
        {
            StepHistory::Pause quiet(form->History);
            for (int key : keys)
                form->Tree.InsertKey(form->Tree.Root, key);
        }
        if (shrunk)
            QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        QRadioButton *item = form->RadioGroup1->item(action);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
        form->Edit1->setFocus();
        QTest::keyClicks(form->Edit1,
                         QString::number(BenchTrees::DeepestKey(form->Tree.Root.get())));
        QTest::mouseClick(form->Button3, Qt::LeftButton); // runs the action
        // The first pictures of a large tree bring in the scroll bars, which lay out and paint
        // the scroll box again: let that settle before counting.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        form->PaintBox1->installEventFilter(&counter);
    }

    // Clicks "Далее" or "Назад" and lets the window repaint what the click changed.
    void step(bool forward = true)
    {
        QTest::mouseClick(forward ? form->Button3 : form->Button4, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void goToLastStep()
    {
        while (!atLastStep())
            step();
    }

    bool atLastStep() const { return form->History.StepPos >= form->History.StepCount() - 1; }
    // Back to the first step of the run without drawing; the next click draws the second.
    void rewind() { form->History.StepPos = 1; }

    QSize pictureSize() const { return form->Drawing.Picture.image().size(); }

    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    PaintCounter counter;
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
    SteppingWindow window(keys, false, DeleteAction);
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
void fillRaster(benchmark::State &state, const std::vector<int> &keys)
{
    const BenchTrees::LiveTree live(keys);
    QImage raster(TreePicture::SizeFor(live.tree.Root.get()), QImage::Format_RGB32);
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
    // Every row compares a step with one fill of a raster of the shape's picture size.
    std::vector<ComparisonRow> rows;
    const auto addRow = [&](const char *what, const char *kind, const Shape &shape, double goalMs,
                            auto function, auto... arguments) {
        const std::string step = std::string(kind) + "/" + shape.name;
        registerInMs(step, function, shape.keys, arguments...);
        rows.push_back({what,
                        shape.text,
                        {step, {}},
                        {std::string("FillRaster/") + shape.name, {}},
                        "ms",
                        goalMs == 2 ? "<= 2 ms" : "<= 16 ms (one frame)",
                        AtMost(goalMs)});
    };

    for (const Shape &shape : {shapes[0], shapes[1], shapes[2], shapes[3], eightToSeven})
        registerInMs(std::string("FillRaster/") + shape.name, fillRaster, shape.keys);
    for (const Shape &shape : shapes)
        addRow("one step forward, as seen", "Step", shape, shape.goalMs, stepForward, false);
    // Steps to a tree that differs from the one shown: one node fewer.
    for (const Shape &shape : {shapes[1], eightToSeven, shapes[3]})
        addRow("one step to a changed tree", "StepToChangedTree", shape, shape.goalMs,
               stepToChangedTree);
    // The shrunk view copies the whole picture scaled down instead of the visible part.
    for (const Shape &shape : {shapes[1], shapes[3]})
        addRow("one step forward, shrunk view", "StepShrunk", shape, 16, stepForward, true);
    return RunComparison(argc, argv, rows);
}
