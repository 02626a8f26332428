/*
 * Checks how steps are numbered and stored while a tree is worked on. Steps reach the history
 * through the tree, each with its own deep copy of the nodes, so later changes must not show in
 * earlier entries. The tests also cover the limit on recorded steps, repeated emptying and a pause
 * in recording.
 */
#include "StepHistory.h"

#include "TreeShape.h"

#include <gtest/gtest.h>

namespace {

TEST(StepHistory, StartStepIsEntryOne)
{
    // Building the tree this way leaves no steps behind; a count of 1 means an empty history, as
    // entries are numbered from 1.
    LiveTree live({5, 3, 8});
    EXPECT_EQ(live.history.StepCount(), 1);
    live.tree.StartHistoryAfresh();
    ASSERT_EQ(live.history.StepCount(), 2);
    const TStep &start = live.history.Steps(1);
    EXPECT_EQ(Shape(start.Snapshot.get()), "5(3,8)");
    EXPECT_EQ(start.Key1, NoKey);
    EXPECT_EQ(start.Key2, NoKey);
    EXPECT_EQ(start.Hit, 0);
}

// The start step is recorded even so, and its snapshot is null, which readers of a step must allow
// for.
TEST(StepHistory, EmptyTreeGivesEmptySnapshot)
{
    LiveTree live;
    live.tree.StartHistoryAfresh();
    EXPECT_EQ(live.history.Steps(1).Snapshot, nullptr);
}

TEST(StepHistory, SnapshotsShareNoNodeAndIgnoreLaterChanges)
{
    LiveTree live({5, 3, 8});
    live.tree.StartHistoryAfresh();
    // Nothing has changed since the start step, yet this entry must get a separate copy.
    live.tree.RecordStep(5, 5, 0);
    const TNode *first = live.history.Steps(1).Snapshot.get();
    const TNode *second = live.history.Steps(2).Snapshot.get();
    EXPECT_NE(first, second);
    EXPECT_NE(first, live.tree.Root.get());
    EXPECT_NE(first->Left.get(), second->Left.get());
    EXPECT_EQ(Shape(first), Shape(second));

    live.tree.DeleteKey(5, live.tree.Root);
    live.tree.InsertKey(live.tree.Root, 1);
    EXPECT_EQ(Shape(live.history.Steps(1).Snapshot.get()), "5(3,8)");
    EXPECT_EQ(Shape(live.history.Steps(2).Snapshot.get()), "5(3,8)");
}

TEST(StepHistory, ChainOf199IsCopiedWhole)
{
    LiveTree live;
    std::vector<int> keys;
    for (int k = -99; k <= 99; ++k)
        keys.push_back(k);
    live.insert(keys);
    PNode copy = CopyTree(live.tree.Root.get());
    int expected = -99;
    for (const TNode *n = copy.get(); n; n = n->Right.get()) {
        EXPECT_EQ(n->Key, expected++);
        EXPECT_EQ(n->Left, nullptr);
    }
    // Ending one past 99 proves that the copy reaches the last node and was not cut short.
    EXPECT_EQ(expected, 100);
}

TEST(StepHistory, EmptyingAndRefillingManyTimesStaysSound)
{
    LiveTree live({50, 30, 70, 20, 40, 60, 80});
    for (int round = 0; round < 2000; ++round) {
        live.tree.StartHistoryAfresh();
        live.tree.WalkInOrder(live.tree.Root.get());
        // Entry 0, the start step and seven visits make 9; steps kept from an earlier round would
        // raise it.
        ASSERT_EQ(live.history.StepCount(), 9);
    }
    live.history.Empty();
    EXPECT_EQ(live.history.StepCount(), 1);
}

TEST(StepHistory, FullHistoryRecordsNothingMore)
{
    LiveTree live({1, 2});
    live.history.Empty();
    // Key n lands in entry n + 1, so the last entry that fits holds MaxSteps - 1. The 20 further
    // calls are dropped and overwrite nothing.
    for (int n = 0; n < StepHistory::MaxSteps + 20; ++n)
        live.tree.RecordStep(n, n, 0);
    EXPECT_EQ(live.history.StepCount(), StepHistory::MaxSteps + 1);
    EXPECT_EQ(live.history.Steps(StepHistory::MaxSteps).Key1, StepHistory::MaxSteps - 1);
    EXPECT_EQ(Shape(live.history.Steps(StepHistory::MaxSteps).Snapshot.get()), "1(.,2)");

    live.tree.StartHistoryAfresh();
    EXPECT_EQ(live.history.StepCount(), 2);
    EXPECT_EQ(live.history.Steps(1).Key1, NoKey);
}

TEST(StepHistory, PausedRecordingRecordsNothing)
{
    LiveTree live;
    live.tree.StartHistoryAfresh();
    {
        // Recording is off for as long as this object lives, so the inner braces decide where it
        // resumes.
        StepHistory::Pause quiet(live.history);
        for (int k = 1; k <= 100; ++k)
            live.tree.InsertKey(live.tree.Root, k);
    }
    EXPECT_EQ(live.history.StepCount(), 2);
    live.tree.RecordStep(1, 1, 0);
    EXPECT_EQ(live.history.StepCount(), 3);
}

} // namespace
