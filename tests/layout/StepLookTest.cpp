#include "StepLook.h"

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
}

// The outline while the radius of 15 is at least 3 pixels, the key while its font of 11 pixels
// is at least 6: a tree of five levels shrunk from 960 to 825 pixels keeps both, one of six
// levels (1920) loses its keys, the chain of 197 keys (5940) both.
INSTANTIATE_TEST_SUITE_P(Shrinking, Scales,
                         testing::Values(DetailRow{"Natural", 1, {true, true}},
                                         DetailRow{"FiveLevels", 825.0 / 960, {true, true}},
                                         DetailRow{"KeyStillSixPixels", 0.55, {true, true}},
                                         DetailRow{"KeyUnderSixPixels", 0.5, {true, false}},
                                         DetailRow{"SixLevels", 825.0 / 1920, {true, false}},
                                         DetailRow{"RadiusThreePixels", 0.2, {true, false}},
                                         DetailRow{"RadiusUnderThreePixels", 0.19, {false, false}},
                                         DetailRow{"ChainOf197", 825.0 / 5940, {false, false}},
                                         DetailRow{"ChainOf199", 0.1375, {false, false}}),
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

TEST(Colours, AreThePicturesOwn)
{
    EXPECT_EQ(Hex(FillOf(NodeKind::Plain)), "#c0c0c0");
    EXPECT_EQ(Hex(FillOf(NodeKind::Visited)), "#ff0000");
    EXPECT_EQ(Hex(FillOf(NodeKind::Target)), "#19b100");
    EXPECT_EQ(Hex(Ink), "#000000");
    EXPECT_EQ(Hex(Paper), "#ffffff");
}

} // namespace
