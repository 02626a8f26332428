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
inline constexpr const char *EmptyTree = QT_TRANSLATE_NOOP("Messages", "Дерево пусто");
inline constexpr const char *NoSuccessor =
    QT_TRANSLATE_NOOP("Messages", "Следующего ключа в дереве нет");
inline constexpr const char *NoPredecessor =
    QT_TRANSLATE_NOOP("Messages", "Предыдущего ключа в дереве нет");
} // namespace Messages

// The key that takes the place of a deleted node with two children: its predecessor, the
// greatest key of its left subtree, or its successor, the smallest key of its right subtree.
enum class Replacement : std::uint8_t
{
    Predecessor,
    Successor,
};

// The live search tree, its traced operations and the history of the steps they record.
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

    // Hangs a new node with the key under the first empty link on the key's path, with an id no
    // node of this tree has had before.
    void InsertKey(PNode &link, std::int32_t key);
    // Unlinks and releases the node with the key, searching under the link; a node with two
    // children keeps its place and takes the key of the replacement, whose node goes instead.
    void DeleteKey(std::int32_t key, PNode &link, Replacement by = Replacement::Predecessor);
    void FindKey(const TNode *subtree, std::int32_t key);
    void WalkInOrder(const TNode *subtree);
    void WalkPreOrder(const TNode *subtree);
    void WalkPostOrder(const TNode *subtree);
    // Level by level from the root, each level from left to right, through a queue.
    void WalkLevelOrder(const TNode *root);
    // Down the left (right) links from the root to the smallest (greatest) key.
    void FindMinimum(const TNode *root);
    void FindMaximum(const TNode *root);
    // The smallest key greater (the greatest key smaller) than the key, which need not be in
    // the tree: the smallest (greatest) key of the key's right (left) subtree when the key has
    // one, else the nearest node above it where the key's path turned left (right).
    void FindSuccessor(const TNode *root, std::int32_t key);
    void FindPredecessor(const TNode *root, std::int32_t key);

private:
    // The id of the node made last: 2^32 insertions before one could come again.
    std::uint32_t lastId = 0;

    // A deletion of a node with two children in progress.
    struct Deletion
    {
        TNode *deleting;             // keeps its place and takes the replacement's key
        PNode released;              // the node unlinked from the tree, to be released
        std::int32_t lifted = NoKey; // the replacement's one child, which took its place
    };

    // Moves the greatest key under the link into the node being deleted and unlinks its node.
    void ReplaceByPredecessor(PNode &link, Deletion &deletion);
    // Moves the smallest key under the link into the node being deleted and unlinks its node.
    void ReplaceBySuccessor(PNode &link, Deletion &deletion);

    // InsertKey, knowing the node whose link it is (none for the root's).
    void insertBelow(PNode &link, std::int32_t key, const TNode *parent);
    // FindKey, knowing the node whose child the subtree is (none for the root).
    void findBelow(const TNode *subtree, std::int32_t key, const TNode *parent);
    // The visited step of a node on the key's path, and the way the key goes on from it. When
    // an empty link there ends the search with no step of its own, the step is about it.
    void recordComparison(const TNode &node, std::int32_t key, bool emptyLinkEnds = false);
    // WalkPreOrder, knowing the node whose child the subtree is (none for the root).
    void preOrderBelow(const TNode *subtree, const TNode *parent);
    // Down the left links (`leftward`) or the right links from the node to their end, whose
    // node is the target; `key` is the operation's.
    void descend(const TNode *node, bool leftward, std::int32_t key);
    // FindSuccessor (`greater`) or FindPredecessor.
    void findNeighbour(const TNode *root, std::int32_t key, bool greater);
};
