/*
 * Runs search tree operations one at a time on small trees and compares the steps they record with
 * steps written out by hand. A table of rows drives one parameterized test, which builds the row's
 * tree, starts the history afresh, runs the operation and then checks steps, message and shape.
 * The tests after it look at what a row can't express: the tree in intermediate snapshots, node
 * ids, a message left from before, and chains of 199 nodes. Where steps are checked, the history
 * must be started after the tree is built and before the operation runs.
 */
#include "SearchTree.h"

#include "TreeShape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Names the operation a row asks for, so that the table stays plain data; run turns it into the
// call on the tree.
enum class Op
{
    Insert,
    Delete,
    DeleteBySuccessor,
    Find,
    Walk,
    PreOrder,
    PostOrder,
    LevelOrder,
    Minimum,
    Maximum,
    Successor,
    Predecessor,
};

using Step = std::tuple<int, int, int>; // (Key1, Key2, Hit)
// Stands in a step for no marked key, as in the closing step of a deletion or of a Find that found
// nothing.
constexpr int N = NoKey;

struct Row
{
    const char *name;
    // Keys in order of insertion, which decides the shape: 1, 3, 2 gives 1(.,3(2,.)).
    std::vector<int> built;
    Op op;
    // The walks, Minimum and Maximum take no key, and their rows put 0 here.
    int key;
    std::vector<Step> steps; // the steps after the start step
    std::string message;
    std::string finalShape; // shape of the last step's snapshot, and of the live tree after
};

// Inserted in this order the keys fill three levels completely, so the tree offers a root and
// inner nodes with two children as well as leaves.
const std::vector<int> T = {50, 30, 70, 20, 40, 60, 80};
// A key is followed by its left and right subtrees in brackets, a leaf stands alone, and a dot
// marks an empty side, as in 40(.,45).
const std::string TShape = "50(30(20,40),70(60,80))";

