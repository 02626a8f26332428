#include "SearchTree.h"

#include "SearchPath.h"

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
    while (node->Right)
        node = node->Right.get();
    return node;
}

} // namespace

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
    RecordStep(NoKey, NoKey, 0);
}

void SearchTree::ClearTree()
{
    Root.reset();
}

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
    insertBelow(link, key, nullptr);
}

void SearchTree::insertBelow(PNode &link, std::int32_t key, const TNode *parent)
{
    if (!link) {
        link = std::make_unique<TNode>();
        link->Key = key;
        const StepEvent where = !parent             ? StepEvent::InsertedRoot
                                : key < parent->Key ? StepEvent::InsertedLeft
                                                    : StepEvent::InsertedRight;
        RecordStep(key, key, 1, meaning(where, key, key, key, parent ? parent->Key : NoKey));
        return;
    }
    TNode &node = *link;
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
        RecordStep(NoKey, NoKey, 0, meaning(where, key, NoKey, key, parent ? parent->Key : NoKey));
        return;
    }
    recordComparison(*subtree, key);
    if (key == subtree->Key) {
        RecordStep(subtree->Key, subtree->Key, 1, meaning(StepEvent::Found, key, key, key));
        return;
    }
    findBelow(key < subtree->Key ? subtree->Left.get() : subtree->Right.get(), key, subtree);
}

void SearchTree::DeleteKey(std::int32_t key, PNode &link)
{
    if (!link) {
        ResultMessage = Messages::DeleteNotFound;
        return;
    }
    TNode &node = *link;
    if (key != node.Key) {
        // A search that meets an empty link ends there, with no step of its own.
        recordComparison(node, key, true);
        DeleteKey(key, key < node.Key ? node.Left : node.Right);
        return;
    }

    StepMeaning found = meaning(StepEvent::DeleteTwoChildren, key, key, key);
    StepMeaning after = meaning(StepEvent::Replaced, key, key, key);
    if (!node.Left && !node.Right) {
        found.event = StepEvent::DeleteLeaf;
        after.event = StepEvent::UnlinkedLeaf;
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
        found.other = after.other = greatest(node.Left.get())->Key;
    }
    // After the step, the place is that of the node's successor there, or empty.
    if (found.event != StepEvent::DeleteLeaf)
        after.place = after.other;
    RecordStep(node.Key, node.Key, 1, found);

    PNode released;
    if (!node.Right) {
        released = std::exchange(link, std::move(node.Left));
    } else if (!node.Left) {
        released = std::exchange(link, std::move(node.Right));
    } else {
        Deletion deletion{&node, nullptr};
        ReplaceByPredecessor(node.Left, deletion);
        released = std::move(deletion.released);
        if (deletion.lifted != NoKey) {
            // The step is about the child's new place, whose interval it fits.
            after.child = after.place = deletion.lifted;
            after.parent = parentKey(Root.get(), deletion.lifted);
            // The predecessor was the deleted node's left child when its child hangs there now.
            after.event = after.parent == node.Key ? StepEvent::ReplacedFirstLiftingLeft
                                                   : StepEvent::ReplacedLiftingLeft;
        }
    }
    released.reset();
    if (!Root)
        after.event = StepEvent::UnlinkedLastNode;
    RecordStep(NoKey, NoKey, 0, after);
}

void SearchTree::ReplaceByPredecessor(PNode &link, Deletion &deletion)
{
    TNode &candidate = *link;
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
    deletion.deleting->Key = candidate.Key;
    deletion.lifted = candidate.Left ? candidate.Left->Key : NoKey;
    deletion.released = std::exchange(link, std::move(candidate.Left));
}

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
