/*
 * Builds binary search trees from lists of keys and compares their layout (picture size, node
 * centres, kinds, interval labels) with numbers worked out by hand or by a second calculation.
 * Each test keeps a LiveTree on its stack and passes the raw root pointer on, so the tree must
 * outlive the use of that pointer. Up to eight levels, the sideways distance from parent to child
 * halves from level to level; from nine on, nodes stand in columns by ascending key. The tables
 * cover both arrangements, and the checks on parents and on spacing run over either.
 */
#include "TreeLayout.h"

#include "KeyLists.h"
#include "StepHistory.h"
#include "TreeShape.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

// Failure messages name points and sizes as (x, y) and width x height.
static void PrintTo(const Point &p, std::ostream *out)
{
    *out << "(" << p.x << ", " << p.y << ")";
}

// GoogleTest finds PrintTo by argument-dependent lookup, which does not look into an unnamed
// namespace. That is why the printers stand outside the one below; inside it, failures would show
// raw bytes.
static void PrintTo(const Size &s, std::ostream *out)
{
    *out << s.width << " x " << s.height;
}

namespace {

// Inserted in this order the keys fill three levels without rebalancing: 30 and 70 go below 50,
// then 20 and 40 below 30, 60 and 80 below 70. The drawing order is 50, 30, 20, 40, 70, 60, 80.
const std::vector<int> FullThree = {50, 30, 70, 20, 40, 60, 80};

struct SizeRow
{
    // Becomes the last part of the test's name, so it has to be unique within its table and made
    // of letters and digits, without spaces or hyphens.
    const char *name;
    // In order of insertion, which decides the shape: 1 to 7 ascending make a chain of seven
    // levels, 30 x 2^7 = 3840 wide, while the seven keys of FullThree need three levels and stay
    // at the minimum width.
    std::vector<int> keys;
    Size size;
};

class PictureSizes : public testing::TestWithParam<SizeRow>
{};

TEST_P(PictureSizes, FollowTheLevelsOfTheTree)
{
    const LiveTree live(GetParam().keys);
    const TNode *tree = live.tree.Root.get();
    // The size comes from two functions; both are held to one expected value, so they cannot drift
    // apart unnoticed.
    EXPECT_EQ(PictureSize(tree), GetParam().size);
    EXPECT_EQ(LayOutTree(tree, NoKey, NoKey, 0).size, GetParam().size);
}

// Up to eight levels 30 x 2^L wide (at least 825); from nine on one column of 30 pixels per
// node and one spare; 70 x L + 30 high, at least 449.
INSTANTIATE_TEST_SUITE_P(Levels, PictureSizes,
                         testing::Values(SizeRow{"Empty", {}, {825, 449}},
                                         SizeRow{"One", {1}, {825, 449}},
                                         SizeRow{"Two", KeyRange(1, 2), {825, 449}},
                                         SizeRow{"Three", FullThree, {825, 449}},
                                         SizeRow{"Four", KeyRange(1, 4), {825, 449}},
                                         SizeRow{"Five", KeyRange(1, 5), {960, 449}},
                                         SizeRow{"Six", KeyRange(6, 1), {1920, 450}},
                                         SizeRow{"Seven", KeyRange(1, 7), {3840, 520}},
                                         SizeRow{"EightChain", KeyRange(8, 1), {7680, 590}},
                                         SizeRow{"EightFull", FullTreeKeys(8), {7680, 590}},
                                         SizeRow{"NineKeyOrder", KeyRange(1, 9), {825, 660}},
                                         SizeRow{"ChainOf40", KeyRange(1, 40), {1230, 2830}},
                                         SizeRow{"Chain199", KeyRange(-99, 99), {6000, 13960}}),
                         [](const auto &row) { return std::string(row.param.name); });

// A node's depth follows from its y; its parent is the last node before it, in drawing
// order, one level up.
int depthAt(const PlacedNode &node)
{
    // The division drops the remainder: y = 240 gives depth 3, but so would 250. The caller
    // therefore also compares y with the exact height of the row.
    return (node.centre.y - 30) / 70;
}

void expectParentsInPreOrder(const TreeLayout &layout)
{
    // One slot per level, overwritten as the walk goes on. In pre-order a node comes after its
    // parent and before the next node on the parent's level, so the slot one level up still holds
    // the parent.
    std::map<int, Point> lastAtDepth;
    for (const PlacedNode &node : layout.nodes) {
        const int depth = depthAt(node);
        EXPECT_EQ(node.centre.y, 30 + 70 * depth) << "key " << node.key;
        // The root is expected to name its own centre as its parent's. For a deeper node, at()
        // throws if no node one level up has been seen, which fails the test instead of comparing
        // with an invented point.
        const Point parent = depth == 0 ? node.centre : lastAtDepth.at(depth - 1);
        EXPECT_EQ(node.parentCentre, parent) << "key " << node.key;
        lastAtDepth[depth] = node.centre;
    }
}

struct CentreRow
{
    const char *name;
    std::vector<int> keys;
    std::vector<std::pair<int, Point>> nodes; // key and centre, in drawing order
};

class Centres : public testing::TestWithParam<CentreRow>
{};

TEST_P(Centres, EachNodeHangsBelowItsParentInDrawingOrder)
{
    const CentreRow &row = GetParam();
    const LiveTree live(row.keys);
    const TreeLayout layout = LayOutTree(live.tree.Root.get(), NoKey, NoKey, 0);
    // Has to stop the test on a mismatch, because the loop indexes both lists with one counter.
    ASSERT_EQ(layout.nodes.size(), row.nodes.size());
    for (std::size_t i = 0; i < row.nodes.size(); ++i) {
        EXPECT_EQ(layout.nodes[i].key, row.nodes[i].first) << "node " << i;
        EXPECT_EQ(layout.nodes[i].centre, row.nodes[i].second) << "key " << row.nodes[i].first;
    }
    expectParentsInPreOrder(layout);
}

// In the rows of up to eight levels, a child's x is its parent's plus or minus the width divided
// by a power of two, rounded down. At 825 the root is at 412 and the steps are 206, 103 and 51, so
// key 10 lies at 412 - 206 - 103 - 51 = 52. At 1920 the steps are 480, 240, 120, 60 and 30, which
// takes the right chain from 960 to 1890.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Centres,
    testing::Values(CentreRow{"SingleNode", {7}, {{7, {412, 30}}}},
                    CentreRow{"FullThreeLevels",
                              FullThree,
                              {{50, {412, 30}},
                               {30, {206, 100}},
                               {20, {103, 170}},
                               {40, {309, 170}},
                               {70, {618, 100}},
                               {60, {515, 170}},
                               {80, {721, 170}}}},
                    // Still 825 wide: the lowest nodes lie 51 pixels to the side of their parents.
                    CentreRow{"FourLevels",
                              {50, 30, 70, 20, 40, 10},
                              {{50, {412, 30}},
                               {30, {206, 100}},
                               {20, {103, 170}},
                               {10, {52, 240}},
                               {40, {309, 170}},
                               {70, {618, 100}}}},
                    CentreRow{"FiveLevels",
                              {50, 30, 60, 20, 10, 5},
                              {{50, {480, 30}},
                               {30, {240, 100}},
                               {20, {120, 170}},
                               {10, {60, 240}},
                               {5, {30, 310}},
                               {60, {720, 100}}}},
                    CentreRow{"RightChainOfSix",
                              KeyRange(1, 6),
                              {{1, {960, 30}},
                               {2, {1440, 100}},
                               {3, {1680, 170}},
                               {4, {1800, 240}},
                               {5, {1860, 310}},
                               {6, {1890, 380}}}},
                    CentreRow{"LeftChainOfSix",
                              KeyRange(6, 1),
                              {{6, {960, 30}},
                               {5, {480, 100}},
                               {4, {240, 170}},
                               {3, {120, 240}},
                               {2, {60, 310}},
                               {1, {30, 380}}}},
                    // Nine levels: every node in its own column of 30 pixels, by ascending key, the
                    // columns centred in the picture: (825 - 30 x 10) / 2 = 262 left of the first.
                    CentreRow{"ZigzagOfNineLevels",
                              {50, 10, 40, 20, 30, 25, 27, 26, 28, 29},
                              {{50, {262 + 30 * 9 + 15, 30}},
                               {10, {262 + 15, 100}},
                               {40, {262 + 30 * 8 + 15, 170}},
                               {20, {262 + 30 + 15, 240}},
                               {30, {262 + 30 * 7 + 15, 310}},
                               {25, {262 + 30 * 2 + 15, 380}},
                               {27, {262 + 30 * 4 + 15, 450}},
                               {26, {262 + 30 * 3 + 15, 520}},
                               {28, {262 + 30 * 5 + 15, 520}},
                               {29, {262 + 30 * 6 + 15, 590}}}}),
    [](const auto &row) { return std::string(row.param.name); });

