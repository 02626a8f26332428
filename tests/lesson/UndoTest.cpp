/*
 * Checks undo and redo on a whole Lesson, comparing two things that can differ: the live tree,
 * which a run changes as soon as it is prepared, and the drawing, which follows the step shown.
 * Two parameterized suites cover changes that must be taken back and actions that must leave
 * nothing to take back. Separate tests cover stepped-back runs, automatic stepping, forgotten
 * redos and the depth limit. Loading a starting tree counts as a change too, so it takes an undo
 * of its own.
 */
#include "Lesson.h"
#include "LessonLink.h"
#include "LessonText.h"
#include "RandomTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const std::vector<std::int32_t> T = {50, 30, 70, 20, 40, 60, 80};
// A shape is written key(left,right), with a dot for a missing child and no brackets for a leaf:
// 30 with only a left child 20 is 30(20,.).
const std::string TShape = "50(30(20,40),70(60,80))";

// Supplies the keys through a callback, so no real file is needed.
void Load(Lesson &lesson, const std::vector<std::int32_t> &keys)
{
    lesson.LoadTreeFile([&] { return keys; });
}

// The first press prepares the run, which already changes the live tree; further presses move
// through its steps. With the default of one press the operation is done in the tree but not yet
// in the drawing.
void RunOp(Lesson &lesson, Operation operation, const std::string &key, int presses = 1)
{
    lesson.ChooseAction(operation);
    lesson.EditKey(key);
    for (int press = 0; press < presses; ++press)
        lesson.Next();
}

struct ChangeRow
{
    const char *name;
    std::function<void(Lesson &)> change; // made on a lesson holding the tree T
    std::string after;                    // the tree's shape after the change
};

// GoogleTest finds this overload through the argument's type and shows a failing row by its name
// instead of its raw bytes.
void PrintTo(const ChangeRow &row, std::ostream *out)
{
    *out << row.name;
}

class Changes : public testing::TestWithParam<ChangeRow>
{};

// Every kind of change is taken back to the tree T and done again, and each time the lesson
// is ready for a new action with no run.
TEST_P(Changes, AreTakenBackAndDoneAgain)
{
    Lesson lesson;
    Load(lesson, T);
    GetParam().change(lesson);
    // These two checks stop the test on failure, because without the expected change there is
    // nothing meaningful to undo below.
    ASSERT_EQ(LiveTreeShape(lesson), GetParam().after);
    ASSERT_TRUE(lesson.Controls().undoEnabled);
    EXPECT_FALSE(lesson.Controls().redoEnabled);

    lesson.Undo();
    EXPECT_EQ(LiveTreeShape(lesson), TShape);
    EXPECT_EQ(DrawnText(lesson), "50 30 20 40 70 60 80");
    EXPECT_FALSE(lesson.Prepared());
    EXPECT_EQ(lesson.StepPos(), 0);
    // Two is the length of a history without a run: a run's own steps start at index 2, so a
    // larger count would mean that steps of the undone run were left over.
    EXPECT_EQ(lesson.History().StepCount(), 2);
    EXPECT_EQ(lesson.Controls().resultCaption, "");
    EXPECT_FALSE(lesson.Controls().handoutEnabled);
    EXPECT_TRUE(lesson.Controls().undoEnabled); // the load of T
    EXPECT_TRUE(lesson.Controls().redoEnabled);

    lesson.Redo();
    EXPECT_EQ(LiveTreeShape(lesson), GetParam().after);
    EXPECT_FALSE(lesson.Prepared());
    EXPECT_EQ(lesson.StepPos(), 0);
    EXPECT_TRUE(lesson.Controls().undoEnabled);
    EXPECT_FALSE(lesson.Controls().redoEnabled);

    // The first undo takes back the change just redone, the second the load, which leaves the
    // empty tree the lesson began with.
    lesson.Undo();
    lesson.Undo();
    EXPECT_EQ(LiveTreeShape(lesson), "") << "the load taken back too";
    EXPECT_FALSE(lesson.Controls().undoEnabled);
    EXPECT_TRUE(lesson.Controls().actionChoiceEnabled);
}

