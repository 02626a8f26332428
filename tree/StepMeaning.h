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
    NotFoundLeft,          // a find reached the empty left subtree of `other`
    NotFoundRight,         // a find reached the empty right subtree of `other`
    EmptyTree,             // the operation met an empty tree, and nothing else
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
    UnlinkedLeaf,          // the leaf is gone; `parent`'s link to it is empty
    UnlinkedLastNode,      // the only node is gone: the tree is empty
    UnlinkedByLeft,        // the node is gone; its left child `other` took its place
    UnlinkedByRight,       // the node is gone; its right child `other` took its place
    Replaced,              // `other`'s key moved into the deleted node; its node, a leaf, is gone
    ReplacedLiftingLeft,   // as Replaced, and the predecessor's left child `child` became
                           // the right child of `parent`
    ReplacedFirstLiftingLeft, // as Replaced, the predecessor being the deleted node's left child;
                              // its left child `child` became the left child of `parent`
    VisitedLeftEmpty,         // an in-order walk visits a node that has no left subtree
    VisitedLeftDone,          // an in-order walk visits a node once its left subtree is walked
};

struct StepMeaning
{
    StepEvent event = StepEvent::Start;
    std::int32_t key = NoKey;    // the key the operation works with
    std::int32_t node = NoKey;   // the key of the node the step is about
    std::int32_t other = NoKey;  // a second key: the parent, a child, the predecessor
    std::int32_t child = NoKey;  // a child that took a removed node's place
    std::int32_t parent = NoKey; // the node whose link the step changed
    // The place the step is about: the node holding this key in the step's tree, or the empty
    // place where a search for it ends. NoKey when the step is about no place.
    std::int32_t place = NoKey;
};
