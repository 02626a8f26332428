/*
 * Runs the search tree operations and leaves a trail of whole-tree snapshots, one per step. The
 * public methods take a link or a subtree, and several pass it to a private helper that also
 * carries the parent or the direction. Each moment goes through RecordStep with a StepMeaning that
 * says what is happening. Insertion and deletion work on the owning links, so the root and a child
 * are handled alike. A step recorded before a change shows the old tree, one recorded after it the
 * new tree. Failures are left in ResultMessage, which no method here clears.
 */
#include "SearchTree.h"

#include "SearchPath.h"

#include <deque>
#include <utility>

namespace {

// What a step means; it is about the node holding `place`, or the empty place where it would be.
StepMeaning meaning(StepEvent event, std::int32_t key, std::int32_t node, std::int32_t place,
                    std::int32_t other = NoKey)
{
    StepMeaning m;
    m.event = event;
    m.key = key;
    m.node = node;
    m.other = other;
    m.place = place;
    return m;
}

// The key of the node whose child holds the key, NoKey for the root's.
std::int32_t parentKey(const TNode *root, std::int32_t key)
{
    return SearchPath(root, key).back().parent;
}

// The node of the greatest key in a subtree.
const TNode *greatest(const TNode *node)
{
    // The node must not be null; DeleteKey asks only when both subtrees exist.
    while (node->Right)
        node = node->Right.get();
    return node;
}

// The node of the smallest key in a subtree.
const TNode *smallest(const TNode *node)
{
    while (node->Left)
        node = node->Left.get();
    return node;
}

// Turns a missing node into NoKey, so callers can fill an optional key without a test.
std::int32_t keyOf(const TNode *node)
{
    return node ? node->Key : NoKey;
}

} // namespace

// Copies from Root even when the operation runs on a subtree, so an in-order walk of 20 nodes
// copies 400. When the history is full or paused, operations still run to their end, just without
// steps.
void SearchTree::RecordStep(std::int32_t Key1, std::int32_t Key2, std::uint8_t Hit,
                            const StepMeaning &meaning)
{
    // A paused history takes no step: the copy is not even made.
    if (History.Recording())
        History.Record(TStep{CopyTree(Root.get()), Key1, Key2, Hit, meaning});
}

void SearchTree::StartHistoryAfresh()
{
    History.Empty();
    // Emptying has just freed the table, so this becomes entry 1, unless recording is paused: then
    // the history stays empty. The default meaning supplies the Start event.
    RecordStep(NoKey, NoKey, 0);
}

void SearchTree::ClearTree()
{
    // lastId keeps counting across a clear, so nodes inserted later do not reuse the ids of
    // released ones.
    Root.reset();
}

// Picks the event from the key's side and from whether a child hangs there. With key 5 at node 8
// without a left child the event is GoLeftToEmpty, and the place is 5 if emptyLinkEnds, else 8.
// Only DeleteKey sets that flag, because insertion and search record a step of their own at the
// empty link.
void SearchTree::recordComparison(const TNode &node, std::int32_t key, bool emptyLinkEnds)
{
    StepEvent event = StepEvent::Equal;
    if (key < node.Key)
        event = node.Left ? StepEvent::GoLeft : StepEvent::GoLeftToEmpty;
    else if (key > node.Key)
        event = node.Right ? StepEvent::GoRight : StepEvent::GoRightToEmpty;
    const bool toEmpty = event == StepEvent::GoLeftToEmpty || event == StepEvent::GoRightToEmpty;
    RecordStep(node.Key, node.Key, 0,
               meaning(event, key, node.Key, toEmpty && emptyLinkEnds ? key : node.Key));
}

void SearchTree::InsertKey(PNode &link, std::int32_t key)
{
    // The null parent makes an empty link count as the root's, so the recorded InsertedRoot is
    // right only when the link is Root.
    insertBelow(link, key, nullptr);
}

