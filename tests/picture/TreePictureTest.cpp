#include "TreePicture.h"

#include "PictureProbe.h"
#include "TreeShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

const QColor White(255, 255, 255), Black(0, 0, 0), Silver(192, 192, 192), Red(255, 0, 0),
    Green(25, 177, 0);

const std::vector<int> FullThree = {50, 30, 70, 20, 40, 60, 80};

std::vector<int> range(int from, int to)
{
    std::vector<int> keys;
    for (int k = from; from <= to ? k <= to : k >= to; k += from <= to ? 1 : -1)
        keys.push_back(k);
    return keys;
}

// A full tree of the given number of levels, keys 1 .. 2^levels - 1.
std::vector<int> fullTree(int levels)
{
    std::vector<int> keys;
    for (int level = 0; level < levels; ++level) {
        const int step = 1 << (levels - level);
        for (int k = step / 2; k < (1 << levels); k += step)
            keys.push_back(k);
    }
    return keys;
}

class TreePictureTest : public testing::Test
{
protected:
    TreePicture picture;
    QString line;

    void draw(const std::vector<int> &keys, int key1 = NoKey, int key2 = NoKey, int hit = 0,
              int forward = 0, int action = 0)
    {
        live = std::make_unique<LiveTree>(keys);
        picture.DrawTree(live->tree.Root.get(), key1, key2, std::uint8_t(hit),
                         std::uint8_t(forward), action, line);
    }
    const QImage &image() const { return picture.Picture.image(); }

    // A node drawn at (x, y): its fill away from the text, and its black outline.
    void expectNode(int x, int y, QColor fill)
    {
        SCOPED_TRACE(testing::Message() << "node at (" << x << ", " << y << ")");
        EXPECT_TRUE(HasColour(image(), x - 10, y, fill));
        EXPECT_TRUE(HasColour(image(), x, y - 10, fill));
        EXPECT_TRUE(HasColour(image(), x + 9, y + 9, fill));
        EXPECT_TRUE(HasColour(image(), x - 15, y, Black));
        EXPECT_TRUE(HasColour(image(), x, y - 15, Black));
        EXPECT_TRUE(HasColour(image(), x - 17, y, White));
    }

    // Some pixel within one pixel of the point lies on a black line.
    bool blackNear(int x, int y) const
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (PixelAt(image(), x + dx, y + dy) == Black)
                    return true;
        return false;
    }

    void TearDown() override { KeepPictureOnFailure(image()); }

    std::unique_ptr<LiveTree> live;
};

struct SizeRow
{
    const char *name;
    std::vector<int> keys;
    QSize size;
};

class PictureSize : public TreePictureTest, public testing::WithParamInterface<SizeRow>
{};

TEST_P(PictureSize, FollowsTheLevelsOfTheTree)
{
    draw(GetParam().keys);
    EXPECT_EQ(image().size(), GetParam().size);
}

std::vector<int> random199()
{
    std::vector<int> keys = range(-99, 99);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(1999));
    return keys;
}

