#include "TreePicture.h"

#include "KeyLists.h"
#include "NodeColours.h"
#include "PictureProbe.h"
#include "Raster.h"
#include "SearchPath.h"
#include "TreeShape.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

const std::vector<int> FullThree = {50, 30, 70, 20, 40, 60, 80};
const std::vector<int> ZigzagNine = {50, 10, 40, 20, 30, 25, 27, 26, 28, 29};

QRect wholeOf(const TreeLayout &layout)
{
    return QRect(0, 0, layout.size.width, layout.size.height);
}

QPoint at(Point p)
{
    return QPoint(p.x, p.y);
}

// A tree and a step's picture of it, painted whole or in parts.
class TreePictureTest : public testing::Test
{
protected:
    std::unique_ptr<LiveTree> live;
    TreeLayout layout;
    QImage image;  // painted last; kept when the test fails
    QPoint origin; // of `image` in the picture

    void lay(const std::vector<int> &keys, int key1 = NoKey, int key2 = NoKey, int hit = 0)
    {
        live = std::make_unique<LiveTree>(keys);
        layout = LayOutTree(live->tree.Root.get(), key1, key2, std::uint8_t(hit));
    }

    // The intervals of the way of a search for the key, written as the program writes them.
    void showBounds(int key)
    {
        const TNode *tree = live->tree.Root.get();
        layout.bounds = LabelBounds(layout, tree, SearchPath(tree, key), [](const KeyInterval &i) {
            return "(" + (i.low ? std::to_string(*i.low) : "\u2212\u221e") + "; " +
                   (i.high ? std::to_string(*i.high) : "+\u221e") + ")";
        });
    }

    void paint(QRect area)
    {
        image = TreePicture::PaintedArea(layout, area);
        origin = area.topLeft();
    }
    void paintWhole() { paint(wholeOf(layout)); }

    QColor pixel(int x, int y) const { return PixelAt(image, x - origin.x(), y - origin.y()); }
    testing::AssertionResult has(int x, int y, QColor colour) const
    {
        return HasColour(image, x - origin.x(), y - origin.y(), colour);
    }

    // A node painted at (x, y): its fill away from the text, its black outline, and white
    // outside it. An edge that comes in nearly flat from far to the left reaches the node
    // along its row: then the white is looked for on the right.
    void expectNode(int x, int y, QColor fill, bool edgeFromTheLeft = false)
    {
        SCOPED_TRACE(testing::Message() << "node at (" << x << ", " << y << ")");
        EXPECT_TRUE(has(x - 10, y, fill));
        EXPECT_TRUE(has(x, y - 10, fill));
        EXPECT_TRUE(has(x + 9, y + 9, fill));
        EXPECT_TRUE(has(x - 15, y, Black));
        EXPECT_TRUE(has(x, y - 15, Black));
        EXPECT_TRUE(has(edgeFromTheLeft ? x + 17 : x - 17, y, White));
    }

    // Some pixel within one pixel of the point lies on a black line.
    bool blackNear(int x, int y) const
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (pixel(x + dx, y + dy) == Black)
                    return true;
        return false;
    }

    // Pixels of the intervals' ink, smoothed against the paper or not, in the rectangle.
    int inked(QRect part) const
    {
        int n = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x) {
                const QColor c = pixel(x, y);
                n += c.isValid() && c.blue() - c.red() > 60;
            }
        return n;
    }

    int count(QColor colour) const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    }

    void TearDown() override { KeepPictureOnFailure(image); }
};