void SearchTree::insertBelow(PNode &link, std::int32_t key, const TNode *parent)
{
    if (!link) {
        // Assigning through the reference attaches the node to its parent or to Root at once, so
        // the snapshot taken below already contains it.
        link = std::make_unique<TNode>();
        link->Key = key;
        link->Id = ++lastId;
        // The parent's key tells the side: 3 under 5 gives InsertedLeft. Equality cannot get here,
        // since a duplicate returns before descending.
        const StepEvent where = !parent             ? StepEvent::InsertedRoot
                                : key < parent->Key ? StepEvent::InsertedLeft
                                                    : StepEvent::InsertedRight;
        RecordStep(key, key, 1, meaning(where, key, key, key, parent ? parent->Key : NoKey));
        return;
    }
    TNode &node = *link;
    // Tested before recordComparison, so an insertion records Duplicate and not Equal, and the
    // descent below may treat a key that is not smaller as greater.
    if (key == node.Key) {
        RecordStep(node.Key, node.Key, 0, meaning(StepEvent::Duplicate, key, node.Key, node.Key));
        ResultMessage = Messages::Duplicate;
        return;
    }
    recordComparison(node, key);
    insertBelow(key < node.Key ? node.Left : node.Right, key, &node);
}

void SearchTree::FindKey(const TNode *subtree, std::int32_t key)
{
    findBelow(subtree, key, nullptr);
}

void SearchTree::findBelow(const TNode *subtree, std::int32_t key, const TNode *parent)
{
    if (!subtree) {
        ResultMessage = Messages::NotFound;
        const StepEvent where = !parent             ? StepEvent::EmptyTree
                                : key < parent->Key ? StepEvent::NotFoundLeft
                                                    : StepEvent::NotFoundRight;
        // There is no node to mark, so the place is the searched key itself: the empty spot where
        // its path ends.
        RecordStep(NoKey, NoKey, 0, meaning(where, key, NoKey, key, parent ? parent->Key : NoKey));
        return;
    }
    // A hit records two steps at the same node, Equal here and then Found with Hit set. Finding 3
    // below 5 gives GoLeft at 5, Equal at 3 and Found at 3.
    recordComparison(*subtree, key);
    if (key == subtree->Key) {
        RecordStep(subtree->Key, subtree->Key, 1, meaning(StepEvent::Found, key, key, key));
        return;
    }
    findBelow(key < subtree->Key ? subtree->Left.get() : subtree->Right.get(), key, subtree);
}

