#include "KeyLists.h"
#include "Lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The in-order line: during a walk it lists the keys visited up to the step shown, each
// followed by two spaces; every other action leaves it empty.

namespace {

std::string lineOf(const std::vector<int> &keys)
{
    std::string line;
    for (int key : keys)
        line += std::to_string(key) + "  ";
    return line;
}

class InOrderLine : public testing::Test
{
protected:
    Lesson lesson;

    const std::string &line() const { return lesson.Controls().inOrderLine; }

    void load(const std::vector<int> &keys)
    {
        lesson.LoadTreeFile([&] { return std::vector<std::int32_t>(keys.begin(), keys.end()); });
    }
};

struct WalkRow
{
    const char *name;
    std::vector<int> keys; // in the order of insertion
};

class Walks : public InOrderLine, public testing::WithParamInterface<WalkRow>
{};

// Forward to the end and one press beyond, then back to the start step and one press
// beyond: each move forward adds the key it visits, each move back removes the last.
TEST_P(Walks, ListsTheKeysVisitedUpToTheStepShown)
{
    std::vector<int> sorted = GetParam().keys;
    std::sort(sorted.begin(), sorted.end());
    load(GetParam().keys);
    lesson.ChooseAction(Operation::InOrderWalk);
    EXPECT_EQ(line(), "");

    const int n = int(sorted.size());
    for (int visited = 1; visited <= n + 1; ++visited) {
        lesson.Next();
        const int shown = std::min(visited, n);
        EXPECT_EQ(line(), lineOf({sorted.begin(), sorted.begin() + shown}))
            << "after " << visited << " presses of \"Далее\"";
    }
    for (int shown = n - 1; shown >= -1; --shown) {
        lesson.Back();
        EXPECT_EQ(line(), lineOf({sorted.begin(), sorted.begin() + std::max(shown, 0)}))
            << "back to " << shown << " keys";
    }
}

INSTANTIATE_TEST_SUITE_P(Trees, Walks,
                         testing::Values(WalkRow{"RootAndTwoChildren", {5, 3, 8}},
                                         // Keys of one to three characters are removed whole.
                                         WalkRow{"NegativeKeys", {-2, -7}},
                                         WalkRow{"KeysOfEveryLength", {0, -99, 99, -10, 10, 7, -7}},
                                         WalkRow{"SingleKey", {42}}, WalkRow{"EmptyTree", {}},
                                         WalkRow{"ChainOf199", KeyRange(99, -99)},
                                         WalkRow{"Random60", ShuffledKeys(60, 60)}),
                         [](const auto &row) { return std::string(row.param.name); });

struct OrderRow
{
    const char *name;
    Operation walk;
    std::vector<int> keys;    // in the order of insertion
    std::vector<int> visited; // in the walk's order
    const char *caption;
};

class OtherWalks : public InOrderLine, public testing::WithParamInterface<OrderRow>
{};

// Every walk writes its line as the in-order walk does, in its own order, under its own name.
TEST_P(OtherWalks, ListTheKeysInTheirOrderUnderTheirName)
{
    const OrderRow &row = GetParam();
    load(row.keys);
    lesson.ChooseAction(row.walk);
    EXPECT_STREQ(lesson.Controls().walkCaption, row.caption);
    const std::vector<int> &order = row.visited;
    const int n = int(order.size());
    for (int visited = 1; visited <= n + 1; ++visited) {
        lesson.Next();
        EXPECT_EQ(line(), lineOf({order.begin(), order.begin() + std::min(visited, n)}))
            << "after " << visited << " presses of \"Далее\"";
    }
    for (int shown = n - 1; shown >= -1; --shown) {
        lesson.Back();
        EXPECT_EQ(line(), lineOf({order.begin(), order.begin() + std::max(shown, 0)}))
            << "back to " << shown << " keys";
    }
}

const std::vector<int> T = {50, 30, 70, 20, 40, 60, 80};

INSTANTIATE_TEST_SUITE_P(
    Trees, OtherWalks,
    testing::Values(
        OrderRow{"PreOrder",
                 Operation::PreOrderWalk,
                 T,
                 {50, 30, 20, 40, 70, 60, 80},
                 "Результат прямого обхода"},
        OrderRow{"PostOrder",
                 Operation::PostOrderWalk,
                 T,
                 {20, 40, 30, 60, 80, 70, 50},
                 "Результат обратного обхода"},
        OrderRow{"LevelOrder",
                 Operation::LevelOrderWalk,
                 T,
                 {50, 30, 70, 20, 40, 60, 80},
                 "Результат обхода в ширину"},
        OrderRow{"PreOrderEmpty", Operation::PreOrderWalk, {}, {}, "Результат прямого обхода"},
        OrderRow{"PostOrderOfAChain",
                 Operation::PostOrderWalk,
                 {1, 2, 3},
                 {3, 2, 1},
                 "Результат обратного обхода"},
        OrderRow{"LevelOrderOfALeftChain",
                 Operation::LevelOrderWalk,
                 {3, 2, 1},
                 {3, 2, 1},
                 "Результат обхода в ширину"},
        OrderRow{"InOrderKeepsItsName",
                 Operation::InOrderWalk,
                 {2, 1},
                 {1, 2},
                 "Результат инфиксного обхода"}),
    [](const auto &row) { return std::string(row.param.name); });

// Steps of the other actions, target steps among them, never add to the line.
TEST_F(InOrderLine, OtherActionsLeaveItEmpty)
{
    load({5, 3, 8});
    for (Operation action :
         {Operation::Insert, Operation::Find, Operation::Delete, Operation::Minimum,
          Operation::Maximum, Operation::Successor, Operation::Predecessor}) {
        SCOPED_TRACE(testing::Message() << "action " << Row(action).caption);
        lesson.ChooseAction(action);
        lesson.EditKey("3");
        for (int press = 0; press < 5; ++press) {
            lesson.Next();
            EXPECT_EQ(line(), "");
        }
        for (int press = 0; press < 5; ++press) {
            lesson.Back();
            EXPECT_EQ(line(), "");
        }
    }
}

// A walk's line goes with it: choosing an action, a new tree and a loaded tree empty it, and
// the walk chosen again starts from the first key.
TEST_F(InOrderLine, EndsWithTheWalk)
{
    load({5, 3, 8});
    auto walkTwoSteps = [&] {
        lesson.ChooseAction(Operation::InOrderWalk);
        lesson.Next();
        lesson.Next();
        ASSERT_EQ(line(), "3  5  ");
    };

    walkTwoSteps();
    lesson.ChooseAction(Operation::Find);
    EXPECT_EQ(line(), "");

    walkTwoSteps();
    lesson.LoadTreeFile([&] {
        EXPECT_EQ(line(), "") << "the file chosen, not yet read";
        return std::vector<std::int32_t>{5, 3, 8};
    });
    EXPECT_EQ(line(), "");

    walkTwoSteps();
    lesson.CreateEmptyTree();
    EXPECT_EQ(line(), "");
}

} // namespace
