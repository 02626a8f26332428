#pragma once

#include "TreeLayout.h"

#include <optional>

// Where practice's answers are in a picture: the places a student can answer with, the one a
// click or a tap finds, and how the keyboard's focus ring moves between them.

// A place the student can answer with: a node, or an empty link below one (the root's place in
// an empty tree).
struct AnswerPlace
{
    std::int32_t node = NoKey;   // the node's key; NoKey for an empty place
    std::int32_t parent = NoKey; // an empty place's node above it, NoKey for the root's place
    bool left = false;           // an empty place is its parent's left link
    friend bool operator==(const AnswerPlace &, const AnswerPlace &) = default;
};

inline AnswerPlace NodePlace(std::int32_t key)
{
    return {key, NoKey, false};
}

inline AnswerPlace EmptyPlace(std::int32_t parent, bool left)
{
    return {NoKey, parent, left};
}

// Where the place is drawn in the picture; none when it is not there.
std::optional<Point> CentreOf(const TreeLayout &picture, const AnswerPlace &place);

// Where the place is in the picture of the tree `shown`: a node's centre; an empty place's where
// its node would be, added to the picture's open places (and its height grown to hold it) when
// it is not drawn yet. None when the place's node above it is not in the picture.
std::optional<Point> ShowPlace(TreeLayout &picture, const TNode *shown, const AnswerPlace &place);

// The node or offered empty place whose circle, grown by `slack` pixels, holds the point;
// the nearest when several do.
std::optional<AnswerPlace> PlaceAt(const TreeLayout &picture, Point point, int slack);

// The arrow keys move the focus ring between the places of the picture: left and right to the
// next place across, up and down to the nearest place on the level above or below.
enum class FocusMove
{
    Left,
    Right,
    Up,
    Down,
};

// The place the focus goes to from `from` (none: the root's place first).
std::optional<AnswerPlace> MoveFocus(const TreeLayout &picture, std::optional<AnswerPlace> from,
                                     FocusMove move);
