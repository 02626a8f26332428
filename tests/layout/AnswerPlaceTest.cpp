/*
 * Checks how the places of a drawn tree, its nodes and the empty spots below them, are found by a
 * tap, reached with the arrow keys and added to the picture. The tests lay out a real tree and
 * take most expected points from that layout, not from fixed pixels. Finding a place and moving
 * the focus only read the layout, but showing an empty place changes it, so the order of calls
 * matters there.
 */
#include "AnswerPlace.h"

#include "KeyLists.h"
#include "TreeShape.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

// Kept outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup,
// which searches the namespace of AnswerPlace.
static void PrintTo(const AnswerPlace &place, std::ostream *out)
{
    if (place.node != NoKey)
        *out << place.node;
    else
        *out << "empty " << (place.left ? "left" : "right") << " of " << place.parent;
}

namespace {

// Inserted in this order the keys fill three levels: 50, then 30 and 70, then 20, 40, 60 and 80.
const std::vector<int> FullThree = {50, 30, 70, 20, 40, 60, 80};

struct Picture
{
    // Must stay declared before layout: members are initialised in this order, and the layout is
    // made from this tree.
    LiveTree live;
    TreeLayout layout;
    explicit Picture(const std::vector<int> &keys)
        : live(keys), layout(LayOutTree(live.tree.Root.get(), NoKey, NoKey, 0))
    {}
    // The key must be in the tree, as the result is dereferenced unchecked.
    Point centre(int key) const { return *CentreOf(layout, NodePlace(key)); }
};

struct TapRow
{
    const char *name;
    int right; // pixels right of node 30's centre
    int slack;
    std::optional<int> found;
};

void PrintTo(const TapRow &row, std::ostream *out)
{
    *out << row.name;
}

class Taps : public testing::TestWithParam<TapRow>
{};

TEST_P(Taps, FindThePlaceWithinItsCircleAndTheSlack)
{
    const Picture picture(FullThree);
    // Moved only sideways, so the distance from the centre is exactly the row's number of pixels.
    const Point at{picture.centre(30).x + GetParam().right, picture.centre(30).y};
    const std::optional<AnswerPlace> place = PlaceAt(picture.layout, at, GetParam().slack);
    if (GetParam().found)
        EXPECT_EQ(place, NodePlace(*GetParam().found));
    else
        EXPECT_EQ(place, std::nullopt);
}

// The reach is the radius plus the slack, its end included: with a slack of 4, a tap 4 pixels
// outside the circle finds 30, one 5 pixels outside finds nothing.
INSTANTIATE_TEST_SUITE_P(
    OnNode30, Taps,
    testing::Values(TapRow{"Centre", 0, 0, 30}, TapRow{"OnTheCircle", Geometry::NodeRadius, 0, 30},
                    TapRow{"JustOutside", Geometry::NodeRadius + 1, 0, std::nullopt},
                    TapRow{"InTheSlack", Geometry::NodeRadius + 4, 4, 30},
                    TapRow{"BeyondTheSlack", Geometry::NodeRadius + 5, 4, std::nullopt}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(AnswerPlace, TheNearestOfTwoCirclesInReachIsFound)
{
    const Picture picture(FullThree);
    // About half-way from 30 down to its child 40, with slack enough to reach both.
    const Point upper = picture.centre(30), lower = picture.centre(40);
    const Point middle{(upper.x + lower.x) / 2, (upper.y + lower.y) / 2};
    const int slack = lower.x - upper.x;
    // 40 lies right of and below 30, so two pixels right and one down make it the nearer; the
    // opposite shift favours 30.
    EXPECT_EQ(PlaceAt(picture.layout, {middle.x + 2, middle.y + 1}, slack), NodePlace(40));
    EXPECT_EQ(PlaceAt(picture.layout, {middle.x - 2, middle.y - 1}, slack), NodePlace(30));
}

struct MoveRow
{
    std::optional<int> from;
    FocusMove move;
    int to;
};

TEST(AnswerPlace, ArrowsMoveTheFocusAcrossALevelAndToTheNearestOnTheNext)
{
    const Picture picture(FullThree);
    using enum FocusMove;
    const MoveRow rows[] = {
        {std::nullopt, Left, 50}, // nothing focused yet: the root first
        {std::nullopt, Down, 50}, {20, Right, 40}, {40, Right, 60}, {60, Left, 40},
        {80, Right, 80}, // nothing further right: it stays
        {30, Right, 70},          {40, Up, 30},    {60, Up, 70},    {50, Up, 50},
        {20, Down, 20}, // the lowest level: it stays
        {70, Down, 60},
    };
    for (const MoveRow &row : rows) {
        const std::optional<AnswerPlace> from =
            row.from ? std::optional(NodePlace(*row.from)) : std::nullopt;
        // The -1 in a failure message means that nothing was focused; no node here has that key.
        EXPECT_EQ(MoveFocus(picture.layout, from, row.move), NodePlace(row.to))
            << "from " << row.from.value_or(-1) << " by " << int(row.move);
    }
}

TEST(AnswerPlace, AnEmptyPlaceIsDrawnOnceWhereItsNodeWouldBe)
{
    // A chain of six levels: a place below its last node lies under the picture's bottom.
    Picture picture(KeyRange(1, 6));
    const TNode *tree = picture.live.tree.Root.get();
    // Copied first, since ShowPlace enlarges the picture it is given.
    const Size before = picture.layout.size;
    const AnswerPlace below = EmptyPlace(6, false);
    const std::optional<Point> centre = ShowPlace(picture.layout, tree, below);
    ASSERT_TRUE(centre);
    EXPECT_EQ(*centre, ChildCentre(picture.layout, tree, picture.centre(6), false));
    EXPECT_EQ(picture.layout.size.width, before.width);
    EXPECT_EQ(picture.layout.size.height, centre->y + 2 * Geometry::NodeRadius);
    EXPECT_GT(picture.layout.size.height, before.height);
    EXPECT_EQ(CentreOf(picture.layout, below), centre);
    EXPECT_EQ(PlaceAt(picture.layout, *centre, 0), below);

    // Showing the same place again must return the same centre without a second entry in
    // openPlaces.
    EXPECT_EQ(ShowPlace(picture.layout, tree, below), centre);
    EXPECT_EQ(picture.layout.openPlaces.size(), 1u);
    // A node's place is its centre; a place below a node not drawn is nowhere.
    EXPECT_EQ(ShowPlace(picture.layout, tree, NodePlace(3)), picture.centre(3));
    EXPECT_EQ(ShowPlace(picture.layout, tree, EmptyPlace(99, true)), std::nullopt);
    EXPECT_EQ(picture.layout.openPlaces.size(), 1u);
}

TEST(AnswerPlace, TheRootsPlaceOfAnEmptyTreeIsAtTheTop)
{
    TreeLayout empty = LayOutTree(nullptr, NoKey, NoKey, 0);
    // With no node to hang from, the place of a missing root has NoKey as its parent.
    EXPECT_EQ(ShowPlace(empty, nullptr, EmptyPlace(NoKey, false)),
              (Point{empty.size.width / 2, Geometry::RootY}));
    EXPECT_EQ(MoveFocus(empty, std::nullopt, FocusMove::Down), EmptyPlace(NoKey, false));
}

} // namespace