// Recurses to the link that owns the node, records a step before the change and another after it.
// A missing key leaves a message, and the last comparison is then the final step.
void SearchTree::DeleteKey(std::int32_t key, PNode &link, Replacement by)
{
    if (!link) {
        ResultMessage = Messages::DeleteNotFound;
        return;
    }
    TNode &node = *link;
    if (key != node.Key) {
        // A search that meets an empty link ends there, with no step of its own.
        recordComparison(node, key, true);
        DeleteKey(key, key < node.Key ? node.Left : node.Right, by);
        return;
    }

    // Both meanings are prepared while the node is intact, because its key or its links change
    // below. They hold the deleted key, which is a copy and survives the node.
    StepMeaning found = meaning(StepEvent::DeleteTwoChildren, key, key, key);
    StepMeaning after = meaning(StepEvent::Replaced, key, key, key);
    if (!node.Left && !node.Right) {
        found.event = StepEvent::DeleteLeaf;
        after.event = StepEvent::UnlinkedLeaf;
        // Must be looked up before the unlinking, while the leaf can still be found from the root.
        after.parent = parentKey(Root.get(), key);
    } else if (!node.Right) {
        found.event = StepEvent::DeleteOnlyLeft;
        after.event = StepEvent::UnlinkedByLeft;
        found.other = after.other = node.Left->Key;
    } else if (!node.Left) {
        found.event = StepEvent::DeleteOnlyRight;
        after.event = StepEvent::UnlinkedByRight;
        found.other = after.other = node.Right->Key;
    } else {
        // This is the same key the replacement walk will reach; finding it beforehand lets the
        // first step name it.
        found.other = after.other = by == Replacement::Predecessor
                                        ? greatest(node.Left.get())->Key
                                        : smallest(node.Right.get())->Key;
    }
    // After the step, the place is that of the node's successor there, or empty.
    if (found.event != StepEvent::DeleteLeaf)
        after.place = after.other;
    RecordStep(node.Key, node.Key, 1, found);

    // Owns the unlinked node until the tree is whole again.
    PNode released;
    // A leaf takes this branch too: its left link is empty, so the link becomes empty.
    if (!node.Right) {
        released = std::exchange(link, std::move(node.Left));
    } else if (!node.Left) {
        released = std::exchange(link, std::move(node.Right));
    } else {
        // The node itself stays linked here, and only its key changes; the released node is the
        // one that held the replacement.
        Deletion deletion{&node, nullptr};
        const bool byPredecessor = by == Replacement::Predecessor;
        if (byPredecessor)
            ReplaceByPredecessor(node.Left, deletion);
        else
            ReplaceBySuccessor(node.Right, deletion);
        released = std::move(deletion.released);
        if (deletion.lifted != NoKey) {
            // The step is about the child's new place, whose interval it fits.
            after.child = after.place = deletion.lifted;
            // Looked up after the move, so the path leads to the child's new parent, and node.Key
            // is already the replacement's key. Delete 8 by predecessor where its left child 3 has
            // a left child 1 and no right one: 1 now hangs under the node holding 3, so first is
            // true. If 3 has a right child 6 with a left child 5, then 5 hangs under 3 while the
            // node holds 6, so first is false.
            after.parent = parentKey(Root.get(), deletion.lifted);
            // The replacement was the deleted node's child when its child hangs there now.
            const bool first = after.parent == node.Key;
            after.event = byPredecessor ? (first ? StepEvent::ReplacedFirstLiftingLeft
                                                 : StepEvent::ReplacedLiftingLeft)
                                        : (first ? StepEvent::ReplacedFirstLiftingRight
                                                 : StepEvent::ReplacedLiftingRight);
        }
    }
    // In the branches with at most one child, node refers to the object destroyed here, so the
    // code below uses only Root and after.
    released.reset();
    if (!Root)
        after.event = StepEvent::UnlinkedLastNode;
    RecordStep(NoKey, NoKey, 0, after);
}

// Follows right links from the deleted node's left child, recording each candidate together with
// the node being deleted. The link must not be empty, which DeleteKey ensures by calling only with
// two children.
void SearchTree::ReplaceByPredecessor(PNode &link, Deletion &deletion)
{
    TNode &candidate = *link;
    // Compares the links' addresses, not keys, to recognise the first call of the recursion.
    const bool first = &link == &deletion.deleting->Left;
    const StepEvent event =
        candidate.Right ? (first ? StepEvent::PredecessorFirst : StepEvent::PredecessorOn)
                        : (first ? StepEvent::PredecessorFirstFound : StepEvent::PredecessorFound);
    RecordStep(candidate.Key, deletion.deleting->Key, 0,
               meaning(event, deletion.deleting->Key, candidate.Key, candidate.Key,
                       candidate.Right ? candidate.Right->Key : NoKey));
    if (candidate.Right) {
        ReplaceByPredecessor(candidate.Right, deletion);
        return;
    }
    // For a moment two nodes hold this key; no step may be recorded before the link changes, or
    // the snapshot would show it twice.
    deletion.deleting->Key = candidate.Key;
    deletion.lifted = candidate.Left ? candidate.Left->Key : NoKey;
    // The candidate has no right child here, so its left subtree, possibly empty, can take its
    // place without losing a node.
    deletion.released = std::exchange(link, std::move(candidate.Left));
}

