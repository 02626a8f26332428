#pragma once

#include "SearchTree.h"

#include <string>
#include <vector>

// Test helpers for trees: a live tree with its history, and a tree's shape as text.

// "50(30(20,40),70)" for a node with children, "." for an empty side; "" for an empty tree.
inline std::string Shape(const TNode *tree)
{
    if (!tree)
        return "";
    std::string text = std::to_string(tree->Key);
    if (tree->Left || tree->Right) {
        auto side = [](const TNode *child) { return child ? Shape(child) : std::string("."); };
        text += "(" + side(tree->Left.get()) + "," + side(tree->Right.get()) + ")";
    }
    return text;
}

// A live tree built from keys, without recording steps, and its history.
struct LiveTree
{
    SearchTree tree;
    StepHistory &history = tree.History;

    explicit LiveTree(const std::vector<int> &keys = {}) { insert(keys); }

    void insert(const std::vector<int> &keys)
    {
        StepHistory::Pause quiet(history);
        for (int key : keys)
            tree.InsertKey(tree.Root, key);
        tree.ResultMessage.clear();
    }
};