// Both insertion rows expect the same tree, since stepping through a run adds no second change.
// Deleting 50 moves its predecessor 40 up, which leaves 30 with only 20. The random row works out
// its expected shape from the same arguments and seed as its change, so the two agree. Row names
// become part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, Changes,
    testing::Values(
        ChangeRow{"InsertRunPrepared", [](Lesson &l) { RunOp(l, Operation::Insert, "45"); },
                  "50(30(20,40(.,45)),70(60,80))"},
        ChangeRow{"InsertRunSteppedToItsEnd",
                  [](Lesson &l) { RunOp(l, Operation::Insert, "45", 6); },
                  "50(30(20,40(.,45)),70(60,80))"},
        ChangeRow{"DeleteRunPrepared", [](Lesson &l) { RunOp(l, Operation::Delete, "50"); },
                  "40(30(20,.),70(60,80))"},
        ChangeRow{"Create", [](Lesson &l) { l.CreateEmptyTree(); }, ""},
        ChangeRow{"Load",
                  [](Lesson &l) {
                      Load(l, {1, 2});
                  },
                  "1(.,2)"},
        ChangeRow{"FromList",
                  [](Lesson &l) {
                      l.CreateFromKeys({5, 3, 8});
                  },
                  "5(3,8)"},
        ChangeRow{"AtRandom",
                  [](Lesson &l) { l.CreateFromKeys(RandomTreeKeys(3, TreeShape::RightChain, 1)); },
                  Shape(LiveTree(RandomTreeKeys(3, TreeShape::RightChain, 1)).tree.Root.get())},
        ChangeRow{"LinkOpened",
                  [](Lesson &l) { l.OpenLink(ReadLessonLink("tree=2,1&op=find&key=1&step=1")); },
                  "2(1,.)"}),
    [](const auto &row) { return std::string(row.param.name); });

struct NoChangeRow
{
    const char *name;
    std::function<void(Lesson &)> doing;
};

void PrintTo(const NoChangeRow &row, std::ostream *out)
{
    *out << row.name;
}

class NoChanges : public testing::TestWithParam<NoChangeRow>
{};

// What leaves the tree's keys and shape as they were gives nothing to take back.
TEST_P(NoChanges, GiveNothingToTakeBack)
{
    Lesson lesson;
    Load(lesson, T);
    lesson.Undo();
    lesson.Redo(); // T again, with the load to take back and nothing to do again
    GetParam().doing(lesson);
    EXPECT_EQ(LiveTreeShape(lesson), TShape);
    // Had the row recorded a change, this undo would take back that one and T would still stand.
    lesson.Undo();
    EXPECT_EQ(LiveTreeShape(lesson), "") << "the one change taken back is the load";
}

// The first four rows run an operation that finds nothing to alter: 40 is in T already and 45 is
// not. The last two replace T by an equal tree, which must not count as a change either.
INSTANTIATE_TEST_SUITE_P(
    Rows, NoChanges,
    testing::Values(
        NoChangeRow{"Find", [](Lesson &l) { RunOp(l, Operation::Find, "40", 4); }},
        NoChangeRow{"Walk", [](Lesson &l) { RunOp(l, Operation::InOrderWalk, "", 9); }},
        NoChangeRow{"InsertDuplicate", [](Lesson &l) { RunOp(l, Operation::Insert, "40", 4); }},
        NoChangeRow{"DeleteMissing", [](Lesson &l) { RunOp(l, Operation::Delete, "45", 5); }},
        NoChangeRow{"LoadTheSameTree", [](Lesson &l) { Load(l, T); }},
        NoChangeRow{"ListOfTheSameTree", [](Lesson &l) { l.CreateFromKeys(T); }}),
    [](const auto &row) { return std::string(row.param.name); });

