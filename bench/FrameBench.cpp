// One frame of a transition between two steps as the window paints it: the frame described
// (Transition::At) and painted into the part of the picture a view of the window's size shows,
// at its own size around the place that changes and shrunk to the view's width, on a screen of
// one and of two pixels a unit. The transitions move every node: deleting the root of the chain
// of 197 keys (each node one level up), and deleting the root of 199 random keys by its
// predecessor. The floor is one fill of a raster of the view.

#include "BenchTrees.h"
#include "Comparison.h"
#include "FramePicture.h"
#include "Raster.h"
#include "StepLook.h"
#include "Transition.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const QSize View(Geometry::ViewWidth, Geometry::ViewHeight);

struct Pictures
{
    TreeLayout before, after;
};

// The last step of deleting the tree's root and the step before it.
Pictures deleteRoot(const std::vector<int> &keys)
{
    BenchTrees::LiveTree live(keys);
    SearchTree &tree = live.tree;
    tree.StartHistoryAfresh();
    tree.DeleteKey(tree.Root->Key, tree.Root);
    const auto picture = [&](int n) {
        const TStep &step = tree.History.Steps(n);
        return LayOutTree(step.Snapshot.get(), step.Key1, step.Key2, step.Hit);
    };
    const int last = tree.History.StepCount() - 1;
    return {picture(last - 1), picture(last)};
}

// The chain of the 197 keys a tree file holds, in ascending order.
std::vector<int> chain197()
{
    std::vector<int> keys;
    for (int key = -98; key <= 98; ++key)
        keys.push_back(key);
    return keys;
}

// Frames through the transition, each painted where the view shows it: at its own size the
// view keeps the root's place in sight, as it follows the step's node; shrunk, it shows the
// picture from its top.
void paintFrames(benchmark::State &state, const std::vector<int> &keys, bool shrunk, qreal ratio)
{
    const Pictures pictures = deleteRoot(keys);
    QImage view(View * ratio, QImage::Format_RGB32);
    view.setDevicePixelRatio(ratio);
    int frames = 0;
    for (auto _ : state) {
        const double t = 0.1 + 0.8 * (frames++ % 9) / 8;
        const Transition::Frame frame = Transition::At(pictures.before, pictures.after, t);
        const Size size = frame.size;
        QRect target(0, 0, size.width, size.height);
        if (shrunk) {
            target.setSize(QSize(Geometry::ViewWidth, ShrunkHeight(size)));
        } else {
            const Point root = pictures.before.nodes.front().centre;
            const Point scroll =
                StepLook::ScrollToShow(root, {0, 0}, {View.width(), View.height()}, size);
            target.translate(-scroll.x, -scroll.y);
        }
        QPainter painter(&view);
        TreePicture::PaintFrame(painter, frame, target, QRect({}, View));
        painter.end();
        benchmark::DoNotOptimize(view.constBits());
    }
    state.SetLabel(std::to_string(pictures.before.nodes.size()) + " nodes, " +
                   std::to_string(pictures.before.size.width) + "x" +
                   std::to_string(pictures.before.size.height));
}

// The least a frame does: fill a raster of the view.
void fillView(benchmark::State &state, qreal ratio)
{
    for (auto _ : state) {
        Raster raster(QRect({}, View), ratio);
        benchmark::DoNotOptimize(raster.image().constBits());
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    struct Shape
    {
        const char *name;
        const char *text;
        std::vector<int> keys;
    };
    const Shape shapes[] = {
        {"Chain197", "197 chain, root deleted", chain197()},
        {"Random199", "random 199, root deleted", BenchTrees::Random199()},
    };
    std::vector<ComparisonRow> rows;
    for (const qreal ratio : {1.0, 2.0}) {
        const std::string density = ratio == 1 ? "Ratio1" : "Ratio2";
        const std::string floor = "FillView/" + density;
        benchmark::RegisterBenchmark(floor.c_str(), fillView, ratio)->Unit(benchmark::kMillisecond);
        for (const Shape &shape : shapes)
            for (const bool shrunk : {false, true}) {
                const std::string name = std::string("Frame/") + shape.name +
                                         (shrunk ? "/Shrunk/" : "/Natural/") + density;
                benchmark::RegisterBenchmark(name.c_str(), paintFrames, shape.keys, shrunk, ratio)
                    ->Unit(benchmark::kMillisecond);
                rows.push_back({std::string("transition frame, ") +
                                    (shrunk ? "shrunk" : "natural size") + ", ratio " +
                                    (ratio == 1 ? "1" : "2"),
                                shape.text,
                                {name, {}},
                                {floor, {}},
                                "ms",
                                "<= 4 ms (1/4 frame)",
                                AtMost(4)});
            }
    }
    return RunComparison(argc, argv, rows);
}