// How a run ends differs by operation. A successful Find visits the key with Hit 0 and then
// records it once more with Hit 1, while a deletion marks its target with Hit 1 at the first
// visit. For an absent key in T, Find adds a closing step without keys and Delete does not. When
// the target has two children, Key1 follows the walk to the replacement and Key2 stays on the
// target: deleting 50 from T records (50, 50, 1), (30, 50, 0), (40, 50, 0) and then a step without
// keys, which shows the changed tree.
const std::vector<Row> rows = {
    {"FindPresent",
     T,
     Op::Find,
     40,
     {{50, 50, 0}, {30, 30, 0}, {40, 40, 0}, {40, 40, 1}},
     "",
     TShape},
    {"FindAbsent",
     T,
     Op::Find,
     45,
     {{50, 50, 0}, {30, 30, 0}, {40, 40, 0}, {N, N, 0}},
     Messages::NotFound,
     TShape},
    {"FindInEmpty", {}, Op::Find, 7, {{N, N, 0}}, Messages::NotFound, ""},
    {"InsertNew",
     T,
     Op::Insert,
     45,
     {{50, 50, 0}, {30, 30, 0}, {40, 40, 0}, {45, 45, 1}},
     "",
     "50(30(20,40(.,45)),70(60,80))"},
    {"InsertDuplicate", T, Op::Insert, 30, {{50, 50, 0}, {30, 30, 0}}, Messages::Duplicate, TShape},
    {"InsertIntoEmpty", {}, Op::Insert, 10, {{10, 10, 1}}, "", "10"},
    {"DeleteLeaf",
     T,
     Op::Delete,
     20,
     {{50, 50, 0}, {30, 30, 0}, {20, 20, 1}, {N, N, 0}},
     "",
     "50(30(.,40),70(60,80))"},
    {"DeleteOnlyRightChild",
     {50, 30, 70, 40, 60, 80},
     Op::Delete,
     30,
     {{50, 50, 0}, {30, 30, 1}, {N, N, 0}},
     "",
     "50(40,70(60,80))"},
    {"DeleteOnlyLeftChild",
     {50, 30, 20},
     Op::Delete,
     30,
     {{50, 50, 0}, {30, 30, 1}, {N, N, 0}},
     "",
     "50(20,.)"},
    {"DeleteRootTwoChildren",
     T,
     Op::Delete,
     50,
     {{50, 50, 1}, {30, 50, 0}, {40, 50, 0}, {N, N, 0}},
     "",
     "40(30(20,.),70(60,80))"},
    {"DeleteInnerTwoChildren",
     T,
     Op::Delete,
     30,
     {{50, 50, 0}, {30, 30, 1}, {20, 30, 0}, {N, N, 0}},
     "",
     "50(20(.,40),70(60,80))"},
    {"DeletePredecessorIsLeftChild",
     {50, 30, 70, 20},
     Op::Delete,
     50,
     {{50, 50, 1}, {30, 50, 0}, {N, N, 0}},
     "",
     "30(20,70)"},
    {"DeletePredecessorHasLeftChild",
     {50, 30, 70, 20, 40, 35},
     Op::Delete,
     50,
     {{50, 50, 1}, {30, 50, 0}, {40, 50, 0}, {N, N, 0}},
     "",
     "40(30(20,35),70)"},
    {"DeleteAbsent",
     T,
     Op::Delete,
     45,
     {{50, 50, 0}, {30, 30, 0}, {40, 40, 0}},
     Messages::DeleteNotFound,
     TShape},
    {"DeleteFromEmpty", {}, Op::Delete, 3, {}, Messages::DeleteNotFound, ""},
    {"DeleteOnlyNode", {10}, Op::Delete, 10, {{10, 10, 1}, {N, N, 0}}, "", ""},
    {"WalkInOrder",
     T,
     Op::Walk,
     0,
     {{20, 20, 0}, {30, 30, 0}, {40, 40, 0}, {50, 50, 0}, {60, 60, 0}, {70, 70, 0}, {80, 80, 0}},
     "",
     TShape},
    {"WalkEmpty", {}, Op::Walk, 0, {}, "", ""},
    {"WalkPreOrder",
     T,
     Op::PreOrder,
     0,
     {{50, 50, 0}, {30, 30, 0}, {20, 20, 0}, {40, 40, 0}, {70, 70, 0}, {60, 60, 0}, {80, 80, 0}},
     "",
     TShape},
    {"WalkPostOrder",
     T,
     Op::PostOrder,
     0,
     {{20, 20, 0}, {40, 40, 0}, {30, 30, 0}, {60, 60, 0}, {80, 80, 0}, {70, 70, 0}, {50, 50, 0}},
     "",
     TShape},
    {"WalkLevelOrder",
     T,
     Op::LevelOrder,
     0,
     {{50, 50, 0}, {30, 30, 0}, {70, 70, 0}, {20, 20, 0}, {40, 40, 0}, {60, 60, 0}, {80, 80, 0}},
     "",
     TShape},
    // Level by level, a chain's order is its own.
    {"WalkLevelOrderChain",
     {1, 3, 2},
     Op::LevelOrder,
     0,
     {{1, 1, 0}, {3, 3, 0}, {2, 2, 0}},
     "",
     "1(.,3(2,.))"},
    {"WalkPreOrderEmpty", {}, Op::PreOrder, 0, {}, "", ""},
    {"WalkPostOrderEmpty", {}, Op::PostOrder, 0, {}, "", ""},
    {"WalkLevelOrderEmpty", {}, Op::LevelOrder, 0, {}, "", ""},
    {"Minimum", T, Op::Minimum, 0, {{50, 50, 0}, {30, 30, 0}, {20, 20, 1}}, "", TShape},
    {"Maximum", T, Op::Maximum, 0, {{50, 50, 0}, {70, 70, 0}, {80, 80, 1}}, "", TShape},
    {"MinimumAtTheRoot", {5, 8}, Op::Minimum, 0, {{5, 5, 1}}, "", "5(.,8)"},
    {"MinimumEmpty", {}, Op::Minimum, 0, {}, Messages::EmptyTree, ""},
    {"MaximumEmpty", {}, Op::Maximum, 0, {}, Messages::EmptyTree, ""},
    // A key with no right subtree: up to the node where the path last turned left.
    {"SuccessorOfALeaf",
     T,
     Op::Successor,
     40,
     {{50, 50, 0}, {30, 30, 0}, {40, 40, 0}, {50, 50, 1}},
     "",
     TShape},
    // A key with a right subtree: down to that subtree's smallest key.
    {"SuccessorOfTheRoot",
     T,
     Op::Successor,
     50,
     {{50, 50, 0}, {70, 70, 0}, {60, 60, 1}},
     "",
     TShape},
    {"SuccessorOfAMissingKey",
     T,
     Op::Successor,
     45,
     {{50, 50, 0}, {30, 30, 0}, {40, 40, 0}, {50, 50, 1}},
     "",
     TShape},
    {"SuccessorOfTheGreatest",
     T,
     Op::Successor,
     80,
     {{50, 50, 0}, {70, 70, 0}, {80, 80, 0}, {N, N, 0}},
     Messages::NoSuccessor,
     TShape},
    {"SuccessorBeyondTheGreatest",
     T,
     Op::Successor,
     90,
     {{50, 50, 0}, {70, 70, 0}, {80, 80, 0}, {N, N, 0}},
     Messages::NoSuccessor,
     TShape},
    {"SuccessorEmpty", {}, Op::Successor, 5, {}, Messages::EmptyTree, ""},
    {"PredecessorOfALeaf",
     T,
     Op::Predecessor,
     60,
     {{50, 50, 0}, {70, 70, 0}, {60, 60, 0}, {50, 50, 1}},
     "",
     TShape},
    {"PredecessorOfTheRoot",
     T,
     Op::Predecessor,
     50,
     {{50, 50, 0}, {30, 30, 0}, {40, 40, 1}},
     "",
     TShape},
    {"PredecessorOfTheSmallest",
     T,
     Op::Predecessor,
     20,
     {{50, 50, 0}, {30, 30, 0}, {20, 20, 0}, {N, N, 0}},
     Messages::NoPredecessor,
     TShape},
    {"PredecessorOfAMissingKey",
     T,
     Op::Predecessor,
     65,
     {{50, 50, 0}, {70, 70, 0}, {60, 60, 0}, {60, 60, 1}},
     "",
     TShape},
    {"PredecessorEmpty", {}, Op::Predecessor, 5, {}, Messages::EmptyTree, ""},
    // The successor 60 is a leaf, the left child of the deleted node's right child.
    {"DeleteBySuccessorLeaf",
     {50, 30, 20, 40, 35, 38, 70, 60},
     Op::DeleteBySuccessor,
     50,
     {{50, 50, 1}, {70, 50, 0}, {60, 50, 0}, {N, N, 0}},
     "",
     "60(30(20,40(35(.,38),.)),70)"},
    // The successor 60 has a right child, 65, which takes its place as 70's left child.
    {"DeleteBySuccessorWithARightChild",
     {50, 30, 70, 60, 65, 80},
     Op::DeleteBySuccessor,
     50,
     {{50, 50, 1}, {70, 50, 0}, {60, 50, 0}, {N, N, 0}},
     "",
     "60(30,70(65,80))"},
    // The successor 70 is the deleted node's right child; its right child 80 takes its place.
    {"DeleteBySuccessorTheRightChild",
     {50, 30, 70, 80},
     Op::DeleteBySuccessor,
     50,
     {{50, 50, 1}, {70, 50, 0}, {N, N, 0}},
     "",
     "70(30,80)"},
    // One child or none: as by the predecessor.
    {"DeleteBySuccessorOnlyLeftChild",
     {50, 30, 20},
     Op::DeleteBySuccessor,
     30,
     {{50, 50, 0}, {30, 30, 1}, {N, N, 0}},
     "",
     "50(20,.)"},
    {"DeleteBySuccessorEmpty", {}, Op::DeleteBySuccessor, 3, {}, Messages::DeleteNotFound, ""},
    {"SignedKeys",
     {5, -3, -10},
     Op::Find,
     -10,
     {{5, 5, 0}, {-3, -3, 0}, {-10, -10, 0}, {-10, -10, 1}},
     "",
     "5(-3(-10,.),.)"},
};