// The mirror image of ReplaceByPredecessor, going left from the right child. When 8 is deleted and
// its right child 12 has a left child 10 with a right child 11, 10 moves into the node of 8 and 11
// becomes the left child of 12.
void SearchTree::ReplaceBySuccessor(PNode &link, Deletion &deletion)
{
    TNode &candidate = *link;
    const bool first = &link == &deletion.deleting->Right;
    const StepEvent event =
        candidate.Left ? (first ? StepEvent::SuccessorFirst : StepEvent::SuccessorOn)
                       : (first ? StepEvent::SuccessorFirstFound : StepEvent::SuccessorFound);
    RecordStep(candidate.Key, deletion.deleting->Key, 0,
               meaning(event, deletion.deleting->Key, candidate.Key, candidate.Key,
                       keyOf(candidate.Left.get())));
    if (candidate.Left) {
        ReplaceBySuccessor(candidate.Left, deletion);
        return;
    }
    deletion.deleting->Key = candidate.Key;
    deletion.lifted = keyOf(candidate.Right.get());
    deletion.released = std::exchange(link, std::move(candidate.Right));
}

// Recording between the two recursive calls makes the keys come out in ascending order; an empty
// subtree records nothing.
void SearchTree::WalkInOrder(const TNode *subtree)
{
    if (!subtree)
        return;
    WalkInOrder(subtree->Left.get());
    const StepEvent visit =
        subtree->Left ? StepEvent::VisitedLeftDone : StepEvent::VisitedLeftEmpty;
    RecordStep(subtree->Key, subtree->Key, 0,
               meaning(visit, subtree->Key, subtree->Key, subtree->Key));
    WalkInOrder(subtree->Right.get());
}

void SearchTree::WalkPreOrder(const TNode *subtree)
{
    preOrderBelow(subtree, nullptr);
}

void SearchTree::preOrderBelow(const TNode *subtree, const TNode *parent)
{
    if (!subtree)
        return;
    StepEvent visit = StepEvent::PreVisitedRoot;
    // The side is told by comparing pointers with the parent's left link. Without a parent the
    // event stays PreVisitedRoot, even if the walk began at an inner node.
    if (parent && subtree == parent->Left.get())
        visit = StepEvent::PreVisitedLeft;
    else if (parent)
        visit =
            parent->Left ? StepEvent::PreVisitedRightLeftDone : StepEvent::PreVisitedRightLeftEmpty;
    RecordStep(subtree->Key, subtree->Key, 0,
               meaning(visit, subtree->Key, subtree->Key, subtree->Key, keyOf(parent)));
    preOrderBelow(subtree->Left.get(), subtree);
    preOrderBelow(subtree->Right.get(), subtree);
}

void SearchTree::WalkPostOrder(const TNode *subtree)
{
    if (!subtree)
        return;
    WalkPostOrder(subtree->Left.get());
    WalkPostOrder(subtree->Right.get());
    // Both subtrees have been walked by now; these flags only choose which event describes that.
    const bool left = subtree->Left != nullptr;
    const bool right = subtree->Right != nullptr;
    const StepEvent visit = left && right ? StepEvent::PostVisitedBothDone
                            : left        ? StepEvent::PostVisitedLeftDone
                            : right       ? StepEvent::PostVisitedRightDone
                                          : StepEvent::PostVisitedLeaf;
    RecordStep(subtree->Key, subtree->Key, 0,
               meaning(visit, subtree->Key, subtree->Key, subtree->Key));
}

// Visits the front node, then queues its children left before right. LevelOrderQueueAfter uses the
// same order to work out the queue from a tree, so the two must change together.
void SearchTree::WalkLevelOrder(const TNode *root)
{
    std::deque<const TNode *> queue;
    if (root)
        queue.push_back(root);
    while (!queue.empty()) {
        const TNode *node = queue.front();
        queue.pop_front();
        const TNode *left = node->Left.get();
        const TNode *right = node->Right.get();
        StepMeaning visit = meaning(left && right ? StepEvent::LevelVisitedBoth
                                    : left        ? StepEvent::LevelVisitedLeft
                                    : right       ? StepEvent::LevelVisitedRight
                                                  : StepEvent::LevelVisitedLeaf,
                                    node->Key, node->Key, node->Key, keyOf(left));
        // Set separately because meaning() has no parameter for the child.
        visit.child = keyOf(right);
        RecordStep(node->Key, node->Key, 0, visit);
        if (left)
            queue.push_back(left);
        if (right)
            queue.push_back(right);
    }
}

