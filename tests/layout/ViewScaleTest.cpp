#include "ViewScale.h"

#include "TreeShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

static void PrintTo(const Area &a, std::ostream *out)
{
    *out << "(" << a.corner.x << ", " << a.corner.y << ") " << a.size.width << " x "
         << a.size.height;
}

namespace {

TreeLayout pictureOf(const std::vector<int> &keys)
{
    const LiveTree live(keys);
    return LayOutTree(live.tree.Root.get(), NoKey, NoKey, 0);
}

// The seven keys on three levels take the middle of a picture laid out for four: 103 to 721
// across, 30 to 170 down, each circle with 15 pixels of radius, 7 for its rings and 8 of margin.
TEST(DrawnArea, HoldsEveryCircleWithItsRingsAndAMargin)
{
    const TreeLayout full = pictureOf({50, 30, 70, 20, 40, 60, 80});
    ASSERT_EQ(full.size, (Size{825, 449}));
    EXPECT_EQ(DrawnArea(full), (Area{{103 - 30, 0}, {721 - 103 + 60, 170 + 30}}));

    // The root alone, near the top edge: the area stops at the picture's edge.
    EXPECT_EQ(DrawnArea(pictureOf({50})), (Area{{412 - 30, 0}, {60, 30 + 30}}));
}

TEST(DrawnArea, TakesInWhatPracticeAndTheIntervalsDraw)
{
    TreeLayout picture = pictureOf({50, 30, 70});
    const Area nodes = DrawnArea(picture);

    TreeLayout withPlace = picture;
    withPlace.openPlaces.push_back({30, true, {103, 170}}); // an empty place below 30
    const Area place = DrawnArea(withPlace);
    EXPECT_EQ(place.corner.x, 103 - 30);
    EXPECT_EQ(place.corner.y + place.size.height, 170 + 30);

    // A mark stands at its place's upper right, beyond the circle's rings.
    TreeLayout marked = picture;
    marked.answerMarks.push_back({{618, 100}, false}); // on 70
    const Area mark = DrawnArea(marked);
    EXPECT_GT(mark.corner.x + mark.size.width, nodes.corner.x + nodes.size.width);

    // An interval written beside the root's right.
    TreeLayout bounded = picture;
    bounded.bounds.push_back({{618, 100}, true, {50, std::nullopt}, "(50; +\u221e)"});
    const Area bound = DrawnArea(bounded);
    EXPECT_GT(bound.corner.x + bound.size.width, nodes.corner.x + nodes.size.width);
}

TEST(DrawnArea, OfNothingIsTheWholePicture)
{
    const TreeLayout empty;
    EXPECT_EQ(DrawnArea(empty), (Area{{0, 0}, empty.size}));
}

struct ScaleRow
{
    const char *name;
    Size area;
    Size view;
    ScaleRange range;
    double scale;
};

class Scales : public testing::TestWithParam<ScaleRow>
{};

TEST_P(Scales, FitTheAreaWithinTheRange)
{
    const ScaleRow &row = GetParam();
    EXPECT_DOUBLE_EQ(ViewScale(row.area, row.view, row.range), row.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Views, Scales,
    testing::Values(
        // A phone: the seven keys (678 wide) do not fit 375 pixels at natural size: pan.
        ScaleRow{"PhoneSevenKeys", {678, 200}, {375, 390}, CompactScales(), 1},
        // Three keys fit at natural size, and a single one at twice it, no more.
        ScaleRow{"PhoneThreeKeys", {266, 130}, {375, 390}, CompactScales(), 375.0 / 266},
        ScaleRow{"PhoneOneKey", {60, 60}, {375, 390}, CompactScales(), 2},
        // A projector: the tree that fits is shown whole, by the narrower of the two sides.
        ScaleRow{"WideTree", {400, 100}, {1920, 756}, {4, 8}, 4.8},
        ScaleRow{"TallTree", {200, 150}, {1920, 756}, {4, 8}, 5.04},
        ScaleRow{"TooLarge", {678, 200}, {1920, 756}, {4, 8}, 4},
        ScaleRow{"NoArea", {0, 0}, {1920, 756}, {4, 8}, 4}),
    [](const auto &row) { return std::string(row.param.name); });

// At 1080 pixels the digits are at least 32.4 pixels high: 4.05 times their 8 pixels.
TEST(PresentationScales, KeepTheDigitsAtAShareOfTheScreen)
{
    const ScaleRange projector = PresentationScales(1080, 8);
    EXPECT_DOUBLE_EQ(projector.least, 4.05);
    EXPECT_DOUBLE_EQ(projector.most, 8.1);
    EXPECT_GE(projector.least * 8, 0.03 * 1080);
    EXPECT_EQ(PresentationScales(200, 8), (ScaleRange{1, 2})) << "never below natural size";
    EXPECT_EQ(PresentationScales(1080, 0), (ScaleRange{1, 2})) << "a font not measured";
}

TEST(Zoom, StepsWithinItsLimits)
{
    EXPECT_DOUBLE_EQ(Zoom::In(1), 1.25);
    EXPECT_DOUBLE_EQ(Zoom::Out(1.25), 1);
    EXPECT_DOUBLE_EQ(Zoom::In(7), Zoom::Most);
    EXPECT_DOUBLE_EQ(Zoom::Out(0.11), Zoom::Least);
    EXPECT_DOUBLE_EQ(Zoom::Kept(std::nan("")), 1);
    EXPECT_DOUBLE_EQ(Zoom::Kept(1e9), Zoom::Most);
}

} // namespace
