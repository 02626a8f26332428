#include "SearchTree.h"

#include <utility>

void SearchTree::RecordStep(std::int32_t Key1, std::int32_t Key2, std::uint8_t Hit)
{
    // A paused history takes no step: the copy is not even made.
    if (History.Recording())
        History.Record(TStep{CopyTree(Root.get()), Key1, Key2, Hit});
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

void SearchTree::InsertKey(PNode &link, std::int32_t key)
{
    if (!link) {
        link = std::make_unique<TNode>();
        link->Key = key;
        RecordStep(key, key, 1);
        return;
    }
    TNode &node = *link;
    RecordStep(node.Key, node.Key, 0);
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
        RecordStep(NoKey, NoKey, 0);
        return;
    }
    RecordStep(subtree->Key, subtree->Key, 0);
    if (key == subtree->Key) {
        RecordStep(subtree->Key, subtree->Key, 1);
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
        RecordStep(node.Key, node.Key, 0);
        DeleteKey(key, key < node.Key ? node.Left : node.Right);
        return;
    }
    RecordStep(node.Key, node.Key, 1);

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
    RecordStep(NoKey, NoKey, 0);
}

void SearchTree::ReplaceByPredecessor(PNode &link, Deletion &deletion)
{
    TNode &candidate = *link;
    RecordStep(candidate.Key, deletion.deleting->Key, 0);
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
    RecordStep(subtree->Key, subtree->Key, 0);
    WalkInOrder(subtree->Right.get());
}
