#include "Transition.h"

#include "Lesson.h"
#include "StepScenarios.h"
#include "TransitionRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

static void PrintTo(const PointF &p, std::ostream *out)
{
    *out << "(" << p.x << ", " << p.y << ")";
}

namespace {

const Rgb Silver{192, 192, 192}, Red{255, 0, 0}, Green{25, 177, 0};

std::uint32_t idOf(const TreeLayout &layout, int key)
{
    for (const PlacedNode &node : layout.nodes)
        if (node.key == key)
            return node.id;
    ADD_FAILURE() << "no node holds " << key;
    return 0;
}

// A node, known by the key it holds in the picture before (or, for a new one, after), as a
// frame draws it; an opacity of 0 for one the frame does not draw.
struct NodeSeen
{
    int key;
    bool keyAfter;
    PointF centre;
    PointF edgeStart;
    double scale;
    double opacity;
    Rgb fill;
    // While its parent changes: the edge from the old parent, and how much of the edges each
    // shows.
    PointF oldEdgeStart = {};
    double oldEdgeOpacity = 0;
};

struct KeySeen
{
    int key;
    PointF corner;
    double opacity; // 0: not drawn
};

struct MotionRow
{
    const char *name;
    Run run;
    double t;
    Size size;
    std::vector<NodeSeen> nodes;
    std::vector<KeySeen> keys;
};

void PrintTo(const MotionRow &row, std::ostream *out)
{
    *out << row.name;
}

class Motion : public testing::TestWithParam<MotionRow>
{};

TEST_P(Motion, PutsNodesAndKeysOnTheirWay)
{
    const MotionRow &row = GetParam();
    const LastStep step = LastStepOf(row.run);
    const Transition::Frame frame = Transition::At(step.before, step.after, row.t);
    EXPECT_EQ(frame.size, row.size);
    for (const NodeSeen &seen : row.nodes) {
        SCOPED_TRACE(testing::Message() << "node of " << seen.key);
        const std::uint32_t id = idOf(seen.keyAfter ? step.after : step.before, seen.key);
        const auto node = std::find_if(frame.nodes.begin(), frame.nodes.end(),
                                       [id](const Transition::Node &n) { return n.id == id; });
        if (seen.opacity == 0) {
            EXPECT_EQ(node, frame.nodes.end());
            continue;
        }
        ASSERT_NE(node, frame.nodes.end());
        EXPECT_EQ(node->centre, seen.centre);
        EXPECT_EQ(node->edgeStart, seen.edgeStart);
        EXPECT_DOUBLE_EQ(node->edgeOpacity, 1 - seen.oldEdgeOpacity);
        EXPECT_DOUBLE_EQ(node->oldEdgeOpacity, seen.oldEdgeOpacity);
        if (seen.oldEdgeOpacity > 0) {
            EXPECT_EQ(node->oldEdgeStart, seen.oldEdgeStart);
        }
        EXPECT_DOUBLE_EQ(node->scale, seen.scale);
        EXPECT_DOUBLE_EQ(node->opacity, seen.opacity);
        EXPECT_EQ(node->fill, seen.fill);
    }
    for (const KeySeen &seen : row.keys) {
        SCOPED_TRACE(testing::Message() << "key " << seen.key);
        const auto key = std::find_if(frame.keys.begin(), frame.keys.end(),
                                      [&](const Transition::Key &k) { return k.key == seen.key; });
        if (seen.opacity == 0) {
            EXPECT_EQ(key, frame.keys.end());
            continue;
        }
        ASSERT_NE(key, frame.keys.end());
        EXPECT_EQ(key->corner, seen.corner);
        EXPECT_DOUBLE_EQ(key->opacity, seen.opacity);
    }
}

const Rgb RedToSilver{224, 96, 96}; // half way

// Deleting 50 by its predecessor: the picture of five levels (960 wide) becomes one of four
// (825 wide), so every node glides; 40's node fades out where it was, 35 rises into its place
// under 30, and the key 40 travels up into the root's node, whose key 50 fades out. By the
// successor, only the key 60 travels, from its node, which fades out, up to the root.
// Inserting 45: the new node grows in at its place.
INSTANTIATE_TEST_SUITE_P(
    Transitions, Motion,
    testing::Values(
        MotionRow{"DeleteByPredecessorStart",
                  Run::DeleteByPredecessor,
                  0,
                  {960, 449},
                  {{50, false, {480, 30}, {480, 45}, 1, 1, Red},
                   {35, false, {300, 240}, {240, 115}, 1, 1, Silver, {360, 185}, 1},
                   {38, false, {330, 310}, {300, 255}, 1, 1, Silver},
                   {40, false, {360, 170}, {240, 115}, 1, 1, Red}},
                  {{40, {355, 165}, 1}, {50, {475, 25}, 1}, {35, {295, 235}, 1}}},
        MotionRow{"DeleteByPredecessorHalfWay",
                  Run::DeleteByPredecessor,
                  0.5,
                  {893, 449},
                  {{50, false, {446, 30}, {446, 45}, 1, 1, RedToSilver},
                   {35, false, {304.5, 205}, {223, 115}, 1, 1, Silver, {360, 177.5}, 0.5},
                   {38, false, {345, 275}, {304.5, 220}, 1, 1, Silver},
                   {40, false, {360, 170}, {223, 115}, 0.5, 0.5, Red}},
                  {{40, {381, 95}, 1}, {50, {441, 25}, 0.5}, {35, {299.5, 200}, 1}}},
        MotionRow{"DeleteByPredecessorEnd",
                  Run::DeleteByPredecessor,
                  1,
                  {825, 449},
                  {{50, false, {412, 30}, {412, 45}, 1, 1, Silver},
                   {35, false, {309, 170}, {206, 115}, 1, 1, Silver},
                   {38, false, {360, 240}, {309, 185}, 1, 1, Silver},
                   {40, false, {}, {}, 0, 0, Silver}},
                  {{40, {407, 25}, 1}, {50, {}, 0}, {35, {304, 165}, 1}}},
        MotionRow{"DeleteBySuccessorStart",
                  Run::DeleteBySuccessor,
                  0,
                  {960, 449},
                  {{50, false, {480, 30}, {480, 45}, 1, 1, Red},
                   {60, false, {600, 170}, {720, 115}, 1, 1, Red},
                   {35, false, {300, 240}, {360, 185}, 1, 1, Silver}},
                  {{60, {595, 165}, 1}, {50, {475, 25}, 1}}},
        MotionRow{"DeleteBySuccessorHalfWay",
                  Run::DeleteBySuccessor,
                  0.5,
                  {960, 449},
                  {{50, false, {480, 30}, {480, 45}, 1, 1, RedToSilver},
                   {60, false, {600, 170}, {720, 115}, 0.5, 0.5, Red},
                   {35, false, {300, 240}, {360, 185}, 1, 1, Silver}},
                  {{60, {535, 95}, 1}, {50, {475, 25}, 0.5}}},
        MotionRow{"DeleteBySuccessorEnd",
                  Run::DeleteBySuccessor,
                  1,
                  {960, 449},
                  {{50, false, {480, 30}, {480, 45}, 1, 1, Silver},
                   {60, false, {}, {}, 0, 0, Silver},
                   {35, false, {300, 240}, {360, 185}, 1, 1, Silver}},
                  {{60, {475, 25}, 1}, {50, {}, 0}}},
        MotionRow{"Insert45Start",
                  Run::Insert45,
                  0,
                  {825, 449},
                  {{40, false, {309, 170}, {206, 115}, 1, 1, Red}, {45, true, {}, {}, 0, 0, Green}},
                  {{45, {}, 0}, {40, {304, 165}, 1}}},
        MotionRow{"Insert45HalfWay",
                  Run::Insert45,
                  0.5,
                  {825, 449},
                  {{40, false, {309, 170}, {206, 115}, 1, 1, RedToSilver},
                   {45, true, {360, 240}, {309, 185}, 0.5, 0.5, Green}},
                  {{45, {355, 235}, 0.5}, {40, {304, 165}, 1}}},
        MotionRow{"Insert45End",
                  Run::Insert45,
                  1,
                  {825, 449},
                  {{40, false, {309, 170}, {206, 115}, 1, 1, Silver},
                   {45, true, {360, 240}, {309, 185}, 1, 1, Green}},
                  {{45, {355, 235}, 1}, {40, {304, 165}, 1}}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(Transition, EasesInAndOutAlike)
{
    EXPECT_EQ(Transition::Eased(0), 0);
    EXPECT_EQ(Transition::Eased(0.5), 0.5);
    EXPECT_EQ(Transition::Eased(1), 1);
    EXPECT_EQ(Transition::Eased(-1), 0);
    EXPECT_EQ(Transition::Eased(2), 1);
    // Slow at both ends, fastest in the middle, and the same backwards.
    EXPECT_LT(Transition::Eased(0.1), 0.1);
    EXPECT_GT(Transition::Eased(0.9), 0.9);
    for (double t = 0; t <= 1; t += 0.05)
        EXPECT_NEAR(Transition::Eased(1 - t), 1 - Transition::Eased(t), 1e-12) << t;
}

// By hand a transition takes its full length; automatic steps shorten it so that each step's
// picture stands whole before the next one, at the fastest pace too.
TEST(Transition, FitsTheAutomaticPace)
{
    const struct
    {
        std::optional<int> pace;
        int length;
    } rows[] = {
        {std::nullopt, 250}, {1000, 250}, {417, 250}, {400, 240}, {200, 120}, {100, 60}, {20, 60},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(Transition::Length(row.pace), row.length) << row.pace.value_or(-1);
        if (row.pace && *row.pace >= 100) {
            EXPECT_LT(Transition::Length(row.pace), *row.pace) << *row.pace;
        }
    }
}

// The intervals of a find's way as it goes one node further: those written already stay, the
// new one fades in.
TEST(Transition, FadesTheNewIntervalIn)
{
    Lesson lesson;
    lesson.CreateFromKeys({50, 30, 70, 20, 40, 60, 80});
    lesson.ShowBounds(true);
    lesson.ChooseAction(Operation::Find);
    lesson.EditKey("40");
    lesson.Next();
    lesson.Next();
    const TreeLayout before = lesson.Picture();
    lesson.Next();
    const TreeLayout &after = lesson.Picture();
    const std::vector<StepLook::BoundsText> old = StepLook::BoundsTexts(before);
    ASSERT_EQ(old.size(), 2u);
    ASSERT_EQ(StepLook::BoundsTexts(after).size(), 3u);
    const Transition::Frame frame = Transition::At(before, after, 0.5);
    ASSERT_EQ(frame.bounds.size(), 3u);
    for (const auto &[text, opacity] : frame.bounds) {
        SCOPED_TRACE(text.text);
        const bool written = std::ranges::find(old, text) != old.end();
        EXPECT_EQ(opacity, written ? 1 : 0.5);
    }
}

// Practice's marks: the empty places and answer marks only one picture has fade, those both
// have stay; the focus ring glides from its place to the next.
TEST(Transition, FadesPracticeMarksAndGlidesTheFocusRing)
{
    TreeLayout before, after;
    const OpenPlace a{50, true, {206, 100}}, b{50, false, {618, 100}}, c{30, true, {103, 170}};
    before.openPlaces = {a, b};
    after.openPlaces = {b, c};
    before.focusRing = Point{206, 100};
    after.focusRing = Point{103, 170};
    const AnswerMark right{{206, 100}, true};
    after.answerMarks = {right};

    const Transition::Frame half = Transition::At(before, after, 0.5);
    EXPECT_EQ(half.openPlaces,
              (std::vector<Transition::Fading<OpenPlace>>{{a, 0.5}, {b, 1}, {c, 0.5}}));
    EXPECT_EQ(half.answerMarks, (std::vector<Transition::Fading<AnswerMark>>{{right, 0.5}}));
    EXPECT_EQ(half.focusRings, (std::vector<Transition::FocusRing>{{{154.5, 135}, 1}}));
    EXPECT_EQ(half.followed, (PointF{154.5, 135}));

    // A ring only one picture has fades where it is.
    after.focusRing.reset();
    EXPECT_EQ(Transition::At(before, after, 0.5).focusRings,
              (std::vector<Transition::FocusRing>{{{206, 100}, 0.5}}));
    EXPECT_EQ(Transition::At(after, before, 0.5).focusRings,
              (std::vector<Transition::FocusRing>{{{206, 100}, 0.5}}));
}

// A frame shows the picture exactly: every node where the picture puts it, whole and opaque,
// in its kind's colour, every key on its node, every mark opaque and nothing else. In the
// picture's drawing order, or in any order for a frame that starts a transition.
void expectShows(const Transition::Frame &frame, const TreeLayout &picture, bool inOrder)
{
    EXPECT_EQ(frame.size, picture.size);
    std::vector<Transition::Node> nodes;
    std::vector<Transition::Key> keys;
    for (const PlacedNode &node : picture.nodes) {
        const Point edge = StepLook::EdgeStart(node), corner = StepLook::KeyCorner(node);
        Transition::Node shown;
        shown.id = node.id;
        shown.centre = {double(node.centre.x), double(node.centre.y)};
        shown.edgeStart = {double(edge.x), double(edge.y)};
        shown.fill = StepLook::FillOf(node.kind);
        shown.kind = shown.kindBefore = node.kind;
        nodes.push_back(shown);
        keys.push_back({node.key, {double(corner.x), double(corner.y)}, 1});
    }
    std::vector<Transition::Node> frameNodes = frame.nodes;
    std::vector<Transition::Key> frameKeys = frame.keys;
    for (Transition::Node &node : frameNodes) {
        // Of the two edges and the two kinds, only the opaque one shows.
        if (node.edgeOpacity == 0) {
            node.edgeStart = node.oldEdgeStart;
            node.edgeOpacity = std::exchange(node.oldEdgeOpacity, 0);
        }
        if (node.oldEdgeOpacity == 0)
            node.oldEdgeStart = {};
        if (node.kindOpacity == 0) {
            node.kind = node.kindBefore;
            node.kindOpacity = 1;
        }
        node.kindBefore = node.kind;
    }
    if (!inOrder) {
        const auto byId = [](const auto &a, const auto &b) { return a.id < b.id; };
        const auto byKey = [](const auto &a, const auto &b) { return a.key < b.key; };
        std::ranges::sort(nodes, byId);
        std::ranges::sort(frameNodes, byId);
        std::ranges::sort(keys, byKey);
        std::ranges::sort(frameKeys, byKey);
    }
    EXPECT_EQ(frameNodes, nodes);
    EXPECT_EQ(frameKeys, keys);

    std::vector<StepLook::BoundsText> bounds;
    for (const auto &text : frame.bounds) {
        EXPECT_EQ(text.opacity, 1);
        bounds.push_back(text.mark);
    }
    std::vector<StepLook::BoundsText> expectedBounds = StepLook::BoundsTexts(picture);
    std::vector<OpenPlace> places;
    for (const auto &place : frame.openPlaces) {
        EXPECT_EQ(place.opacity, 1);
        places.push_back(place.mark);
    }
    std::vector<OpenPlace> expectedPlaces = picture.openPlaces;
    std::vector<AnswerMark> marks;
    for (const auto &mark : frame.answerMarks) {
        EXPECT_EQ(mark.opacity, 1);
        marks.push_back(mark.mark);
    }
    std::vector<AnswerMark> expectedMarks = picture.answerMarks;
    if (!inOrder) {
        const auto text = [](const StepLook::BoundsText &b) { return b.text; };
        const auto centre = [](const auto &m) { return std::pair(m.centre.x, m.centre.y); };
        std::ranges::sort(bounds, {}, text);
        std::ranges::sort(expectedBounds, {}, text);
        std::ranges::sort(places, {}, centre);
        std::ranges::sort(expectedPlaces, {}, centre);
        std::ranges::sort(marks, {}, centre);
        std::ranges::sort(expectedMarks, {}, centre);
    }
    EXPECT_EQ(bounds, expectedBounds);
    EXPECT_EQ(places, expectedPlaces);
    EXPECT_EQ(marks, expectedMarks);

    std::vector<Transition::FocusRing> rings;
    if (picture.focusRing)
        rings.push_back({{double(picture.focusRing->x), double(picture.focusRing->y)}, 1});
    EXPECT_EQ(frame.focusRings, rings);
}

// What a frame at t draws, and the frame at 1 - t of the transition the other way, in one
// order: the same marks, in the same places (within rounding), equally opaque.
void expectSameDrawn(Transition::Frame one, Transition::Frame other)
{
    EXPECT_EQ(one.size, other.size);
    ASSERT_EQ(one.nodes.size(), other.nodes.size());
    ASSERT_EQ(one.keys.size(), other.keys.size());
    std::ranges::sort(one.nodes, {}, &Transition::Node::id);
    std::ranges::sort(other.nodes, {}, &Transition::Node::id);
    std::ranges::sort(one.keys, {}, &Transition::Key::key);
    std::ranges::sort(other.keys, {}, &Transition::Key::key);
    const auto near = [](PointF a, PointF b) {
        return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
    };
    for (std::size_t i = 0; i < one.nodes.size(); ++i) {
        const Transition::Node &a = one.nodes[i], &b = other.nodes[i];
        EXPECT_EQ(a.id, b.id);
        EXPECT_TRUE(near(a.centre, b.centre));
        // The edge from the parent after, and the one from the parent before when it differs,
        // the other way round.
        if (a.oldEdgeOpacity > 0) {
            EXPECT_TRUE(near(a.edgeStart, b.oldEdgeStart));
            EXPECT_TRUE(near(a.oldEdgeStart, b.edgeStart));
            EXPECT_NEAR(a.edgeOpacity, b.oldEdgeOpacity, 1e-9);
            EXPECT_NEAR(a.oldEdgeOpacity, b.edgeOpacity, 1e-9);
        } else {
            EXPECT_TRUE(near(a.edgeStart, b.edgeStart));
            EXPECT_EQ(b.oldEdgeOpacity, 0);
        }
        EXPECT_NEAR(a.scale, b.scale, 1e-9);
        EXPECT_NEAR(a.opacity, b.opacity, 1e-9);
        // The colour, rounded from either end, within one step of each part.
        EXPECT_LE(std::abs(a.fill.red - b.fill.red) + std::abs(a.fill.green - b.fill.green) +
                      std::abs(a.fill.blue - b.fill.blue),
                  3);
    }
    for (std::size_t i = 0; i < one.keys.size(); ++i) {
        EXPECT_EQ(one.keys[i].key, other.keys[i].key);
        EXPECT_TRUE(near(one.keys[i].corner, other.keys[i].corner));
        EXPECT_NEAR(one.keys[i].opacity, other.keys[i].opacity, 1e-9);
    }
    EXPECT_EQ(one.bounds.size(), other.bounds.size());
    EXPECT_EQ(one.focusRings.size(), other.focusRings.size());
}

// Every picture a scenario shows, from the tree built by hand to the end of its presses.
std::vector<TreeLayout> picturesOf(const StepScenario &s)
{
    Lesson lesson;
    std::vector<TreeLayout> pictures;
    std::uint64_t draws = 0;
    const auto keep = [&] {
        if (lesson.Draws() == draws)
            return;
        draws = lesson.Draws();
        pictures.push_back(lesson.Picture());
    };
    lesson.CreateEmptyTree();
    keep();
    if (!s.tree.empty()) {
        lesson.ChooseAction(Operation::Insert);
        for (std::size_t n = 0; n < s.tree.size(); ++n) {
            lesson.EditKey(std::to_string(s.tree[n]));
            for (std::size_t press = 0; press <= n + 1; ++press) {
                lesson.Next();
                keep();
            }
        }
    }
    lesson.ChooseAction(OperationOfChoiceItem(s.item));
    if (*s.key)
        lesson.EditKey(s.key);
    keep();
    for (const char *p = s.presses; *p; ++p) {
        if (*p == 'N')
            lesson.Next();
        else if (*p == 'B')
            lesson.Back();
        keep();
    }
    return pictures;
}

class Scenarios : public testing::TestWithParam<StepScenario>
{};

// Forward and back, each step's transition ends on the step's own picture and starts on the
// one before, and going back draws the same frames in reverse.
TEST_P(Scenarios, EndOnTheStepsOwnPicture)
{
    const std::vector<TreeLayout> pictures = picturesOf(GetParam());
    ASSERT_GE(pictures.size(), 2u);
    for (std::size_t n = 1; n < pictures.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "picture " << n);
        const TreeLayout &before = pictures[n - 1], &after = pictures[n];
        expectShows(Transition::At(before, after, 1), after, true);
        expectShows(Transition::At(after, before, 1), before, true);
        expectShows(Transition::At(before, after, 0), before, false);
        for (const double t : {0.25, 0.5, 0.8})
            expectSameDrawn(Transition::At(before, after, t), Transition::At(after, before, 1 - t));
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, Scenarios, testing::ValuesIn(StepScenarios),
                         [](const auto &row) { return std::string(row.param.name); });

} // namespace
