#include "StepLook.h"

#include "KeyLists.h"
#include "TreeShape.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

static void PrintTo(const Point &p, std::ostream *out)
{
    *out << "(" << p.x << ", " << p.y << ")";
}

namespace {

using namespace StepLook;

struct DetailRow
{
    const char *name;
    double scale;
    Detail detail;
};

class Scales : public testing::TestWithParam<DetailRow>
{};

TEST_P(Scales, ShowTheOutlineAndTheKeyWhileTheyCanBeSeen)
{
    const Detail detail = DetailAt(GetParam().scale);
    EXPECT_EQ(detail.outline, GetParam().detail.outline);
    EXPECT_EQ(detail.key, GetParam().detail.key);
    EXPECT_EQ(detail.plainCircles, GetParam().detail.plainCircles);
}

// The outline while the radius of 15 is at least 3 pixels, the key while its font of 11 pixels
// is at least 6: a tree of five levels shrunk from 960 to 825 pixels keeps both, one of six
// levels (1920) loses its keys, the chain of 197 keys (5940) both. A plain node's circle while
// its radius is at least a pixel.
INSTANTIATE_TEST_SUITE_P(Shrinking, Scales,
                         testing::Values(DetailRow{"Natural", 1, {true, true}},
                                         DetailRow{"FiveLevels", 825.0 / 960, {true, true}},
                                         DetailRow{"KeyStillSixPixels", 0.55, {true, true}},
                                         DetailRow{"KeyUnderSixPixels", 0.5, {true, false}},
                                         DetailRow{"SixLevels", 825.0 / 1920, {true, false}},
                                         DetailRow{"RadiusThreePixels", 0.2, {true, false}},
                                         DetailRow{"RadiusUnderThreePixels", 0.19, {false, false}},
                                         DetailRow{"ChainOf197", 825.0 / 5940, {false, false}},
                                         DetailRow{"ChainOf199", 0.1375, {false, false}},
                                         // A plain circle while its radius is a pixel: the
                                         // chain of 197 beside a handout's step, 40 mm high.
                                         DetailRow{"RadiusOnePixel", 1.0 / 15, {false, false}},
                                         DetailRow{
                                             "ChainBesideAStep", 0.0108, {false, false, false}}),
                         [](const auto &row) { return std::string(row.param.name); });

struct ScrollRow
{
    const char *name;
    Point centre;
    Point scroll;
    Point expected;
};

class Scrolls : public testing::TestWithParam<ScrollRow>
{};

// A view of 800 x 400 over a picture of 3000 x 2000: the node's circle has a radius of 15, and
// once the view moves it shows 50 pixels around the centre.
TEST_P(Scrolls, ShowTheWholeCircleWithTheLeastMove)
{
    const ScrollRow &row = GetParam();
    EXPECT_EQ(ScrollToShow(row.centre, row.scroll, {800, 400}, {3000, 2000}), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Following, Scrolls,
    testing::Values(ScrollRow{"InView", {500, 300}, {100, 100}, {100, 100}},
                    ScrollRow{"CircleJustInView", {115, 115}, {100, 100}, {100, 100}},
                    ScrollRow{"CircleCutOnTheLeft", {114, 300}, {100, 100}, {64, 100}},
                    ScrollRow{"CircleCutAtTheBottom", {500, 490}, {100, 100}, {100, 140}},
                    // Once the view moves, the other direction gets its margin too.
                    ScrollRow{"BeyondTheRightNearTheTop", {1000, 130}, {100, 100}, {250, 80}},
                    ScrollRow{"AboveAndLeft", {300, 200}, {1000, 1000}, {250, 150}},
                    ScrollRow{"KeptFromTheStart", {30, 30}, {500, 500}, {0, 0}},
                    ScrollRow{"KeptFromTheEnd", {2985, 1985}, {0, 0}, {2200, 1600}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(Scrolls, StayAtTheStartOfAPictureSmallerThanTheView)
{
    EXPECT_EQ(ScrollToShow({790, 30}, {0, 0}, {800, 400}, {825, 449}), (Point{25, 0}));
    EXPECT_EQ(ScrollToShow({10, 440}, {0, 0}, {900, 500}, {825, 449}), (Point{0, 0}));
}

TEST(Rings, MarkVisitedAndTargetByShapeOnlyWhenAsked)
{
    const PlacedNode visited{1, NodeKind::Visited, {100, 100}, {100, 100}};
    const PlacedNode target{1, NodeKind::Target, {100, 100}, {100, 100}};
    const PlacedNode plain{1, NodeKind::Plain, {100, 100}, {100, 100}};
    EXPECT_TRUE(RingsOf(visited, Marks::Colour, 1).empty());
    EXPECT_TRUE(RingsOf(target, Marks::Colour, 1).empty());
    EXPECT_TRUE(RingsOf(plain, Marks::ColourAndShape, 1).empty());
    // At natural size a thick outline of 3 and a ring of 2 four beyond it; shrunk, they keep
    // 1.5, 1.2 and 2 pixels of the device.
    EXPECT_EQ(RingsOf(visited, Marks::ColourAndShape, 1), (std::vector<Ring>{Ring{0, 3}}));
    EXPECT_EQ(RingsOf(target, Marks::ColourAndShape, 1), (std::vector<Ring>{Ring{4, 2}}));
    EXPECT_EQ(RingsOf(visited, Marks::ColourAndShape, 4), (std::vector<Ring>{Ring{0, 6}}));
    EXPECT_EQ(RingsOf(target, Marks::ColourAndShape, 4), (std::vector<Ring>{Ring{8, 4.8}}));
}

// Every ring, with a pixel of smoothing, lies within the reach at any size of pixel.
TEST(Reach, HoldsEveryRing)
{
    for (NodeKind kind : {NodeKind::Visited, NodeKind::Target})
        for (double pixel : {1.0, 1.5, 1.75, 2.0, 3.0, 7.2, 20.0})
            for (const Ring &ring :
                 RingsOf({1, kind, {100, 100}, {100, 100}}, Marks::ColourAndShape, pixel))
                EXPECT_LE(ring.gap + ring.width / 2 + pixel, Reach(pixel)) << pixel;
}

// The intervals as the program writes them, with its −∞ and +∞, two bytes and more each.
std::string Written(const KeyInterval &interval)
{
    return "(" + (interval.low ? std::to_string(*interval.low) : "\u2212\u221e") + "; " +
           (interval.high ? std::to_string(*interval.high) : "+\u221e") + ")";
}

// Each interval of a search's way as "x y width height" of its box and where its text lies
// (L, R or C: at the box's left, right or centre), and an empty place's link.
std::vector<std::string> PlacedBounds(const std::vector<int> &keys, int key)
{
    const LiveTree live(keys);
    const TNode *tree = live.tree.Root.get();
    TreeLayout layout = LayOutTree(tree, NoKey, NoKey, 0);
    layout.bounds = LabelBounds(layout, tree, SearchPath(tree, key), Written);
    std::vector<std::string> placed;
    for (const BoundsText &text : BoundsTexts(layout)) {
        const char align = text.align == Align::Left ? 'L' : text.align == Align::Right ? 'R' : 'C';
        std::string link;
        if (text.link)
            link = ", link " + std::to_string(text.link->from.x) + " " +
                   std::to_string(text.link->from.y) + " " + std::to_string(text.link->to.x) + " " +
                   std::to_string(text.link->to.y);
        placed.push_back(std::to_string(text.corner.x) + " " + std::to_string(text.corner.y) + " " +
                         std::to_string(text.size.width) + " " + std::to_string(text.size.height) +
                         " " + align + link);
    }
    return placed;
}

struct BoundsRow
{
    const char *name;
    std::vector<int> keys;
    int key;
    std::vector<std::string> placed;
};

class Bounds : public testing::TestWithParam<BoundsRow>
{};

// Boxes of 7 pixels a character and 14 high, their top at the key's, 22 pixels beside the
// centre: away from the parent unless only the other side is within the picture and clear of
// the circles; 22 pixels under it when neither is and nothing hangs there; an empty place's centred
// where its node would be, within the picture, its link from below its parent's centre down to the
// box.
TEST_P(Bounds, StandBesideTheirPlaces)
{
    EXPECT_EQ(PlacedBounds(GetParam().keys, GetParam().key), GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(
    Placing, Bounds,
    testing::Values(
        // 50 (412, 30) on the right; 30 (206, 100) on the left; 40 (309, 170) on the right;
        // the empty left place of 40 at (258, 240).
        BoundsRow{"AwayFromTheParent",
                  {50, 30, 70, 20, 40},
                  35,
                  {"434 25 56 14 L", "128 95 56 14 R", "331 165 56 14 L",
                   "230 235 56 14 C, link 309 185 258 234"}},
        // 10 at (52, 240): its left side would leave the picture.
        BoundsRow{"InsideThePicture",
                  {50, 30, 20, 10},
                  10,
                  {"434 25 56 14 L", "128 95 56 14 R", "25 165 56 14 R", "74 235 56 14 L"}},
        // Five levels, 960 wide: 27 at (210, 310) is a right child, and 33 stands 60 pixels
        // to its right; its left side is clear.
        BoundsRow{"ClearOfTheCircles",
                  {50, 30, 20, 25, 27, 40, 35, 33},
                  27,
                  {"502 25 56 14 L", "162 95 56 14 R", "42 165 56 14 R", "202 235 56 14 L",
                   "132 305 56 14 R"}},
        // With 22 at (150, 310) neither side is clear: under 27, which has no children.
        BoundsRow{"BothSidesTakenAtTheBottom",
                  {50, 30, 20, 25, 27, 40, 35, 33, 22},
                  27,
                  {"502 25 56 14 L", "162 95 56 14 R", "42 165 56 14 R", "202 235 56 14 L",
                   "182 332 56 14 C"}},
        // The same shape with longer keys: 250000 at (180, 240) has children, and the
        // interval of 16 characters meets 350000 (300, 240) and 100000 (60, 240): away from
        // the parent.
        BoundsRow{"BothSidesTakenAboveChildren",
                  {500000, 300000, 200000, 250000, 270000, 400000, 350000, 330000, 220000, 100000},
                  250000,
                  {"502 25 56 14 L", "134 95 84 14 R", "14 165 84 14 R", "202 235 112 14 L"}},
        // Six levels, 1920 x 450: the right sides of 5 (1860, 310) and 6 (1890, 380) would
        // leave the picture; 7's place at (1905, 450) lies on its corner.
        BoundsRow{"EmptyPlaceInTheCorner",
                  {1, 2, 3, 4, 5, 6},
                  7,
                  {"982 25 56 14 L", "1462 95 49 14 L", "1702 165 49 14 L", "1822 235 49 14 L",
                   "1789 305 49 14 R", "1819 375 49 14 R",
                   "1871 436 49 14 C, link 1890 395 1895 435"}},
        BoundsRow{"EmptyTree", {}, 5, {}}),
    [](const auto &row) { return std::string(row.param.name); });

// Beside a node the text clears the target's ring.
TEST(Bounds, ClearTheRings)
{
    const PlacedNode target{1, NodeKind::Target, {100, 100}, {100, 100}};
    for (const Ring &ring : RingsOf(target, Marks::ColourAndShape, 1))
        EXPECT_LT(15 + ring.gap + ring.width / 2, 22 - 1);
}

TEST(Colours, AreThePicturesOwn)
{
    EXPECT_EQ(Hex(FillOf(NodeKind::Plain)), "#c0c0c0");
    EXPECT_EQ(Hex(FillOf(NodeKind::Visited)), "#ff0000");
    EXPECT_EQ(Hex(FillOf(NodeKind::Target)), "#19b100");
    EXPECT_EQ(Hex(Ink), "#000000");
    EXPECT_EQ(Hex(Paper), "#ffffff");
    EXPECT_EQ(Hex(BoundsInk), "#0046aa");
}

} // namespace