// After "insert 20" stepped back to the tree before it, the live tree holds 20 already: typing
// 20 again would run into a duplicate. Undo takes the insertion back, and the same run can be
// made again, as new.
TEST(Undo, AfterARunSteppedBackLetsTheRunBeMadeAgain)
{
    Lesson lesson;
    Load(lesson, {50, 30, 70});
    // Press 1 prepares the run at step 1 and presses 2 to 4 lead to step 4, so three steps back
    // return to step 1.
    RunOp(lesson, Operation::Insert, "20", 4);
    lesson.Back();
    lesson.Back();
    lesson.Back();
    ASSERT_EQ(lesson.StepPos(), 1);
    ASSERT_EQ(DrawnText(lesson), "50 30 70") << "the picture before the run";
    ASSERT_EQ(LiveTreeShape(lesson), "50(30(20,.),70)") << "the tree after it";

    lesson.Undo();
    EXPECT_EQ(LiveTreeShape(lesson), "50(30,70)");
    EXPECT_EQ(DrawnText(lesson), "50 30 70");
    EXPECT_EQ(lesson.Controls().chosen, Operation::Insert) << "ready for a new run";
    EXPECT_EQ(lesson.Controls().keyText, "20");
    EXPECT_TRUE(lesson.Controls().nextEnabled);
    EXPECT_TRUE(lesson.Controls().keyFieldEnabled);

    // No action or key is entered again: these presses rely on the choice and the key that undo
    // left in the controls.
    lesson.Next();
    lesson.Next();
    lesson.Next();
    lesson.Next();
    EXPECT_EQ(DrawnText(lesson), "50 30 20+ 70");
    EXPECT_EQ(lesson.Controls().resultCaption, "") << "no duplicate";
    EXPECT_EQ(LiveTreeShape(lesson), "50(30(20,.),70)");
}

TEST(Undo, EndsAutomaticStepping)
{
    Lesson lesson;
    Load(lesson, T);
    RunOp(lesson, Operation::Delete, "30");
    // Undo arrives while stepping is automatic, and must hand control back to the Next button.
    lesson.SwitchAutomatic();
    lesson.Undo();
    EXPECT_FALSE(lesson.AutoMode());
    EXPECT_TRUE(lesson.Controls().nextEnabled);
    EXPECT_EQ(LiveTreeShape(lesson), TShape);
}

TEST(Undo, WithNoActionChosenLeavesANewTree)
{
    Lesson lesson;
    EXPECT_FALSE(lesson.Controls().undoEnabled);
    // With nothing recorded yet, both calls must leave the lesson as it is.
    lesson.Undo();
    lesson.Redo();
    EXPECT_FALSE(lesson.Controls().actionChoiceEnabled) << "nothing to take back at the start";
    Load(lesson, T);
    lesson.CreateFromKeys({1});
    lesson.Undo();
    EXPECT_EQ(LiveTreeShape(lesson), TShape);
    // An index of -1 means that no action is chosen. None was chosen before the undo, so Next
    // stays off until the user picks one.
    EXPECT_EQ(lesson.Controls().chosenItem, -1);
    EXPECT_TRUE(lesson.Controls().actionChoiceEnabled);
    EXPECT_FALSE(lesson.Controls().nextEnabled);
}

TEST(Undo, ANewChangeForgetsTheChangesTakenBack)
{
    Lesson lesson;
    lesson.CreateFromKeys({1});
    lesson.CreateFromKeys({2});
    lesson.Undo();
    ASSERT_TRUE(lesson.Controls().redoEnabled);
    // Creating 3 drops the undone change to 2, so the redo below does nothing and the undo after
    // it leads from 3 to 1.
    lesson.CreateFromKeys({3});
    EXPECT_FALSE(lesson.Controls().redoEnabled);
    lesson.Redo();
    EXPECT_EQ(LiveTreeShape(lesson), "3");
    lesson.Undo();
    EXPECT_EQ(LiveTreeShape(lesson), "1");
}

TEST(Undo, KeepsTheLastHundredChanges)
{
    Lesson lesson;
    // The keys run from 1 to 98, then 0, then 1 to 51. Neighbouring trees therefore differ and
    // each call counts as a change; an equal tree would record nothing.
    for (int key = 1; key <= 150; ++key)
        lesson.CreateFromKeys({key % 99});
    for (int n = 0; n < Lesson::UndoDepth; ++n) {
        ASSERT_TRUE(lesson.Controls().undoEnabled) << n;
        lesson.Undo();
    }
    EXPECT_FALSE(lesson.Controls().undoEnabled);
    // Of the 150 changes the 51st to the 150th are kept, so undoing them all stops at key 50 and
    // not at the empty tree.
    EXPECT_EQ(LiveTreeShape(lesson), "50") << "the tree before the 51st change";
    for (int n = 0; n < Lesson::UndoDepth; ++n)
        lesson.Redo();
    EXPECT_EQ(LiveTreeShape(lesson), std::to_string(150 % 99));
    EXPECT_FALSE(lesson.Controls().redoEnabled);
}

} // namespace