struct MarkRow
{
    const char *name;
    // The two keys of a step and its hit flag; with 0 the keys found in the tree become Visited,
    // with 1 Target. The flag is narrowed to eight bits at the call.
    int key1, key2, hit;
    std::map<int, NodeKind> marked; // every other node is plain
};

class Marks : public testing::TestWithParam<MarkRow>
{};

TEST_P(Marks, KindsFollowTheKeysAndTheHit)
{
    const MarkRow &row = GetParam();
    const LiveTree live(FullThree);
    const TreeLayout layout =
        LayOutTree(live.tree.Root.get(), row.key1, row.key2, std::uint8_t(row.hit));
    // Without this count a missing node would go unnoticed, since the loop looks only at nodes
    // that were placed.
    ASSERT_EQ(layout.nodes.size(), FullThree.size());
    for (const PlacedNode &node : layout.nodes) {
        const auto mark = row.marked.find(node.key);
        EXPECT_EQ(node.kind, mark == row.marked.end() ? NodeKind::Plain : mark->second)
            << "key " << node.key;
    }
}

// Two different keys mark two nodes in one picture. Key 45 would belong between 40 and 50 but is
// not in the tree, so even with the hit flag set all seven nodes stay plain.
INSTANTIATE_TEST_SUITE_P(Steps, Marks,
                         testing::Values(MarkRow{"NoKeyMarksNothing", NoKey, NoKey, 0, {}},
                                         MarkRow{"Visited", 40, 40, 0, {{40, NodeKind::Visited}}},
                                         MarkRow{"Target", 40, 40, 1, {{40, NodeKind::Target}}},
                                         MarkRow{
                                             "PredecessorWalkMarksTwo",
                                             30,
                                             50,
                                             0,
                                             {{30, NodeKind::Visited}, {50, NodeKind::Visited}}},
                                         MarkRow{"KeyNotInTheTree", 45, 45, 1, {}}),
                         [](const auto &row) { return std::string(row.param.name); });

