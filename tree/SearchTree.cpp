#include "SearchTree.h"

#include <utility>

namespace {

StepMeaning meaning(StepEvent event, std::int32_t key, std::int32_t node = NoKey,
                    std::int32_t other = NoKey)
{
    return {event, key, node, other};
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

void SearchTree::recordComparison(const TNode &node, std::int32_t key)
{
    StepEvent event = StepEvent::Equal;
    if (key < node.Key)
        event = node.Left ? StepEvent::GoLeft : StepEvent::GoLeftToEmpty;
    else if (key > node.Key)
        event = node.Right ? StepEvent::GoRight : StepEvent::GoRightToEmpty;
    RecordStep(node.Key, node.Key, 0, meaning(event, key, node.Key));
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
        RecordStep(key, key, 1, meaning(where, key, key, parent ? parent->Key : NoKey));
        return;
    }
    TNode &node = *link;
    if (key == node.Key) {
        RecordStep(node.Key, node.Key, 0, meaning(StepEvent::Duplicate, key, node.Key));
        ResultMessage = Messages::Duplicate;
        return;
    }
    recordComparison(node, key);
    insertBelow(key < node.Key ? node.Left : node.Right, key, &node);
}

void SearchTree::FindKey(const TNode *subtree, std::int32_t key)
{
    if (!subtree) {
        ResultMessage = Messages::NotFound;
        RecordStep(NoKey, NoKey, 0, meaning(StepEvent::NotFound, key));
        return;
    }
    recordComparison(*subtree, key);
    if (key == subtree->Key) {
        RecordStep(subtree->Key, subtree->Key, 1, meaning(StepEvent::Found, key, key));
        return;
    }
    FindKey(key < subtree->Key ? subtree->Left.get() : subtree->Right.get(), key);
}

void SearchTree::DeleteKey(std::int32_t key, PNode &link)
{
    if (!link) {
        ResultMessage = Messages::DeleteNotFound;
        return;
    }
    TNode &node = *link;
    if (key != node.Key) {
        recordComparison(node, key);
        DeleteKey(key, key < node.Key ? node.Left : node.Right);
        return;
    }

    StepMeaning found = meaning(StepEvent::DeleteTwoChildren, key, key);
    StepMeaning after = meaning(StepEvent::Replaced, key, key);
    if (!node.Left && !node.Right) {
        found.event = StepEvent::DeleteLeaf;
        after.event = StepEvent::UnlinkedLeaf;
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
    }
    released.reset();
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
               meaning(event, deletion.deleting->Key, candidate.Key,
                       candidate.Right ? candidate.Right->Key : NoKey));
    if (candidate.Right) {
        ReplaceByPredecessor(candidate.Right, deletion);
        return;
    }
    deletion.deleting->Key = candidate.Key;
    deletion.released = std::exchange(link, std::move(candidate.Left));
}

void SearchTree::WalkInOrder(const TNode *subtree)
{
    if (!subtree)
        return;
    WalkInOrder(subtree->Left.get());
    RecordStep(subtree->Key, subtree->Key, 0,
               meaning(StepEvent::Visited, subtree->Key, subtree->Key));
    WalkInOrder(subtree->Right.get());
}
