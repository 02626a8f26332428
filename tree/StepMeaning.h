#pragma once

#include "TNode.h"

#include <cstdint>

// What a recorded step shows the operation doing, with the keys involved, so that the step
// can be explained the same way whichever way the user comes to it. Each kind of step is
// carried out by one line of its operation's pseudocode and told by one sentence.
enum class StepEvent : std::uint8_t
{
    Start,                 // the tree before the operation
    GoLeft,                // the key is smaller than the node's: on into its left subtree
    GoRight,               // the key is greater than the node's: on into its right subtree
    GoLeftToEmpty,         // as GoLeft, but the left subtree is empty
    GoRightToEmpty,        // as GoRight, but the right subtree is empty
    Equal,                 // the key equals the node's (a find's node found)
    Found,                 // a find's target: the node holding the key
    NotFound,              // a find reached an empty subtree
    InsertedRoot,          // the new node became the root of an empty tree
    InsertedLeft,          // the new node is attached as the left child of `other`
    InsertedRight,         // the new node is attached as the right child of `other`
    Duplicate,             // the key is already in the tree: nothing is inserted
    DeleteLeaf,            // the node to delete has no child
    DeleteOnlyLeft,        // the node to delete has only a left child, `other`
    DeleteOnlyRight,       // the node to delete has only a right child, `other`
    DeleteTwoChildren,     // the node to delete has two; `other` is its in-order predecessor
    PredecessorFirst,      // the deleted node's left child, which has a right child `other`
    PredecessorFirstFound, // the deleted node's left child, which has no right child
    PredecessorOn,         // a node further right, which has a right child `other`
    PredecessorFound,      // a node further right, which has no right child: the greatest key
    UnlinkedLeaf,          // the leaf is gone
    UnlinkedByLeft,        // the node is gone; its left child `other` took its place
    UnlinkedByRight,       // the node is gone; its right child `other` took its place
    Replaced,              // `other`'s key moved into the deleted node, its node unlinked
    Visited,               // an in-order walk visits the node
};

struct StepMeaning
{
    StepEvent event = StepEvent::Start;
    std::int32_t key = NoKey;   // the key the operation works with
    std::int32_t node = NoKey;  // the key of the node the step is about
    std::int32_t other = NoKey; // a second key: the parent, a child, the predecessor
};