// Centres in key-order columns: column by ascending key, row by depth.
std::map<int, Point> keyOrderCentres(const TNode *tree, int width)
{
    std::vector<std::pair<int, int>> inOrder; // key, depth
    // A lambda cannot call itself by name while its type is still being deduced, so it receives
    // itself as the first argument.
    auto walk = [&](auto &&self, const TNode *n, int depth) -> void {
        if (!n)
            return;
        // Left subtree, node, right subtree: this order yields ascending keys, so a node's index
        // in the list is its column. Another order would break the formula below.
        self(self, n->Left.get(), depth + 1);
        inOrder.emplace_back(n->Key, depth);
        self(self, n->Right.get(), depth + 1);
    };
    walk(walk, tree, 0);
    std::map<int, Point> centres;
    // Half of the width that the columns leave over. Ten nodes in 825 pixels leave 525, so the
    // margin is 262 and the second column's centre is 262 + 30 + 15 = 307. At 30 x (n + 1) pixels
    // the margin is 15.
    const int left = (width - 30 * int(inOrder.size())) / 2;
    for (std::size_t i = 0; i < inOrder.size(); ++i)
        centres[inOrder[i].first] = {left + 30 * int(i) + 15, 30 + 70 * inOrder[i].second};
    return centres;
}

struct DeepRow
{
    const char *name;
    std::vector<int> keys;
};

class DeepTrees : public testing::TestWithParam<DeepRow>
{};