// Adds nothing to its base; TEST_P needs a fixture class of this kind to receive the rows.
class TracedOperation : public testing::TestWithParam<Row>
{};

// Inserting and deleting are given the owning Root itself, because they can change which node
// hangs there, as when 10 goes into an empty tree; the other operations get a plain pointer. The
// switch has no default, so an Op added without a case here would run nothing and its row would
// fail on the missing steps.
void run(LiveTree &live, Op op, int key)
{
    SearchTree &t = live.tree;
    switch (op) {
    case Op::Insert:
        t.InsertKey(t.Root, key);
        break;
    case Op::Delete:
        t.DeleteKey(key, t.Root);
        break;
    case Op::DeleteBySuccessor:
        // Without the third argument a node with two children takes its predecessor's key:
        // deleting 50 from T leaves 40 at the root. With it, the next greater key moves up
        // instead.
        t.DeleteKey(key, t.Root, Replacement::Successor);
        break;
    case Op::Find:
        t.FindKey(t.Root.get(), key);
        break;
    case Op::Walk:
        t.WalkInOrder(t.Root.get());
        break;
    case Op::PreOrder:
        t.WalkPreOrder(t.Root.get());
        break;
    case Op::PostOrder:
        t.WalkPostOrder(t.Root.get());
        break;
    case Op::LevelOrder:
        t.WalkLevelOrder(t.Root.get());
        break;
    case Op::Minimum:
        t.FindMinimum(t.Root.get());
        break;
    case Op::Maximum:
        t.FindMaximum(t.Root.get());
        break;
    case Op::Successor:
        t.FindSuccessor(t.Root.get(), key);
        break;
    case Op::Predecessor:
        t.FindPredecessor(t.Root.get(), key);
        break;
    }
}

