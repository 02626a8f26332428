#pragma once

#include "TNode.h"

#include <cstdint>

// What a recorded step shows the operation doing, with the keys involved, so that the step
// can be explained the same way whichever way the user comes to it. Each kind of step is
// carried out by one line of its operation's pseudocode and told by one sentence.
//
// These are the kinds the tree's own operations record. An operation written in its row alone
// may give its steps kinds of its own (OwnStepKind), numbered after these.
enum class StepEvent : std::uint16_t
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
    DeleteTwoChildren,     // the node to delete has two; `other` is the key that replaces it, its
                           // predecessor or its successor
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
    // A deletion by the successor, as the four Predecessor... and the two Replaced...Left kinds
    // by the predecessor: the successor is the smallest key of the right subtree.
    SuccessorFirst,            // the deleted node's right child, which has a left child `other`
    SuccessorFirstFound,       // the deleted node's right child, which has no left child
    SuccessorOn,               // a node further left, which has a left child `other`
    SuccessorFound,            // a node further left, which has no left child: the smallest key
    ReplacedLiftingRight,      // as Replaced, and the successor's right child `child` became
                               // the left child of `parent`
    ReplacedFirstLiftingRight, // as Replaced, the successor being the deleted node's right
                               // child; its right child `child` became the right child of `parent`
    // A pre-order walk visits a node as soon as it reaches it; `other` is its parent.
    PreVisitedRoot,           // the root, first of all
    PreVisitedLeft,           // the left child of `other`, just after `other`
    PreVisitedRightLeftDone,  // the right child of `other`, once the left subtree of `other` is
                              // walked
    PreVisitedRightLeftEmpty, // the right child of `other`, which has no left subtree
    // A post-order walk visits a node once both its subtrees are walked.
    PostVisitedLeaf,      // a node with no subtree
    PostVisitedBothDone,  // a node whose two subtrees are walked
    PostVisitedLeftDone,  // a node whose left subtree is walked; it has no right one
    PostVisitedRightDone, // a node whose right subtree is walked; it has no left one
    // A level-order walk takes the node at the front of its queue, visits it and puts its
    // children at the back: `other` the left one, `child` the right one.
    LevelVisitedLeaf,  // it has no child
    LevelVisitedLeft,  // it has only a left child
    LevelVisitedRight, // it has only a right child
    LevelVisitedBoth,  // it has two
    // Down the left (right) links of a subtree to its smallest (greatest) key.
    SmallestOn,    // the node has a left child `other`: on to it
    SmallestFound, // the node has no left child: its key is the smallest, the operation's target
    GreatestOn,    // the node has a right child `other`: on to it
    GreatestFound, // the node has no right child: its key is the greatest, the operation's target
    // The search for the key of a successor (predecessor) query has found the key's node.
    EqualDown, // the node has a right (left) child `other`: the answer is the smallest (greatest)
               // key of that child's subtree
    EqualUp,   // the node has no right (left) child: the answer is the candidate `other`, the
               // nearest ancestor where the path turned left (right), NoKey for none
    AncestorFound, // the answer is that ancestor, the node of the step: the operation's target
    NoAncestor,    // the path never turned left (right): there is no answer
    FirstOwn,      // the first of an operation's own kinds: see OwnStepKind
};

// The n-th (from 0) of an operation's own kinds of step. Each such operation numbers its own
// kinds afresh: they mean something only in a run of that operation, read through its row.
constexpr StepEvent OwnStepKind(int n)
{
    return StepEvent(static_cast<int>(StepEvent::FirstOwn) + n);
}

struct StepMeaning
{
    StepEvent event = StepEvent::Start;
    std::int32_t key = NoKey;    // the key the operation works with
    std::int32_t node = NoKey;   // the key of the node the step is about
    std::int32_t other = NoKey;  // a second key: the parent, a child, the predecessor, the
                                 // candidate answer of a successor or predecessor query
    std::int32_t child = NoKey;  // a child that took a removed node's place
    std::int32_t parent = NoKey; // the node whose link the step changed
    // The place the step is about: the node holding this key in the step's tree, or the empty
    // place where a search for it ends. NoKey when the step is about no place.
    std::int32_t place = NoKey;
    // A number the step worked out, such as the height of the subtree of `node`; NoKey for none.
    std::int32_t value = NoKey;
};
