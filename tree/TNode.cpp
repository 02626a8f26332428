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