TEST_P(TracedOperation, RecordsTheSpecifiedSteps)
{
    const Row &row = GetParam();
    LiveTree live;
    live.insert(row.built);
    // Taken as text before the run, since the operation may change the live tree and the start
    // step is compared with this later.
    const std::string before = Shape(live.tree.Root.get());

    // Resets the history and records the tree as entry 1, so this has to stand between building
    // and running.
    live.tree.StartHistoryAfresh();
    run(live, row.op, row.key);

    const StepHistory &h = live.history;
    std::vector<Step> recorded;
    // StepCount is one past the last entry and entry 1 is the start step, so the operation's own
    // steps begin at 2. FindPresent has a count of 6, and entries 2 to 5 are compared with its
    // four steps.
    for (int n = 2; n < h.StepCount(); ++n)
        recorded.emplace_back(h.Steps(n).Key1, h.Steps(n).Key2, h.Steps(n).Hit);
    EXPECT_EQ(recorded, row.steps);
    EXPECT_EQ(live.tree.ResultMessage, row.message);
    EXPECT_EQ(Shape(live.tree.Root.get()), row.finalShape);

    // The start step shows the tree before the operation with nothing marked.
    EXPECT_EQ(Shape(h.Steps(1).Snapshot.get()), before);
    EXPECT_EQ(std::make_tuple(h.Steps(1).Key1, h.Steps(1).Key2, int(h.Steps(1).Hit)),
              Step(N, N, 0));
    // Some operations on an empty tree record nothing, as in WalkEmpty. The last entry is then the
    // start step, which is checked above.
    if (h.StepCount() > 2) {
        EXPECT_EQ(Shape(h.Steps(h.StepCount() - 1).Snapshot.get()), row.finalShape);
    }
}

// The lambda makes the row's name the end of the test's name. GoogleTest needs these names to be
// unique and made of letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Examples, TracedOperation, testing::ValuesIn(rows),
                         [](const auto &row) { return std::string(row.param.name); });

// Deleting 50 gives entries 2 to 5: the target, 30 and 40 on the way to the predecessor, and the
// finished tree. A deletion that changed the tree before recording these visits would fail here.
TEST(SearchTree, DeletionSnapshotsShowEachMomentOfTheRun)
{
    LiveTree live(T);
    live.tree.StartHistoryAfresh();
    live.tree.DeleteKey(50, live.tree.Root);
    const StepHistory &h = live.history;
    // The target step and every step of the predecessor walk still show 50 in place;
    // the change shows first in the final step.
    for (int n = 2; n <= 4; ++n)
        EXPECT_EQ(Shape(h.Steps(n).Snapshot.get()), TShape) << "entry " << n;
}

// Entries 2 to 4 visit 50, 30 and 40, and entry 5 marks 45. The new node must therefore be linked
// in before its step is recorded, but not before the visit to 40 is.
TEST(SearchTree, InsertedNodeIsInItsOwnTargetSnapshot)
{
    LiveTree live(T);
    live.tree.StartHistoryAfresh();
    live.tree.InsertKey(live.tree.Root, 45);
    EXPECT_EQ(Shape(live.history.Steps(5).Snapshot.get()), "50(30(20,40(.,45)),70(60,80))");
    EXPECT_EQ(Shape(live.history.Steps(4).Snapshot.get()), TShape);
}

