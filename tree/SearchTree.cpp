#include "SearchTree.h"

#include <utility>

namespace {

StepMeaning meaning(StepEvent event, std::int32_t key, std::int32_t node = NoKey,
                    std::int32_t other = NoKey)
{
    return {event, key, node, other};
}

// The only child of a node with one, or none.
const TNode *onlyChild(const TNode &node)
{
    return node.Left ? node.Left.get() : node.Right.get();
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
    StepMeaning step = meaning(StepEvent::Equal, key, node.Key);
    if (key != node.Key) {
        const bool left = key < node.Key;
        step.event = left ? StepEvent::GoLeft : StepEvent::GoRight;
        step.intoEmpty = !(left ? node.Left : node.Right);
    }
    RecordStep(node.Key, node.Key, 0, step);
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
    if (!node.Left || !node.Right) {
        const TNode *child = onlyChild(node);
        found.event = child ? StepEvent::DeleteOneChild : StepEvent::DeleteLeaf;
        found.other = child ? child->Key : NoKey;
        found.rightChild = node.Right != nullptr;
    } else {
        found.other = greatest(node.Left.get())->Key;
    }
    RecordStep(node.Key, node.Key, 1, found);

    PNode released;
    StepMeaning after = meaning(StepEvent::Unlinked, key, key, found.other);
    after.rightChild = found.rightChild;
    if (!node.Right) {
        released = std::exchange(link, std::move(node.Left));
    } else if (!node.Left) {
        released = std::exchange(link, std::move(node.Right));
    } else {
        Deletion deletion{&node, nullptr};
        ReplaceByPredecessor(node.Left, deletion);
        released = std::move(deletion.released);
        after.event = StepEvent::Replaced;
    }
    released.reset();
    RecordStep(NoKey, NoKey, 0, after);
}

void SearchTree::ReplaceByPredecessor(PNode &link, Deletion &deletion)
{
    TNode &candidate = *link;
    StepMeaning step = meaning(
        candidate.Right ? StepEvent::PredecessorOn : StepEvent::PredecessorFound,
        deletion.deleting->Key, candidate.Key, candidate.Right ? candidate.Right->Key : NoKey);
    step.firstInWalk = &link == &deletion.deleting->Left;
    RecordStep(candidate.Key, deletion.deleting->Key, 0, step);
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
