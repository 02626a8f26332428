#pragma once

#include "TreeLayout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The picture of a step as a screen reader reads it: each node and each empty place offered in
// practice, one item each in pre-order, with its place in the tree and its marks, in the user's
// language: «50, корень», «30, левый потомок 50, посещён», «пустое место: правый потомок 60».

struct TreeTextItem
{
    int level = 1;    // the root's is 1, its children's 2, ...
    int position = 1; // among the items under the same parent: 1 for the left, 2 for the right
    int siblings = 1; // how many items hang under that parent (the root alone: 1)
    std::int32_t node = NoKey;   // the node's key; NoKey for an empty place
    std::int32_t parent = NoKey; // the node above it; NoKey for the root or the root's place
    bool left = false;           // it hangs on its parent's left link
    bool focused = false;        // the keyboard's focus ring is around it
    std::string text;
};

// Every node and offered empty place of the picture. None for a picture of no tree.
std::vector<TreeTextItem> TreeText(const TreeLayout &picture);

// What the view tells of the picture as a whole for a screen reader: the item the step is about
// (the node it marks last in drawing order, as the view follows it), and in practice the place
// in the focus ring; empty when it marks neither.
std::string PictureDescription(const TreeLayout &picture);