// The id of the node holding the key; 0 when the tree has none.
std::uint32_t IdOf(const TNode *tree, int key)
{
    while (tree && tree->Key != key)
        tree = key < tree->Key ? tree->Left.get() : tree->Right.get();
    // Returning 0 for an absent key works as long as no node has that id, which the test below
    // checks for the nodes of T.
    return tree ? tree->Id : 0;
}

// Each node has an id of its own, which the steps' copies carry. The node deleted with two
// children keeps its id and takes the key of its predecessor, whose node goes; a key inserted
// again comes in a new node.
TEST(SearchTree, NodesKeepTheirIdsFromStepToStep)
{
    LiveTree live(T);
    std::set<std::uint32_t> ids;
    for (const int key : T)
        ids.insert(IdOf(live.tree.Root.get(), key));
    // A set drops duplicates, so seven entries for seven keys means that no two nodes share an id.
    EXPECT_EQ(ids.size(), T.size());
    EXPECT_FALSE(ids.contains(0));
    const std::uint32_t root = IdOf(live.tree.Root.get(), 50);
    const std::uint32_t predecessor = IdOf(live.tree.Root.get(), 40);

    live.tree.StartHistoryAfresh();
    live.tree.DeleteKey(50, live.tree.Root);
    const StepHistory &h = live.history;
    // Stops before the last entry, the first to show the deletion; up to there both keys sit in
    // their first nodes.
    for (int n = 1; n < h.StepCount() - 1; ++n) {
        EXPECT_EQ(IdOf(h.Steps(n).Snapshot.get(), 50), root) << "entry " << n;
        EXPECT_EQ(IdOf(h.Steps(n).Snapshot.get(), 40), predecessor) << "entry " << n;
    }
    const TNode *after = h.Steps(h.StepCount() - 1).Snapshot.get();
    // Key 40 is now found under the id that 50 had: the key moved, the root node stayed.
    EXPECT_EQ(IdOf(after, 40), root);
    EXPECT_EQ(IdOf(after, 30), IdOf(live.tree.Root.get(), 30));

    live.tree.InsertKey(live.tree.Root, 50);
    // The ids collected at the start include that of the removed node, so the new node may not
    // reuse it either.
    EXPECT_FALSE(ids.contains(IdOf(live.tree.Root.get(), 50)));
}

// A preset text shows whether a successful operation writes or clears the message. It does
// neither, so a caller who wants no old message on show has to reset it before the call.
TEST(SearchTree, MessagesAreLeftAloneOnSuccess)
{
    LiveTree live(T);
    live.tree.ResultMessage = "earlier";
    live.tree.FindKey(live.tree.Root.get(), 40);
    live.tree.InsertKey(live.tree.Root, 1);
    live.tree.DeleteKey(1, live.tree.Root);
    live.tree.WalkInOrder(live.tree.Root.get());
    EXPECT_EQ(live.tree.ResultMessage, "earlier");
}

// Ascending keys each go to the right of the last, so the 199 keys from -99 to 99 form a tree of
// 199 levels. Two is taken off StepCount for the unused entry 0 and the start step.
TEST(SearchTree, ChainOf199RecordsAStepPerNodeAndOneMore)
{
    LiveTree live;
    std::vector<int> keys;
    for (int k = -99; k <= 99; ++k)
        keys.push_back(k);
    live.insert(keys);
    ASSERT_EQ(TreeLevels(live.tree.Root.get()), 199);

    live.tree.StartHistoryAfresh();
    live.tree.FindKey(live.tree.Root.get(), 99);
    EXPECT_EQ(live.history.StepCount() - 2, 200);
    // 199 visits fill entries 2 to 200, and the repeated step that marks the find comes in entry
    // 201.
    EXPECT_EQ(live.history.Steps(201).Hit, 1);

    live.tree.StartHistoryAfresh();
    live.tree.DeleteKey(99, live.tree.Root);
    EXPECT_EQ(live.history.StepCount() - 2, 200);
    // Entry 200 marks the target while it is still in the tree; entry 201 is the closing step,
    // with the node gone.
    EXPECT_EQ(NodeCount(live.history.Steps(200).Snapshot.get()), 199);
    EXPECT_EQ(NodeCount(live.history.Steps(201).Snapshot.get()), 198);
    EXPECT_EQ(NodeCount(live.tree.Root.get()), 198);
}