INSTANTIATE_TEST_SUITE_P(Levels, PictureSize,
                         testing::Values(SizeRow{"Empty", {}, {825, 449}},
                                         SizeRow{"One", {1}, {825, 449}},
                                         SizeRow{"Two", range(1, 2), {825, 449}},
                                         SizeRow{"Three", FullThree, {825, 449}},
                                         SizeRow{"Four", range(1, 4), {825, 449}},
                                         SizeRow{"Five", range(1, 5), {960, 449}},
                                         SizeRow{"Six", range(6, 1), {1920, 450}},
                                         SizeRow{"Seven", range(1, 7), {3840, 520}},
                                         SizeRow{"Eight", fullTree(8), {7680, 590}},
                                         SizeRow{"NineKeyOrder", range(1, 9), {825, 660}},
                                         SizeRow{"Chain199", range(-99, 99), {6000, 13960}}),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(TreePictureTest, EmptyTreeIsWhiteAndLeavesTheLineAlone)
{
    line = QStringLiteral("3  5  ");
    for (int forward : {0, 1}) {
        draw({}, NoKey, NoKey, 0, forward, TreePicture::InOrderAction);
        QImage white(825, 449, QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_EQ(image(), white);
        EXPECT_EQ(line, QStringLiteral("3  5  "));
    }
}

TEST_F(TreePictureTest, SingleNode)
{
    draw({7});
    EXPECT_EQ(image().size(), QSize(825, 449));
    expectNode(412, 30, Silver);
    EXPECT_TRUE(HasColour(image(), 412, 14, White));
    EXPECT_TRUE(HasColour(image(), 412, 46, White)); // no edge leads to the root from outside
    // The key's text starts at (407, 25): dark pixels there, and none left of it.
    int dark = 0;
    for (int x = 407; x < 415; ++x)
        for (int y = 25; y < 37; ++y)
            dark += image().pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 3);
    for (int y = 25; y < 37; ++y)
        EXPECT_TRUE(HasColour(image(), 406, y, Silver));
}

struct GeometryRow
{
    const char *name;
    std::vector<int> keys;
    QSize size;
    std::vector<QPoint> centres; // in pre-order
};

class Geometry : public TreePictureTest, public testing::WithParamInterface<GeometryRow>
{};

TEST_P(Geometry, NodesStandAtTheirCentresJoinedByEdges)
{
    const GeometryRow &row = GetParam();
    draw(row.keys);
    ASSERT_EQ(image().size(), row.size);
    for (const QPoint &c : row.centres)
        expectNode(c.x(), c.y(), Silver);
    // Each edge leaves its parent's lowest point and reaches the child's rim: check the
    // pixel a third of the way down the edge, outside both circles.
    std::map<int, QPoint> byDepth;
    for (const QPoint &c : row.centres) {
        const int depth = (c.y() - 30) / 70;
        byDepth[depth] = c;
        if (depth == 0)
            continue;
        const QPoint parent = byDepth[depth - 1];
        const int y = parent.y() + 15 + 55 / 3;
        const int x = parent.x() + (c.x() - parent.x()) / 3;
        EXPECT_TRUE(blackNear(x, y)) << "edge to (" << c.x() << ", " << c.y() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Geometry,
    testing::Values(
        GeometryRow{
            "FullThreeLevels",
            FullThree,
            {825, 449},
            {{412, 30}, {206, 100}, {103, 170}, {309, 170}, {618, 100}, {515, 170}, {721, 170}}},
        GeometryRow{"FourLevels",
                    {50, 30, 70, 20, 40, 10},
                    {825, 449},
                    {{412, 30}, {206, 100}, {103, 170}, {52, 240}, {309, 170}, {618, 100}}},
        GeometryRow{"FiveLevels",
                    {50, 30, 60, 20, 10, 5},
                    {960, 449},
                    {{480, 30}, {240, 100}, {120, 170}, {60, 240}, {30, 310}, {720, 100}}},
        GeometryRow{"RightChainOfSix",
                    range(1, 6),
                    {1920, 450},
                    {{960, 30}, {1440, 100}, {1680, 170}, {1800, 240}, {1860, 310}, {1890, 380}}},
        GeometryRow{"LeftChainOfSix",
                    range(6, 1),
                    {1920, 450},
                    {{960, 30}, {480, 100}, {240, 170}, {120, 240}, {60, 310}, {30, 380}}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(TreePictureTest, TargetIsGreenAndNothingRed)
{
    draw(FullThree, 40, 40, 1);
    expectNode(309, 170, Green);
    for (QPoint c : {QPoint(412, 30), QPoint(206, 100), QPoint(103, 170), QPoint(618, 100)})
        expectNode(c.x(), c.y(), Silver);
    int red = 0;
    for (int y = 0; y < image().height(); y += 2)
        for (int x = 0; x < image().width(); x += 2)
            red += image().pixelColor(x, y) == Red;
    EXPECT_EQ(red, 0);
}

TEST_F(TreePictureTest, PredecessorWalkMarksTwoNodesRed)
{
    draw(FullThree, 30, 50, 0);
    expectNode(412, 30, Red);
    expectNode(206, 100, Red);
    expectNode(309, 170, Silver);
}

TEST_F(TreePictureTest, NoKeyMarksNothing)
{
    draw(FullThree);
    for (QPoint c : {QPoint(412, 30), QPoint(206, 100), QPoint(618, 100), QPoint(721, 170)})
        expectNode(c.x(), c.y(), Silver);
}

TEST_F(TreePictureTest, InOrderLineFollowsTheWalkBothWays)
{
    const int walk = TreePicture::InOrderAction;
    auto step = [&](int key, int forward) { draw({5, 3, 8}, key, key, 0, forward, walk); };
    step(3, 1);
    EXPECT_EQ(line, QStringLiteral("3  "));
    step(5, 1);
    step(8, 1);
    EXPECT_EQ(line, QStringLiteral("3  5  8  "));
    step(5, 0);
    EXPECT_EQ(line, QStringLiteral("3  5  "));
    step(3, 0);
    EXPECT_EQ(line, QStringLiteral("3  "));
    step(NoKey, 0);
    EXPECT_EQ(line, QString());
    step(NoKey, 0);
    EXPECT_EQ(line, QString());

    line = QStringLiteral("-7  -2  ");
    draw({-2, -7}, -7, -7, 0, 0, walk);
    EXPECT_EQ(line, QStringLiteral("-7  "));
}

TEST_F(TreePictureTest, OtherActionsAndTargetsNeverTouchTheLine)
{
    line = QStringLiteral("1  ");
    draw({5, 3, 8}, 3, 3, 0, 1, 2);
    draw({5, 3, 8}, 3, 3, 0, 0, 2);
    draw({5, 3, 8}, 3, 3, 1, 1, TreePicture::InOrderAction);
    EXPECT_EQ(line, QStringLiteral("1  "));
}

// Centres in the key-order layout: column by ascending key, row by depth.
std::map<int, QPoint> keyOrderCentres(const TNode *tree, int width)
{
    std::map<int, QPoint> centres;
    std::vector<std::pair<int, int>> inOrder; // key, depth
    auto walk = [&](auto &&self, const TNode *n, int depth) -> void {
        if (!n)
            return;
        self(self, n->Left.get(), depth + 1);
        inOrder.emplace_back(n->Key, depth);
        self(self, n->Right.get(), depth + 1);
    };
    walk(walk, tree, 0);
    const int left = (width - 30 * int(inOrder.size())) / 2;
    for (int i = 0; i < int(inOrder.size()); ++i)
        centres[inOrder[i].first] = QPoint(left + 30 * i + 15, 30 + 70 * inOrder[i].second);
    return centres;
}

class KeyOrder : public TreePictureTest, public testing::WithParamInterface<SizeRow>
{};

TEST_P(KeyOrder, EveryNodeWhollyInsideAndApartFromTheOthers)
{
    const int marked = GetParam().keys[GetParam().keys.size() / 2];
    draw(GetParam().keys, marked, marked, 0);
    const auto centres = keyOrderCentres(live->tree.Root.get(), image().width());
    QSize expected = GetParam().size;
    if (expected.height() == 0) // as the tree's levels say
        expected.setHeight(70 * TreeLevels(live->tree.Root.get()) + 30);
    EXPECT_EQ(image().size(), expected);
    std::map<int, std::vector<int>> rows;
    for (const auto &[key, c] : centres) {
        EXPECT_TRUE(QRect(0, 0, image().width(), image().height())
                        .contains(QRect(c.x() - 15, c.y() - 15, 31, 31)))
            << "key " << key;
        expectNode(c.x(), c.y(), key == marked ? Red : Silver);
        rows[c.y()].push_back(c.x());
    }
    for (auto &[y, xs] : rows) {
        std::sort(xs.begin(), xs.end());
        for (size_t i = 1; i < xs.size(); ++i)
            EXPECT_GE(xs[i] - xs[i - 1], 60) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Deep, KeyOrder,
    testing::Values(SizeRow{"Chain199", range(-99, 99), {6000, 13960}},
                    SizeRow{"Random199", random199(), {6000, 0}},
                    SizeRow{"ZigzagNine", {50, 10, 40, 20, 30, 25, 27, 26, 28, 29}, {825, 660}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(TreePictureTest, DrawDoesNotDependOnWhatWasDrawnBefore)
{
    std::mt19937 random(7);
    TreePicture fresh;
    for (int round = 0; round < 40; ++round) {
        std::vector<int> keys = range(-99, 99);
        std::shuffle(keys.begin(), keys.end(), random);
        keys.resize(std::uniform_int_distribution<size_t>(0, 40)(random));
        if (round % 7 == 3)
            keys = range(1, int(keys.size() % 12));
        const int key = keys.empty() ? NoKey : keys[keys.size() / 2];
        const int hit = round % 2;
        draw(keys, key, key, hit, 0, 0);
        TreePicture reference;
        QString unused;
        reference.DrawTree(live->tree.Root.get(), key, key, std::uint8_t(hit), 0, 0, unused);
        ASSERT_EQ(image(), reference.Picture.image()) << "round " << round;
    }
}

std::vector<int> keysOf(const TNode *tree)
{
    std::vector<int> keys;
    auto walk = [&](auto &&self, const TNode *n) -> void {
        if (n) {
            self(self, n->Left.get());
            keys.push_back(n->Key);
            self(self, n->Right.get());
        }
    };
    walk(walk, tree);
    return keys;
}

// Runs of steps as the step controller draws them: the same tree several times with the marks
// moving, then the tree after an insertion or a deletion, in both layouts, growing and
// shrinking. Only what changed is drawn again; every draw on the reused picture must equal a
// draw on a fresh, white one.
TEST_F(TreePictureTest, RedrawingTheSameOrAChangedTreeGivesTheFreshPicture)
{
    std::mt19937 random(11);
    auto pick = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    for (int round = 0; round < 48; ++round) {
        std::vector<int> keys;
        switch (round % 8) {
        case 0: // a random tree, mostly drawn in key order
            keys = range(-99, 99);
            std::shuffle(keys.begin(), keys.end(), random);
            keys.resize(pick(0, 60));
            live = std::make_unique<LiveTree>(keys);
            break;
        case 2: // a chain, drawn in key order from 9 levels on
            live = std::make_unique<LiveTree>(pick(0, 1) ? range(1, pick(1, 40))
                                                         : range(pick(1, 40), 1));
            break;
        case 4: // 7 full levels of even keys: odd keys then fill the eighth
            for (int key : fullTree(7))
                keys.push_back(2 * key);
            live = std::make_unique<LiveTree>(keys);
            break;
        default: { // an insertion or a deletion, as the operations make them
            StepHistory::Pause quiet(live->history);
            keys = keysOf(live->tree.Root.get());
            if (!keys.empty() && pick(0, 2) == 0)
                live->tree.DeleteKey(keys[pick(0, int(keys.size()) - 1)], live->tree.Root);
            else
                live->tree.InsertKey(live->tree.Root, 2 * pick(0, 127) + 1);
        }
        }
        const TNode *tree = live->tree.Root.get();
        keys = keysOf(tree);
        for (int step = 0; step < 5; ++step) {
            const bool none = keys.empty() || pick(0, 4) == 0;
            const int key1 = none ? NoKey : keys[pick(0, int(keys.size()) - 1)];
            const int key2 = none || pick(0, 3) ? key1 : keys[pick(0, int(keys.size()) - 1)];
            const auto hit = std::uint8_t(pick(0, 2) == 0);
            picture.DrawTree(tree, key1, key2, hit, 0, 0, line);
            TreePicture fresh;
            QString unused;
            fresh.DrawTree(tree, key1, key2, hit, 0, 0, unused);
            ASSERT_EQ(image(), fresh.Picture.image()) << "round " << round << ", step " << step;
        }
    }
}

} // namespace
