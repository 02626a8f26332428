#pragma once

#include "StepLook.h"
#include "TreeLayout.h"

#include <cstdint>
#include <optional>
#include <vector>

// How the picture goes over from one drawn step to another, the same for every painter: for a
// time t from 0, the picture before, to 1, the picture after, where each node, key and edge is
// and how opaque each mark is. A node is known by its id: one in both pictures glides from its
// old place to its new one, its edge following its parent (or, when its parent changes, the
// edge from the old parent fading out as the one from the new parent fades in); a new one
// grows in at its place; a removed one shrinks and fades out at its place. A key is known by
// itself: one that moves into another node (a deletion's replacement) travels there on its
// own. Marks (the fill of a visited or target node, the shape marks, the intervals, the
// practice's places, focus ring and answer marks) fade out and in; the focus ring glides when
// both pictures have one. The motion eases in and out.
//
// The frame at t = 1 is the picture after exactly, and the one at t = 0 the picture before.
// Going back is the same transition with the two pictures exchanged: what the frame at t of
// the one draws, the frame at 1 - t of the other draws. Marks with nothing left to show are
// left out.

struct PointF
{
    double x = 0;
    double y = 0;
    friend bool operator==(PointF, PointF) = default;
};

namespace Transition {

// The share of the way done at time t in [0, 1]: slow at both ends, Eased(1 - t) = 1 - Eased(t).
double Eased(double t);

// How long a transition lasts, in milliseconds: FullLength when a step is shown by hand; while
// steps follow each other automatically, `pace` milliseconds apart, 0.6 of the pace, so that
// each step's picture stands whole for a while before the next, and never under ShortestLength.
inline constexpr int FullLength = 250;
inline constexpr int ShortestLength = 60;
int Length(std::optional<int> automaticPace);

struct Node
{
    std::uint32_t id = 0;
    PointF centre;
    // Its edge runs from the bottom of its parent's circle (its own for the root), as
    // StepLook::EdgeStart while the parent is whole, to its centre. While its parent changes, the
    // edge from below the new parent fades in as the one from below the old parent fades out; each
    // edge's opacity is a share of the node's.
    PointF edgeStart;
    double edgeOpacity = 1;
    PointF oldEdgeStart;
    double oldEdgeOpacity = 0;
    double scale = 1;   // of its circle's radius
    double opacity = 1; // of its edges, circle and rings
    Rgb fill;           // the fills of its kind before and after, mixed
    // Its kind after and before: the rings of the one have `kindOpacity` of its opacity, the
    // rings of the other the rest.
    NodeKind kind = NodeKind::Plain;
    NodeKind kindBefore = NodeKind::Plain;
    double kindOpacity = 1;
    friend bool operator==(const Node &, const Node &) = default;
};

struct Key
{
    std::int32_t key = 0;
    PointF corner; // of its text's box, as StepLook::KeyCorner
    double opacity = 1;
    friend bool operator==(const Key &, const Key &) = default;
};

// A mark of a step's picture and how opaque it is.
template <class Mark> struct Fading
{
    Mark mark;
    double opacity = 1;
    friend bool operator==(const Fading &, const Fading &) = default;
};

struct FocusRing
{
    PointF centre; // of the place it is around
    double opacity = 1;
    friend bool operator==(const FocusRing &, const FocusRing &) = default;
};

// A frame: the picture's size and what is drawn, each list in drawing order: the nodes (an
// edge, then its circle), then the keys, the intervals, the empty places, the focus rings and
// the answer marks over them.
struct Frame
{
    Size size;
    std::vector<Node> nodes;
    std::vector<Key> keys;
    std::vector<Fading<StepLook::BoundsText>> bounds;
    std::vector<Fading<OpenPlace>> openPlaces;
    std::vector<FocusRing> focusRings;
    std::vector<Fading<AnswerMark>> answerMarks;
    // The point the view keeps in sight: StepLook::FollowedPoint of the picture after, on its
    // way from that of the picture before when it has one.
    std::optional<PointF> followed;
};

// The frame at time t (clamped to [0, 1]) of the transition between the two pictures. The
// ids of the nodes of each picture differ.
Frame At(const TreeLayout &before, const TreeLayout &after, double t);

} // namespace Transition