// The keys of a level-order walk's queue after each visit: the children join at the back.
TEST(SearchTree, LevelOrderQueueAfterEachVisit)
{
    const LiveTree live(T);
    // Each visit takes its key from the front: after 50 the queue is 30, 70, and visiting 30
    // leaves 70, 20, 40. The key 45 is not in the tree and gives an empty queue, as does a null
    // tree.
    const struct
    {
        int visited;
        std::vector<std::int32_t> queue;
    } visits[] = {{50, {30, 70}},
                  {30, {70, 20, 40}},
                  {70, {20, 40, 60, 80}},
                  {20, {40, 60, 80}},
                  {40, {60, 80}},
                  {60, {80}},
                  {80, {}},
                  {45, {}}};
    for (const auto &visit : visits)
        EXPECT_EQ(LevelOrderQueueAfter(live.tree.Root.get(), visit.visited), visit.queue)
            << "after " << visit.visited;
    EXPECT_EQ(LevelOrderQueueAfter(nullptr, 5), std::vector<std::int32_t>{});
}

// The longest runs the new operations record, on the deepest tree: each within the history.
TEST(SearchTree, ChainOf199RecordsEachNewOperationWhole)
{
    std::vector<int> keys;
    for (int k = -99; k <= 99; ++k)
        keys.push_back(k);
    LiveTree live(keys);
    // The operations run in turn on one tree, so the deletion, which alone changes it, must stay
    // last. Minimum needs one step because the root -99 has no left child. The successor of 98
    // takes 198 visits and a marked step on 99, 199 in all.
    const struct
    {
        Op op;
        int key;
        int steps;
        Step last;
    } operations[] = {
        {Op::PreOrder, 0, 199, {99, 99, 0}},         {Op::PostOrder, 0, 199, {-99, -99, 0}},
        {Op::LevelOrder, 0, 199, {99, 99, 0}},       {Op::Minimum, 0, 1, {-99, -99, 1}},
        {Op::Maximum, 0, 199, {99, 99, 1}},          {Op::Successor, 98, 199, {99, 99, 1}},
        {Op::Predecessor, 99, 200, {98, 98, 1}},     {Op::Successor, 99, 200, {N, N, 0}},
        {Op::DeleteBySuccessor, 99, 200, {N, N, 0}},
    };
    for (const auto &each : operations) {
        live.tree.StartHistoryAfresh();
        run(live, each.op, each.key);
        // Entry 1 is the start step, so the number of the last entry less one is the number of
        // steps the operation recorded.
        const int last = live.history.StepCount() - 1;
        EXPECT_EQ(last - 1, each.steps) << "operation " << int(each.op);
        EXPECT_EQ(Step(live.history.Steps(last).Key1, live.history.Steps(last).Key2,
                       live.history.Steps(last).Hit),
                  each.last)
            << "operation " << int(each.op);
    }
    EXPECT_EQ(NodeCount(live.tree.Root.get()), 198);
}

// Clearing leaves the message alone and may be repeated: the second call meets an empty tree.
TEST(SearchTree, ClearTreeReleasesEverything)
{
    LiveTree live(T);
    live.tree.ResultMessage = "kept";
    live.tree.ClearTree();
    EXPECT_EQ(live.tree.Root, nullptr);
    EXPECT_EQ(live.tree.ResultMessage, "kept");
    live.tree.ClearTree();
    EXPECT_EQ(live.tree.Root, nullptr);
}

// Under an unsigned comparison -1 would exceed every other key here and go to the right of 0. As
// signed numbers it goes left of 0 and then right of INT32_MIN.
TEST(SearchTree, ExtremeKeysCompareAsSignedNumbers)
{
    LiveTree live({0, INT32_MIN, INT32_MAX, -1});
    EXPECT_EQ(Shape(live.tree.Root.get()), "0(-2147483648(.,-1),2147483647)");
}

} // namespace
