#pragma once

#include "SearchPath.h"
#include "TNode.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where the picture of a step puts each node of its tree, and how large the picture is.
// Coordinates are pixels, x to the right and y downwards from the picture's top-left corner.

namespace Geometry {
inline constexpr int NodeRadius = 15; // an edge leaves its parent this far below the centre
inline constexpr int LevelStep = 70;  // from a node's centre to its children's
inline constexpr int ViewWidth = 825; // the least width, and that of the shrunk view
inline constexpr int ViewHeight = 449;
inline constexpr int RootY = 30;
inline constexpr int SlotWidth = 30; // a tree of L levels asks for 30 x 2^L pixels
inline constexpr int TextOffset = 5; // a key's text starts this far left of and above the centre
// Trees of more levels than this are laid out in key-order columns, one per node, since the
// doubling width would be far too large to draw.
inline constexpr int MaxSlotLevels = 8;
// The picture before anything has been drawn.
inline constexpr int StartWidth = 822;
} // namespace Geometry

struct Point
{
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

struct Size
{
    int width = 0;
    int height = 0;
    friend bool operator==(Size, Size) = default;
};

// How a node is drawn: plain (silver), visited (red) or the operation's target (green).
enum class NodeKind
{
    Plain = 1,
    Visited = 2,
    Target = 3,
};

struct PlacedNode
{
    std::int32_t key = 0;
    NodeKind kind = NodeKind::Plain;
    Point centre;
    Point parentCentre;   // the node's own centre for the root
    std::uint32_t id = 0; // the tree node's Id, which it keeps from step to step
};

// The interval of keys a place on the step's way can hold, to write beside it.
struct BoundsLabel
{
    Point centre;         // the node's centre, or where the empty place would have its node
    bool onNode = true;   // false for the empty place where the way ends
    KeyInterval interval; // the keys it can hold
    std::string text;     // the interval as the user reads it: "(30; 50)"
    friend bool operator==(const BoundsLabel &, const BoundsLabel &) = default;
};

// An empty link drawn as a place to answer with in practice: below `parent`, or the root's
// place of an empty tree when `parent` is NoKey.
struct OpenPlace
{
    std::int32_t parent = NoKey;
    bool left = false;
    Point centre;
    friend bool operator==(const OpenPlace &, const OpenPlace &) = default;
};

// The mark of an answer in practice beside the place answered: right or wrong.
struct AnswerMark
{
    Point centre; // the place's
    bool right = false;
    friend bool operator==(const AnswerMark &, const AnswerMark &) = default;
};

// A picture of a step: its size and its nodes in drawing order (pre-order: a node, then its
// left subtree, then its right subtree), and the intervals of the places on the step's way.
// In practice, also the empty places offered as answers, the keyboard's focus ring and the
// marks of the last answer.
struct TreeLayout
{
    Size size{Geometry::StartWidth, Geometry::ViewHeight};
    std::vector<PlacedNode> nodes;
    int focus = -1; // the index of the node the step looks at, -1 when it marks none
    std::vector<BoundsLabel> bounds;
    std::vector<OpenPlace> openPlaces;
    std::optional<Point> focusRing; // the centre of the place it is around
    std::vector<AnswerMark> answerMarks;
};

// Where a node would be placed as the `left` (or right) child of the node centred at `parent`.
Point ChildCentre(const TreeLayout &layout, const TNode *tree, Point parent, bool left);

// The picture's size for a tree: 825 x 449 up to four levels; then 30 x 2^L wide up to eight
// levels, and one column of 30 pixels per node (and one spare) from nine on; 70 x L + 30 high
// once that is more than 449.
Size PictureSize(const TNode *tree);

// The height of a picture of this size shrunk to the view's width, keeping its proportions:
// rounded to the nearest integer, halves to even.
int ShrunkHeight(Size picture);

// The step's picture: every node of the tree placed, marked by Key1 or Key2 as visited, or as
// the target when Hit is 1.
TreeLayout LayOutTree(const TNode *tree, std::int32_t Key1, std::int32_t Key2, std::uint8_t Hit);

// The same step in key-order columns whatever its depth, on a picture just large enough: one
// column of 30 pixels per node (and one spare), 70 x L + 30 high. Narrower than the doubling
// layout for all but the fullest trees, so that a tree keeps legible keys on paper.
TreeLayout LayOutTreeInKeyOrder(const TNode *tree, std::int32_t Key1, std::int32_t Key2,
                                std::uint8_t Hit);

// The labels of the places on a step's way (SearchPath in the laid-out tree), each with the
// text `text` gives for its interval: a node's at its centre, and the empty place's where a
// node there would be placed.
std::vector<BoundsLabel> LabelBounds(const TreeLayout &layout, const TNode *tree,
                                     const std::vector<PathPlace> &way,
                                     const std::function<std::string(const KeyInterval &)> &text);
