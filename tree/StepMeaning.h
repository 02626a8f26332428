#pragma once

#include "TNode.h"

#include <cstdint>

// What a recorded step shows the operation doing, with the keys involved, so that the step
// can be explained the same way whichever way the user comes to it.
enum class StepEvent : std::uint8_t
{
    Start,             // the tree before the operation
    GoLeft,            // the key is smaller than the node's: on into the left subtree
    GoRight,           // the key is greater than the node's: on into the right subtree
    Equal,             // the key equals the node's (a find's node found)
    Found,             // a find's target: the node holding the key
    NotFound,          // a find reached an empty subtree
    InsertedRoot,      // the new node became the root of an empty tree
    InsertedLeft,      // the new node hangs as the left child of `other`
    InsertedRight,     // the new node hangs as the right child of `other`
    Duplicate,         // the key is already in the tree: nothing is inserted
    DeleteLeaf,        // the node to delete has no child
    DeleteOneChild,    // the node to delete has one child, `other`
    DeleteTwoChildren, // the node to delete has two; `other` is its in-order predecessor
    PredecessorOn,     // the walk to the greatest key of the left subtree goes on to the right
    PredecessorFound,  // that walk's node has no right child: its key is the greatest
    Unlinked,          // the node is gone; `other` is the child that took its place, if any
    Replaced,          // `other`'s key moved into the deleted node's place, its node unlinked
    Visited,           // an in-order walk visits the node
};

struct StepMeaning
{
    StepEvent event = StepEvent::Start;
    std::int32_t key = NoKey;   // the key the operation works with
    std::int32_t node = NoKey;  // the key of the node the step is about
    std::int32_t other = NoKey; // a second key: the parent, a child, the predecessor
    bool intoEmpty = false;     // GoLeft, GoRight: the subtree gone into is empty
    bool firstInWalk = false;   // PredecessorOn, PredecessorFound: the deleted node's left child
    bool rightChild = false;    // DeleteOneChild, Unlinked: the only child is the right one
};
