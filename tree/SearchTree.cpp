#include "SearchTree.h"

#include <utility>

void SearchTree::ClearTree()
{
    Root.reset();
}

void SearchTree::InsertKey(PNode &link, std::int32_t key)
{
    if (!link) {
        link = std::make_unique<TNode>();
        link->Key = key;
        History.RecordStep(key, key, 1);
        return;
    }
    TNode &node = *link;
    History.RecordStep(node.Key, node.Key, 0);
    if (key == node.Key) {
        ResultMessage = Messages::Duplicate;
        return;
    }
    InsertKey(key < node.Key ? node.Left : node.Right, key);
}

void SearchTree::FindKey(const TNode *subtree, std::int32_t key)
{
    if (!subtree) {
        ResultMessage = Messages::NotFound;
        History.RecordStep(NoKey, NoKey, 0);
        return;
    }
    History.RecordStep(subtree->Key, subtree->Key, 0);
    if (key == subtree->Key) {
        History.RecordStep(subtree->Key, subtree->Key, 1);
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
        History.RecordStep(node.Key, node.Key, 0);
        DeleteKey(key, key < node.Key ? node.Left : node.Right);
        return;
    }
    History.RecordStep(node.Key, node.Key, 1);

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
    History.RecordStep(NoKey, NoKey, 0);
}

void SearchTree::ReplaceByPredecessor(PNode &link, Deletion &deletion)
{
    TNode &candidate = *link;
    History.RecordStep(candidate.Key, deletion.deleting->Key, 0);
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
    History.RecordStep(subtree->Key, subtree->Key, 0);
    WalkInOrder(subtree->Right.get());
}