TEST_P(DeepTrees, TakeKeyOrderColumns)
{
    const LiveTree live(GetParam().keys);
    const TNode *tree = live.tree.Root.get();
    // The expected columns hold from nine levels on. If a shuffled list gave a shallower tree, the
    // test would stop here with a clear reason rather than at a row of wrong centres.
    ASSERT_GT(TreeLevels(tree), 8);
    const TreeLayout layout = LayOutTree(tree, NoKey, NoKey, 0);
    // The minimum width decides up to 26 nodes, which need 810 pixels; 27 need 840, and 40 need
    // 1230.
    EXPECT_EQ(layout.size.width, std::max(825, 30 * (NodeCount(tree) + 1)));
    const std::map<int, Point> centres = keyOrderCentres(tree, layout.size.width);
    // Equal counts together with at(), which throws for a key not in the tree, show that the
    // layout neither drops nor invents nodes.
    ASSERT_EQ(layout.nodes.size(), centres.size());
    for (const PlacedNode &node : layout.nodes)
        EXPECT_EQ(node.centre, centres.at(node.key)) << "key " << node.key;
    expectParentsInPreOrder(layout);
}

INSTANTIATE_TEST_SUITE_P(Deep, DeepTrees,
                         testing::Values(DeepRow{"Chain199", KeyRange(-99, 99)},
                                         DeepRow{"LeftChain199", KeyRange(99, -99)},
                                         DeepRow{"Random199", ShuffledKeys(1999)},
                                         DeepRow{"Random40", ShuffledKeys(40, 40)}),
                         [](const auto &row) { return std::string(row.param.name); });

// Takes the rows of DeepRow, but here the trees may also be shallow, so both arrangements are
// tried.
class AnyTree : public testing::TestWithParam<DeepRow>
{};

// Whatever the layout, every node's circle lies wholly inside the picture and nodes on one
// level are at least 60 pixels apart, centre to centre.
TEST_P(AnyTree, NodesLieInsideThePictureAndApart)
{
    const LiveTree live(GetParam().keys);
    const TreeLayout layout = LayOutTree(live.tree.Root.get(), NoKey, NoKey, 0);
    std::map<int, std::vector<int>> rows;
    for (const PlacedNode &node : layout.nodes) {
        const Point c = node.centre;
        // A circle has a radius of 15. The left and top edges may be touched, the right and bottom
        // ones may not: in a picture 825 wide, x may run from 15 to 809.
        EXPECT_TRUE(c.x - 15 >= 0 && c.y - 15 >= 0 && c.x + 15 < layout.size.width &&
                    c.y + 15 < layout.size.height)
            << "key " << node.key << " at " << testing::PrintToString(c);
        rows[c.y].push_back(c.x);
    }
    for (auto &[y, xs] : rows) {
        // In sorted order it is enough to compare neighbours. In key-order columns two nodes of
        // one level have a common ancestor between them, so they are at least two columns, 60
        // pixels, apart.
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 1; i < xs.size(); ++i)
            EXPECT_GE(xs[i] - xs[i - 1], 60) << "row " << y;
    }
}

