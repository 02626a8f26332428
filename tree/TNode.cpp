/*
 * Answers questions about a tree without changing it; null counts as the empty tree.
 */
#include "TNode.h"

#include <algorithm>
#include <deque>

int TreeLevels(const TNode *tree)
{
    if (!tree)
        return 0;
    return 1 + std::max(TreeLevels(tree->Left.get()), TreeLevels(tree->Right.get()));
}

int NodeCount(const TNode *tree)
{
    if (!tree)
        return 0;
    return 1 + NodeCount(tree->Left.get()) + NodeCount(tree->Right.get());
}

std::vector<std::int32_t> PreOrderKeys(const TNode *tree)
{
    std::vector<std::int32_t> keys;
    // A lambda cannot name itself, so it gets itself as an argument to recurse.
    const auto walk = [&keys](auto &self, const TNode *node) -> void {
        if (!node)
            return;
        keys.push_back(node->Key);
        self(self, node->Left.get());
        self(self, node->Right.get());
    };
    walk(walk, tree);
    return keys;
}

std::vector<std::int32_t> LevelOrderQueueAfter(const TNode *tree, std::int32_t key)
{
    std::deque<const TNode *> queue;
    if (tree)
        queue.push_back(tree);
    while (!queue.empty()) {
        const TNode *node = queue.front();
        queue.pop_front();
        for (const TNode *child : {node->Left.get(), node->Right.get()})
            if (child)
                queue.push_back(child);
        // Tested after the children are queued: for root 5 with children 3 and 8, key 5 gives 3, 8
        // and key 3 gives 8.
        if (node->Key != key)
            continue;
        std::vector<std::int32_t> keys;
        for (const TNode *waiting : queue)
            keys.push_back(waiting->Key);
        return keys;
    }
    // An absent key gives an empty list, as does the last node visited.
    return {};
}