TEST_F(TreePictureTest, EmptyTreeIsWhite)
{
    lay({});
    paintWhole();
    QImage white(825, 449, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(image, white);
}

TEST_F(TreePictureTest, SingleNode)
{
    lay({7});
    paintWhole();
    EXPECT_EQ(image.size(), QSize(825, 449));
    expectNode(412, 30, Silver);
    EXPECT_TRUE(has(412, 14, White));
    EXPECT_TRUE(has(412, 46, White)); // no edge leads to the root from outside
    // The key's text starts at (407, 25): dark pixels there, and none left of it.
    int dark = 0;
    for (int x = 407; x < 415; ++x)
        for (int y = 25; y < 37; ++y)
            dark += pixel(x, y).lightness() < 100;
    EXPECT_GT(dark, 3);
    for (int y = 25; y < 37; ++y)
        EXPECT_TRUE(has(406, y, Silver));
}

// The intervals of a search's way stand beside its nodes in their ink, on paper, the circles
// untouched; the empty place where it ends hangs by a dashed link. Without them nothing in the
// picture has that ink.
TEST_F(TreePictureTest, IntervalsStandBesideTheNodesOnTheWay)
{
    lay({50, 30, 70, 20, 40}, 40);
    paintWhole();
    EXPECT_EQ(inked(wholeOf(layout)), 0);
    showBounds(35);
    paintWhole();
    // 50 (412, 30) and 40 (309, 170) on their right, 30 (206, 100) on its left, the empty
    // left place of 40 at (258, 240) under its link.
    const QRect besideFifty(434, 25, 56, 14), besideThirty(128, 95, 56, 14),
        besideForty(331, 165, 56, 14), atThePlace(230, 235, 56, 14);
    for (const QRect &box : {besideFifty, besideThirty, besideForty, atThePlace})
        EXPECT_GT(inked(box), 20) << box.x() << ", " << box.y();
    const QRect link(QPoint(258, 185), QPoint(309, 234)); // from under 40 to the place's text
    EXPECT_GT(inked(link), 15) << "dashed";
    EXPECT_LT(inked(link), 45) << "dashed";
    EXPECT_EQ(inked(wholeOf(layout)), inked(besideFifty) + inked(besideThirty) +
                                          inked(besideForty) + inked(atThePlace) + inked(link));
    expectNode(412, 30, Silver);
    expectNode(206, 100, Silver);
    expectNode(309, 170, Red);
    expectNode(103, 170, Silver);
    EXPECT_TRUE(has(440, 20, White)) << "above the text";
}

struct ShapeRow
{
    const char *name;
    std::vector<int> keys;
};

class Shapes : public TreePictureTest, public testing::WithParamInterface<ShapeRow>
{};

// Each node stands at the centre its layout gives, hung by an edge from below its parent's
// centre; the edge is seen from the parent's rim to the child's.
TEST_P(Shapes, NodesStandAtTheirCentresJoinedByEdges)
{
    lay(GetParam().keys);
    paintWhole();
    for (const PlacedNode &node : layout.nodes) {
        const QPoint c = at(node.centre), parent = at(node.parentCentre);
        expectNode(c.x(), c.y(), Silver);
        if (c == parent)
            continue;
        // The pixel a third of the way down the edge, outside both circles.
        const int y = parent.y() + 15 + 55 / 3;
        const int x = parent.x() + (c.x() - parent.x()) / 3;
        EXPECT_TRUE(blackNear(x, y)) << "edge to (" << c.x() << ", " << c.y() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, Shapes,
                         testing::Values(ShapeRow{"FullThreeLevels", FullThree},
                                         ShapeRow{"FourLevels", {50, 30, 70, 20, 40, 10}},
                                         ShapeRow{"FiveLevels", {50, 30, 60, 20, 10, 5}},
                                         ShapeRow{"RightChainOfSix", KeyRange(1, 6)},
                                         ShapeRow{"LeftChainOfSix", KeyRange(6, 1)},
                                         ShapeRow{"ZigzagNineKeyOrder", ZigzagNine}),
                         [](const auto &row) { return std::string(row.param.name); });

struct MarkRow
{
    const char *name;
    int key1, key2, hit;
    std::vector<std::pair<QPoint, QColor>> nodes;
};

class Marks : public TreePictureTest, public testing::WithParamInterface<MarkRow>
{};

// The full tree of three levels, 50 30 70 20 40 60 80, with a step's marks.
TEST_P(Marks, MarkedNodesTakeTheirColours)
{
    const MarkRow &row = GetParam();
    lay(FullThree, row.key1, row.key2, row.hit);
    paintWhole();
    for (const auto &[c, fill] : row.nodes)
        expectNode(c.x(), c.y(), fill);
    // A target step shows nothing red, any other step nothing green.
    EXPECT_EQ(count(row.hit == 1 ? Red : Green), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Marks,
    testing::Values(MarkRow{"TargetIsGreen",
                            40,
                            40,
                            1,
                            {{{309, 170}, Green},
                             {{412, 30}, Silver},
                             {{206, 100}, Silver},
                             {{103, 170}, Silver},
                             {{618, 100}, Silver}}},
                    MarkRow{"PredecessorWalkMarksTwoNodesRed",
                            30,
                            50,
                            0,
                            {{{412, 30}, Red}, {{206, 100}, Red}, {{309, 170}, Silver}}},
                    MarkRow{"NoKeyMarksNothing",
                            NoKey,
                            NoKey,
                            0,
                            {{{412, 30}, Silver},
                             {{206, 100}, Silver},
                             {{618, 100}, Silver},
                             {{721, 170}, Silver}}}),
    [](const auto &row) { return std::string(row.param.name); });

class KeyOrder : public TreePictureTest, public testing::WithParamInterface<ShapeRow>
{};

// Deep trees, far too large to paint whole many times over: each node is painted in a part
// of the picture around it, and shows there in its colour.
TEST_P(KeyOrder, EveryNodeShowsInAPartAroundIt)
{
    const std::vector<int> &keys = GetParam().keys;
    const int marked = keys[keys.size() / 2];
    lay(keys, marked, marked, 0);
    ASSERT_EQ(layout.nodes.size(), keys.size());
    for (const PlacedNode &node : layout.nodes) {
        const QPoint c = at(node.centre);
        paint(QRect(c - QPoint(20, 20), QSize(41, 41)));
        expectNode(c.x(), c.y(), node.key == marked ? Red : Silver, node.parentCentre.x < c.x());
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Deep, KeyOrder,
                         testing::Values(ShapeRow{"Chain199", KeyRange(-99, 99)},
                                         ShapeRow{"Random199", ShuffledKeys(1999)},
                                         ShapeRow{"ZigzagNine", ZigzagNine}),
                         [](const auto &row) { return std::string(row.param.name); });

// The trees whose parts are compared with the whole: both layouts, keys of one to three
// characters, edges steep and nearly flat.
const ShapeRow partTrees[] = {
    {"FullThree", FullThree},
    {"FullFive", FullTreeKeys(5)},
    {"SixLevels", {0, -50, 50, -75, -25, 25, 75, -99, -60, -30, 10, 30, 60, 90, 99, 95}},
    {"FullEight", FullTreeKeys(8)},
    {"ZigzagNine", ZigzagNine},
    {"Random40KeyOrder", ShuffledKeys(40, 40)},
    {"LeftChain30", KeyRange(-70, -99)},
};

// A random rectangle of the picture: anywhere, or a few pixels around a node's centre or on
// its edge, cutting through the circle, the text or the line; sometimes one pixel thin.
QRect randomPart(const TreeLayout &layout, std::mt19937 &random)
{
    auto pick = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    const QRect whole = wholeOf(layout);
    QPoint centre(pick(0, whole.width() - 1), pick(0, whole.height() - 1));
    int reach = 150;
    if (!layout.nodes.empty() && pick(0, 3) > 0) {
        const PlacedNode &node = layout.nodes[std::size_t(pick(0, int(layout.nodes.size()) - 1))];
        const QPoint c = at(node.centre), parent = at(node.parentCentre) + QPoint(0, 15);
        const double t = pick(0, 1) ? 0.0 : pick(0, 100) / 100.0; // on the node or its edge
        centre = c + (parent - c) * t + QPoint(pick(-18, 18), pick(-18, 18));
        reach = 20;
    }
    QRect part(centre, QSize(pick(1, 2 * reach), pick(1, 2 * reach)));
    part.translate(-pick(0, part.width() - 1), -pick(0, part.height() - 1));
    if (pick(0, 5) == 0)
        part.setWidth(1);
    else if (pick(0, 5) == 0)
        part.setHeight(1);
    return part.intersected(whole);
}

// A raster of a part of the picture holds exactly the pixels that part has in the whole, and
// so does the part painted in place.
TEST_F(TreePictureTest, APartIsPaintedAsInTheWhole)
{
    std::mt19937 random(2024);
    for (const ShapeRow &tree : partTrees) {
        SCOPED_TRACE(tree.name);
        const int key = tree.keys[std::size_t(random() % tree.keys.size())];
        const int other = tree.keys[std::size_t(random() % tree.keys.size())];
        lay(tree.keys, key, random() % 2 ? key : other, int(random() % 2));
        showBounds(random() % 2 ? key : 100); // a way to a node, or to an empty place
        paintWhole();
        const QImage whole = image;
        for (int round = 0; round < 300; ++round) {
            const QRect part = randomPart(layout, random);
            if (part.isEmpty())
                continue;
            Raster raster(part);
            TreePicture::Paint(raster, layout);
            ASSERT_EQ(raster.area(), part);
            ASSERT_TRUE(SameImage(raster.image(), whole.copy(part)))
                << "part at (" << part.x() << ", " << part.y() << ") of " << part.width() << " x "
                << part.height();
            // As the paint box paints it: in place, a part that no node meets filled white.
            QImage inPlace(part.size(), QImage::Format_RGB32);
            inPlace.fill(Qt::blue);
            QPainter painter(&inPlace);
            painter.translate(-part.topLeft());
            TreePicture::PaintPart(painter, layout, part);
            painter.end();
            ASSERT_TRUE(SameImage(inPlace, whole.copy(part)))
                << "painted in place at (" << part.x() << ", " << part.y() << ") of "
                << part.width() << " x " << part.height();
        }
    }
}

// The shrunk view of the widest pictures: 825 wide, of the picture's proportions.
struct ShrunkRow
{
    const char *name;
    std::vector<int> keys;
    QSize view;
};

class ShrunkView : public TreePictureTest, public testing::WithParamInterface<ShrunkRow>
{
protected:
    static inline const QColor Outside{0, 0, 255}; // not a colour of the picture

    // The layout painted scaled into `target` of a larger image, only `exposed` needed.
    QImage paintScaled(QRect target, QRect exposed) const
    {
        QImage view(target.right() + 20, target.bottom() + 20, QImage::Format_RGB32);
        view.fill(Outside);
        QPainter painter(&view);
        TreePicture::PaintScaled(painter, layout, target, exposed);
        painter.end();
        return view;
    }
};

TEST_P(ShrunkView, HasTheShrunkSizeAndEachNodesColourAtItsScaledCentre)
{
    const ShrunkRow &row = GetParam();
    // Two nodes red, and in the second round a deep node green.
    for (int hit : {0, 1}) {
        const int deepest = row.keys.back();
        lay(row.keys, deepest, hit ? deepest : row.keys.front(), hit);
        const double shrink = double(layout.size.width) / 825;
        ASSERT_EQ(QSize(825, int(std::lrint(layout.size.height / shrink))), row.view);

        const QRect target(QPoint(0, 0), row.view);
        image = paintScaled(target, target);
        origin = {};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixelColor(x, y) == Outside, !target.contains(x, y))
                    << "pixel (" << x << ", " << y << ")";
        // The key written from the centre on may cover the centre itself: the colour is
        // looked for within half the shrunk radius of it, and at least at the pixels next to it.
        const double sx = 825.0 / layout.size.width;
        const double sy = double(row.view.height()) / layout.size.height;
        const double reach = std::max(1.0, 15 * sx / 2);
        for (const PlacedNode &node : layout.nodes) {
            const QPointF c(node.centre.x * sx, node.centre.y * sy);
            bool shown = false;
            for (int y = int(c.y() - reach); y <= int(c.y() + reach) && !shown; ++y)
                for (int x = int(c.x() - reach); x <= int(c.x() + reach) && !shown; ++x)
                    shown = std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y()) <= reach &&
                            pixel(x, y) == FillFor(node.kind);
            EXPECT_TRUE(shown) << "key " << node.key << " at (" << c.x() << ", " << c.y()
                               << ") of the shrunk view";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShrunkView,
                         testing::Values(ShrunkRow{"Five", FullTreeKeys(5), {825, 386}},
                                         ShrunkRow{"Six", KeyRange(1, 6), {825, 193}},
                                         ShrunkRow{"SixFull", FullTreeKeys(6), {825, 193}},
                                         ShrunkRow{"Seven", FullTreeKeys(7), {825, 112}},
                                         ShrunkRow{"Eight", FullTreeKeys(8), {825, 63}}),
                         [](const auto &row) { return std::string(row.param.name); });

// Only the exposed part is painted, and as in the view painted whole. Smoothed lines may
// differ by a few shades where the exposed part clips them.
TEST_P(ShrunkView, PaintsTheExposedPartAsInTheWhole)
{
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
               std::abs(a.blue() - b.blue()) <= 24;
    };
    const ShrunkRow &row = GetParam();
    lay(row.keys, row.keys.back(), row.keys.back(), 0);
    const QRect target(QPoint(0, 0), row.view);
    const QImage whole = paintScaled(target, target);
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        auto pick = [&](int to) { return std::uniform_int_distribution<int>(0, to)(random); };
        QRect exposed(pick(824), pick(row.view.height() - 1), 1 + pick(300), 1 + pick(100));
        exposed = exposed.intersected(target);
        image = paintScaled(target, exposed);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor expected = exposed.contains(x, y) ? whole.pixelColor(x, y) : Outside;
                ASSERT_TRUE(near(image.pixelColor(x, y), expected))
                    << "pixel (" << x << ", " << y << ") with (" << exposed.x() << ", "
                    << exposed.y() << ") of " << exposed.width() << " x " << exposed.height()
                    << " exposed";
            }
    }
}

// Shrunk, the intervals are drawn while the keys are, and left out with them.
TEST_F(TreePictureTest, ShrunkIntervalsGoWithTheKeys)
{
    for (const int levels : {5, 6}) {
        SCOPED_TRACE(levels);
        const std::vector<int> keys = FullTreeKeys(levels);
        lay(keys, keys.back(), keys.back(), 0);
        const QRect target(0, 0, 825, ShrunkHeight(layout.size));
        const auto scaled = [&] {
            QImage view(target.size(), QImage::Format_RGB32);
            QPainter painter(&view);
            TreePicture::PaintScaled(painter, layout, target, target);
            return view;
        };
        image = scaled();
        EXPECT_EQ(inked(target), 0);
        showBounds(keys.back());
        image = scaled();
        if (levels == 5)
            EXPECT_GT(inked(target), 100) << "keys shown at 825 / 960";
        else
            EXPECT_EQ(inked(target), 0) << "keys left out at 825 / 1920";
    }
}

// Pictures 825 wide look the same in both views: the scaled painting is the picture itself.
TEST_F(TreePictureTest, ViewOfThePicturesOwnSizeIsPixelForPixel)
{
    std::mt19937 random(3);
    for (const std::vector<int> &keys : {std::vector<int>{}, std::vector<int>{7}, FullThree,
                                         FullTreeKeys(4), KeyRange(-99, -96)}) {
        lay(keys, keys.empty() ? NoKey : keys.back(), keys.empty() ? NoKey : keys.back(), 1);
        ASSERT_EQ(layout.size, (Size{825, 449}));
        paintWhole();
        const QImage natural = image;
        for (const QPoint targetAt : {QPoint(0, 0), QPoint(4, 7)}) {
            const QRect target(targetAt, QSize(825, 449));
            QRect exposed(int(random() % 800), int(random() % 400), 1 + int(random() % 400),
                          1 + int(random() % 200));
            for (const QRect &shown : {target, exposed}) {
                QImage view(840, 460, QImage::Format_RGB32);
                view.fill(Qt::blue);
                QPainter painter(&view);
                TreePicture::PaintScaled(painter, layout, target, shown);
                painter.end();
                const QRect painted = shown.intersected(target);
                EXPECT_TRUE(
                    SameImage(view.copy(painted), natural.copy(painted.translated(-targetAt))))
                    << Shape(live->tree.Root.get());
                // Nothing outside the exposed part of the target is painted.
                QImage outside = view, blue(view.size(), view.format());
                QPainter(&outside).fillRect(painted, Qt::blue);
                blue.fill(Qt::blue);
                EXPECT_TRUE(SameImage(outside, blue));
            }
        }
    }
}

} // namespace