// FullEight is the tightest case of the halving arrangement: 128 nodes on the lowest level share
// 7680 pixels, exactly 60 each.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AnyTree,
    testing::Values(DeepRow{"FullFour", FullTreeKeys(4)}, DeepRow{"FullEight", FullTreeKeys(8)},
                    DeepRow{"EightLevelChain", KeyRange(1, 8)},
                    DeepRow{"Chain199", KeyRange(-99, 99)},
                    DeepRow{"Random199", ShuffledKeys(1999)},
                    DeepRow{"Random60", ShuffledKeys(60, 60)},
                    DeepRow{"ZigzagNine", {50, 10, 40, 20, 30, 25, 27, 26, 28, 29}}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace

namespace {

// Passed to LabelBounds as the function that writes an interval. An open side becomes -inf or
// +inf, so no lower bound and an upper bound of 50 give "(-inf; 50)".
std::string Plain(const KeyInterval &interval)
{
    const auto side = [](const std::optional<std::int32_t> &key, const char *none) {
        return key ? std::to_string(*key) : std::string(none);
    };
    return "(" + side(interval.low, "-inf") + "; " + side(interval.high, "+inf") + ")";
}

// Turns labels into pairs that GoogleTest can compare and print. The word "empty" before the text
// keeps the onNode flag in the comparison.
std::vector<std::pair<Point, std::string>> Labels(const std::vector<BoundsLabel> &labels)
{
    std::vector<std::pair<Point, std::string>> shown;
    for (const BoundsLabel &label : labels)
        shown.emplace_back(label.centre, (label.onNode ? "" : "empty ") + label.text);
    return shown;
}

// Each node on the way is labelled at its centre; the empty place where the way ends, where a
// child there would be placed.
TEST(BoundsLabels, StandAtTheNodesOnTheWayAndAtTheEmptyPlace)
{
    const LiveTree live({50, 30, 70, 20, 40});
    const TNode *tree = live.tree.Root.get();
    const TreeLayout layout = LayOutTree(tree, NoKey, NoKey, 0);
    using Shown = std::vector<std::pair<Point, std::string>>;
    // The search for 35 goes left at 50, right at 30 and left at 40. Going left replaces the upper
    // bound, going right the lower one, hence (30; 40) at the end. The empty place is one more
    // step of 51 down the tree: 309 - 51 = 258.
    EXPECT_EQ(Labels(LabelBounds(layout, tree, SearchPath(tree, 35), Plain)),
              (Shown{{{412, 30}, "(-inf; +inf)"},
                     {{206, 100}, "(-inf; 50)"},
                     {{309, 170}, "(30; 50)"},
                     {{258, 240}, "empty (30; 40)"}}));
    // 99 goes right twice, so only the lower bound is set. The place is where 70's right child
    // would be: 618 + 103 = 721.
    EXPECT_EQ(Labels(LabelBounds(layout, tree, SearchPath(tree, 99), Plain)).back(),
              (std::pair<Point, std::string>{{721, 170}, "empty (70; +inf)"}));
    // An empty tree has no picture to write in.
    EXPECT_TRUE(
        LabelBounds(LayOutTree(nullptr, NoKey, NoKey, 0), nullptr, SearchPath(nullptr, 5), Plain)
            .empty());
}

// In key order, the empty place lies half a column beside its parent.
TEST(BoundsLabels, InKeyOrderTheEmptyPlaceIsHalfAColumnAside)
{
    const LiveTree live(KeyRange(1, 9));
    const TNode *tree = live.tree.Root.get();
    const TreeLayout layout = LayOutTree(tree, NoKey, NoKey, 0);
    const std::vector<BoundsLabel> labels = LabelBounds(layout, tree, SearchPath(tree, 10), Plain);
    // Nine nodes on the way and the empty place. The labels follow the way down, so index 8 is key
    // 9, and the count must hold before it is read.
    ASSERT_EQ(labels.size(), 10u);
    const Point nine = labels[8].centre;
    // With nine columns in 825 pixels the margin is 277 and key 9 stands at 277 + 240 + 15 = 532;
    // the empty place is then at 547.
    EXPECT_EQ(labels.back().centre, (Point{nine.x + 15, nine.y + 70}));
    EXPECT_EQ(labels.back().text, "(9; +inf)");
}

// For paper, any tree in key-order columns on a picture just large enough: the full tree of
// three levels 240 x 240, each node its own column 30 pixels from the next, the levels 70
// apart, the kinds as the step marks them.
TEST(KeyOrderLayout, GivesEachNodeAColumnWhateverTheDepth)
{
    const LiveTree live(FullThree);
    const TreeLayout layout = LayOutTreeInKeyOrder(live.tree.Root.get(), 40, NoKey, 1);
    // 30 x (7 + 1) wide and 70 x 3 + 30 high: the minimum of 825 x 449 does not apply to this
    // layout.
    EXPECT_EQ(layout.size, (Size{240, 240}));
    // Collected by key, so that this comparison is independent of the drawing order, which is
    // checked separately below.
    std::map<int, Point> centres;
    for (const PlacedNode &node : layout.nodes)
        centres[node.key] = node.centre;
    const std::map<int, Point> expected = {{20, {30, 170}}, {30, {60, 100}},  {40, {90, 170}},
                                           {50, {120, 30}}, {60, {150, 170}}, {70, {180, 100}},
                                           {80, {210, 170}}};
    EXPECT_EQ(centres, expected);
    EXPECT_EQ(layout.nodes[3].key, 40) << "in pre-order";
    EXPECT_EQ(layout.nodes[3].kind, NodeKind::Target);
    // The centre of 30, the parent of 40.
    EXPECT_EQ(layout.nodes[3].parentCentre, (Point{60, 100}));
    EXPECT_EQ(LayOutTreeInKeyOrder(nullptr, NoKey, NoKey, 0).nodes.size(), 0u);
}

} // namespace
