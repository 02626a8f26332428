#pragma once

#include "SearchTree.h"
#include "TNode.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// The tree shapes the benchmarks measure, as key lists inserted in order.
namespace BenchTrees {

// 50 at the root, 30 and 70 below it, 20 40 60 80 on the third level.
inline std::vector<int> FullThree()
{
    return {50, 30, 70, 20, 40, 60, 80};
}

// Every key of -99..99 in ascending order: each node the right child of the one before.
inline std::vector<int> Chain199()
{
    std::vector<int> keys;
    for (int k = -99; k <= 99; ++k)
        keys.push_back(k);
    return keys;
}

// Every key of low..high, middle first on each range: a tree as low as the keys allow.
inline std::vector<int> BalancedKeys(int low, int high)
{
    std::vector<int> keys;
    auto add = [&](auto &&self, int from, int to) -> void {
        if (from > to)
            return;
        const int middle = from + (to - from) / 2;
        keys.push_back(middle);
        self(self, from, middle - 1);
        self(self, middle + 1, to);
    };
    add(add, low, high);
    return keys;
}

// Every key of -99..99, middle first on each range: 199 nodes on 8 levels.
inline std::vector<int> EightLevels199()
{
    return BalancedKeys(-99, 99);
}

// 7 full levels of the keys -63..63, and 99 alone on the eighth: deleting 99 leaves 7 levels.
inline std::vector<int> SevenLevelsAndOne()
{
    std::vector<int> keys = BalancedKeys(-63, 63);
    keys.push_back(99);
    return keys;
}

// Every key of -99..99 in a fixed shuffled order.
inline std::vector<int> Random199()
{
    std::vector<int> keys = Chain199();
    std::shuffle(keys.begin(), keys.end(), std::mt19937(2024));
    return keys;
}

// A live tree with its history, built from the keys without recording any step.
struct LiveTree
{
    SearchTree tree;
    StepHistory &history = tree.History;

    explicit LiveTree(const std::vector<int> &keys)
    {
        StepHistory::Pause quiet(history);
        for (int key : keys)
            tree.InsertKey(tree.Root, key);
        tree.ResultMessage.clear();
    }
};

// The depth of the node holding the key: 0 for the root.
inline int DepthOf(const TNode *tree, int key)
{
    int depth = 0;
    for (const TNode *node = tree; node && node->Key != key; ++depth)
        node = key < node->Key ? node->Left.get() : node->Right.get();
    return depth;
}

// The key of a node on the lowest level; the smallest such key when there are several.
inline int DeepestKey(const TNode *tree)
{
    int bestDepth = -1, best = 0;
    auto walk = [&](auto &&self, const TNode *node, int depth) -> void {
        if (!node)
            return;
        self(self, node->Left.get(), depth + 1);
        if (depth > bestDepth) {
            bestDepth = depth;
            best = node->Key;
        }
        self(self, node->Right.get(), depth + 1);
    };
    walk(walk, tree, 0);
    return best;
}

} // namespace BenchTrees
