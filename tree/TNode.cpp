#include "TNode.h"

#include <algorithm>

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
