#pragma once

#include "StepHistory.h"
#include "TNode.h"
#include "TextMarks.h"

#include <cstdint>
#include <string>

// The messages an operation leaves when it cannot do its job (UTF-8), in Russian: a front end
// shows them translated (context "Messages").
namespace Messages {
inline constexpr const char *NotFound = QT_TRANSLATE_NOOP("Messages", "Искомый элемент не найден");
inline constexpr const char *Duplicate =
    QT_TRANSLATE_NOOP("Messages", "Элемент с данным ключом уже содержится в дереве");
inline constexpr const char *DeleteNotFound =
    QT_TRANSLATE_NOOP("Messages", "Удаляемый элемент в дереве не содержится");
} // namespace Messages

// The live search tree, its four traced operations and the history of the steps they record.
// Every operation records a step for each node it looks at; none rebalances the tree.
class SearchTree
{
public:
    SearchTree() = default;
    SearchTree(const SearchTree &) = delete;
    SearchTree &operator=(const SearchTree &) = delete;

    PNode Root;
    std::string ResultMessage;
    StepHistory History;

    // Records a copy of the whole live tree with the keys to mark and what the step means.
    void RecordStep(std::int32_t Key1, std::int32_t Key2, std::uint8_t Hit,
                    const StepMeaning &meaning = {});

    // Empties the history, then records the start step: the live tree with no node marked.
    void StartHistoryAfresh();

    // Releases every node; records nothing and leaves ResultMessage alone.
    void ClearTree();

    // Hangs a new node with the key under the first empty link on the key's path.
    void InsertKey(PNode &link, std::int32_t key);
    // Unlinks and releases the node with the key, searching under the link.
    void DeleteKey(std::int32_t key, PNode &link);
    void FindKey(const TNode *subtree, std::int32_t key);
    void WalkInOrder(const TNode *subtree);

private:
    // A deletion of a node with two children in progress.
    struct Deletion
    {
        TNode *deleting;             // keeps its place and takes the predecessor's key
        PNode released;              // the node unlinked from the tree, to be released
        std::int32_t lifted = NoKey; // the predecessor's left child, which took its place
    };

    // Moves the greatest key under the link into the node being deleted and unlinks its node.
    void ReplaceByPredecessor(PNode &link, Deletion &deletion);

    // InsertKey, knowing the node whose link it is (none for the root's).
    void insertBelow(PNode &link, std::int32_t key, const TNode *parent);
    // FindKey, knowing the node whose child the subtree is (none for the root).
    void findBelow(const TNode *subtree, std::int32_t key, const TNode *parent);
    // The visited step of a node on the key's path, and the way the key goes on from it. When
    // an empty link there ends the search with no step of its own, the step is about it.
    void recordComparison(const TNode &node, std::int32_t key, bool emptyLinkEnds = false);
};
