#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct TNode;

// Marks no node in a step; no key in a tree can equal it.
inline constexpr std::int32_t NoKey = 10000;

// A link to a node; empty for no node. The holder of a PNode owns the subtree under it.
using PNode = std::unique_ptr<TNode>;

// One node of a search tree: smaller keys on the Left, greater keys on the Right.
struct TNode
{
    std::int32_t Key = 0;
    // Tells the node apart from every other node of its tree for as long as it lives, and its
    // copies in the recorded steps carry it: a key that moves into another node (a deletion's
    // replacement) is not mistaken for its node moving.
    std::uint32_t Id = 0;
    PNode Left;
    PNode Right;
};

// The number of levels of a tree: 0 when empty, 1 for a single node, n for a chain of n nodes.
int TreeLevels(const TNode *tree);

// The number of nodes of a tree.
int NodeCount(const TNode *tree);

// The keys in pre-order: a node, then its left subtree, then its right subtree. Inserted in
// this order into an empty tree, they give the same shape again.
std::vector<std::int32_t> PreOrderKeys(const TNode *tree);

// The keys waiting in a level-order walk's queue, front first, once the walk has taken the node
// with the key from the queue, visited it and put its children at the back; none when the key
// is not in the tree.
std::vector<std::int32_t> LevelOrderQueueAfter(const TNode *tree, std::int32_t key);
