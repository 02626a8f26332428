#include "PaperPicture.h"

#include "StepLook.h"
#include "TreeShape.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 50 30 20 40 35 38 70 60 in key-order columns: 20 (30, 170), 30 (60, 100), 35 (90, 240),
// 38 (120, 310), 40 (150, 170), 50 (180, 30), 60 (210, 170), 70 (240, 100).
const std::vector<int> Keys = {50, 30, 20, 40, 35, 38, 70, 60};

bool Shows(const PictureRect &part, Point centre)
{
    const double room = Geometry::NodeRadius + StepLook::Reach(1);
    return centre.x - room >= part.left - 1e-9 && centre.y - room >= part.top - 1e-9 &&
           centre.x + room <= part.left + part.width + 1e-9 &&
           centre.y + room <= part.top + part.height + 1e-9;
}

TEST(PaperPicture, KeyPointsAndMillimetresAgree)
{
    EXPECT_NEAR(Paper::KeyPointsAt(Paper::MillimetresPerUnit(10)), 10, 1e-12);
    // 11 pixels of key to 10 points: a unit is 10/11 of a point.
    EXPECT_NEAR(Paper::MillimetresPerUnit(10), 10.0 / 11 * 25.4 / 72, 1e-12);
}

TEST(PaperPicture, DrawnPartHoldsEveryCircleWithItsRings)
{
    const LiveTree live(Keys);
    const TreeLayout layout = LayOutTreeInKeyOrder(live.tree.Root.get(), NoKey, NoKey, 0);
    EXPECT_EQ(DrawnPart(layout), (PictureRect{8, 8, 254, 324}));
    EXPECT_EQ(DrawnPart(TreeLayout{}), PictureRect{});
}

// A part too small for the tree: the node the step looks at and the others it marks first,
// then its ancestors nearest first, kept within the drawn part.
TEST(PaperPicture, PartAroundTheWayShowsTheMarkedNodesAndTheirAncestors)
{
    const LiveTree live(Keys);
    // 38 looked at: its parent 35 and grandparent 40 fit in 110 x 200, not 30 and 50 too.
    const TreeLayout deep = LayOutTreeInKeyOrder(live.tree.Root.get(), 38, NoKey, 0);
    const PictureRect part = PartAroundTheWay(deep, 110, 200);
    EXPECT_EQ(part.width, 110);
    EXPECT_EQ(part.height, 200);
    for (const Point centre : {Point{120, 310}, Point{90, 240}, Point{150, 170}})
        EXPECT_TRUE(Shows(part, centre)) << centre.x << ", " << centre.y;
    EXPECT_FALSE(Shows(part, {60, 100}));
    EXPECT_EQ(part.top + part.height, 332) << "within the drawn part";

    // Two nodes marked, far apart: both shown when they fit.
    const TreeLayout pair = LayOutTreeInKeyOrder(live.tree.Root.get(), 50, 38, 0);
    const PictureRect both = PartAroundTheWay(pair, 200, 324);
    EXPECT_TRUE(Shows(both, {180, 30}));
    EXPECT_TRUE(Shows(both, {120, 310}));

    // Nothing marked: the top of the tree, the root in the middle across.
    const TreeLayout plain = LayOutTreeInKeyOrder(live.tree.Root.get(), NoKey, NoKey, 0);
    const PictureRect top = PartAroundTheWay(plain, 120, 150);
    EXPECT_EQ(top.top, 8);
    EXPECT_TRUE(Shows(top, {180, 30}));
    // Wider than the tree: centred on it.
    EXPECT_EQ(PartAroundTheWay(plain, 400, 150).left, 8 + (254 - 400) / 2.0);
}

TEST(PaperPicture, DrawsNothingInOnlyWhereNoCircleOrEdgeIs)
{
    const LiveTree live(Keys);
    const TreeLayout layout = LayOutTreeInKeyOrder(live.tree.Root.get(), NoKey, NoKey, 0);
    EXPECT_TRUE(DrawsNothingIn(layout, {200, 240, 60, 90})) << "below 60 and 70";
    EXPECT_FALSE(DrawsNothingIn(layout, {165, 15, 10, 10})) << "50's circle";
    // The edge from 50 down to 30 crosses between them, away from both circles.
    EXPECT_FALSE(DrawsNothingIn(layout, {118, 70, 4, 5}));
    EXPECT_TRUE(DrawsNothingIn(layout, {0, 0, 20, 20}));
}

} // namespace