void SearchTree::FindMinimum(const TNode *root)
{
    if (!root) {
        ResultMessage = Messages::EmptyTree;
        return;
    }
    // NoKey is passed because this query starts from no key; an empty tree has already left its
    // message without a step.
    descend(root, true, NoKey);
}

void SearchTree::FindMaximum(const TNode *root)
{
    if (!root) {
        ResultMessage = Messages::EmptyTree;
        return;
    }
    descend(root, false, NoKey);
}

// Needs a node that is not null. Each node on the way is recorded with Hit 0, and the last, which
// has no further child on that side, with Hit 1.
void SearchTree::descend(const TNode *node, bool leftward, std::int32_t key)
{
    for (;;) {
        const TNode *next = leftward ? node->Left.get() : node->Right.get();
        const StepEvent event = leftward
                                    ? (next ? StepEvent::SmallestOn : StepEvent::SmallestFound)
                                    : (next ? StepEvent::GreatestOn : StepEvent::GreatestFound);
        RecordStep(node->Key, node->Key, next ? 0 : 1,
                   meaning(event, key, node->Key, node->Key, keyOf(next)));
        if (!next)
            return;
        node = next;
    }
}

void SearchTree::FindSuccessor(const TNode *root, std::int32_t key)
{
    findNeighbour(root, key, true);
}

void SearchTree::FindPredecessor(const TNode *root, std::int32_t key)
{
    findNeighbour(root, key, false);
}

// Follows the key's path and remembers a candidate in case no subtree below the key has the
// answer. With root 8, left child 3 and its right child 6, the successor of 6 is 8, noted on
// turning left, and the predecessor is 3, noted on turning right.
void SearchTree::findNeighbour(const TNode *root, std::int32_t key, bool greater)
{
    if (!root) {
        ResultMessage = Messages::EmptyTree;
        return;
    }
    // The candidate is the last node where the path turned towards the answer's side: left for
    // a greater key, whose node is then greater than every key on the rest of the path.
    const TNode *candidate = nullptr;
    for (const TNode *node = root; node;) {
        if (key == node->Key) {
            const TNode *below = greater ? node->Right.get() : node->Left.get();
            RecordStep(node->Key, node->Key, 0,
                       meaning(below ? StepEvent::EqualDown : StepEvent::EqualUp, key, node->Key,
                               node->Key, below ? below->Key : keyOf(candidate)));
            if (below) {
                // The answer is the nearest key beyond it: the far end of the subtree below.
                descend(below, greater, key);
                return;
            }
            // Nothing lies below on the wanted side, so the candidate decides after the loop.
            break;
        }
        const bool left = key < node->Key;
        // One test serves both directions: a left turn counts for a successor, a right turn for a
        // predecessor.
        if (left == greater)
            candidate = node;
        const TNode *next = left ? node->Left.get() : node->Right.get();
        const StepEvent event = left ? (next ? StepEvent::GoLeft : StepEvent::GoLeftToEmpty)
                                     : (next ? StepEvent::GoRight : StepEvent::GoRightToEmpty);
        // A step into an empty subtree is about the empty place where the key would be.
        RecordStep(node->Key, node->Key, 0,
                   meaning(event, key, node->Key, next ? node->Key : key, keyOf(candidate)));
        node = next;
    }
    // Reached both when the key's node has no suitable subtree and when the key is not in the tree
    // and its path ran out.
    if (candidate) {
        RecordStep(candidate->Key, candidate->Key, 1,
                   meaning(StepEvent::AncestorFound, key, candidate->Key, candidate->Key));
        return;
    }
    RecordStep(NoKey, NoKey, 0, meaning(StepEvent::NoAncestor, key, NoKey, NoKey));
    ResultMessage = greater ? Messages::NoSuccessor : Messages::NoPredecessor;
}
