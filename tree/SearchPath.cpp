#include "SearchPath.h"

std::vector<PathPlace> SearchPath(const TNode *root, std::int32_t key)
{
    std::vector<PathPlace> path;
    PathPlace place;
    for (const TNode *node = root;;) {
        place.key = node ? node->Key : NoKey;
        path.push_back(place);
        if (!node || key == node->Key)
            return path;
        // Going left, the node's key bounds the subtree from above; going right, from below.
        place.left = key < node->Key;
        (place.left ? place.interval.high : place.interval.low) = node->Key;
        place.parent = node->Key;
        node = place.left ? node->Left.get() : node->Right.get();
    }
}
