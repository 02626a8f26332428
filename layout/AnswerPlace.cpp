/*
 * Finds where answer places are drawn, which one a point hits and where the focus ring goes next.
 * Hit testing and focus moves both flatten the picture into one list of candidates, nodes first
 * and then open places, and keep the one with the least distance or score. ShowPlace is the one
 * function here that changes the picture: a place it adds becomes a candidate for later calls.
 */
#include "AnswerPlace.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

std::optional<Point> CentreOf(const TreeLayout &picture, const AnswerPlace &place)
{
    if (place.node != NoKey) {
        for (const PlacedNode &node : picture.nodes)
            if (node.key == place.node)
                return node.centre;
        return std::nullopt;
    }
    for (const OpenPlace &open : picture.openPlaces)
        if (open.parent == place.parent && open.left == place.left)
            return open.centre;
    return std::nullopt;
}

std::optional<Point> ShowPlace(TreeLayout &picture, const TNode *shown, const AnswerPlace &place)
{
    if (place.node != NoKey)
        return CentreOf(picture, place);
    Point centre{picture.size.width / 2, Geometry::RootY}; // the empty tree's root place
    if (place.parent != NoKey) {
        const std::optional<Point> parent = CentreOf(picture, NodePlace(place.parent));
        if (!parent)
            return std::nullopt;
        centre = ChildCentre(picture, shown, *parent, place.left);
    }
    // With no slack, a circle whose centre is within a node's radius counts as drawn already, so
    // showing the same place twice adds it once.
    if (!PlaceAt(picture, centre, 0)) {
        picture.openPlaces.push_back({place.parent, place.left, centre});
        // Room below the place for its circle.
        picture.size.height = std::max(picture.size.height, centre.y + 2 * Geometry::NodeRadius);
    }
    return centre;
}

namespace {

struct Candidate
{
    AnswerPlace place;
    Point centre;
};

std::vector<Candidate> candidatesOf(const TreeLayout &picture)
{
    std::vector<Candidate> all;
    all.reserve(picture.nodes.size() + picture.openPlaces.size());
    for (const PlacedNode &node : picture.nodes)
        all.push_back({NodePlace(node.key), node.centre});
    for (const OpenPlace &open : picture.openPlaces)
        all.push_back({EmptyPlace(open.parent, open.left), open.centre});
    return all;
}

// Left squared, since comparing distances needs no root; long long keeps the products from
// overflowing an int.
long long squaredDistance(Point a, Point b)
{
    const long long dx = a.x - b.x;
    const long long dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

std::optional<AnswerPlace> PlaceAt(const TreeLayout &picture, Point point, int slack)
{
    const long long reach = Geometry::NodeRadius + slack;
    std::optional<AnswerPlace> nearest;
    // The reach itself is the first distance to beat, and equality passes, so a point on the rim
    // still hits. At equal distances the later candidate wins, thus an open place over a node.
    long long best = reach * reach;
    for (const Candidate &c : candidatesOf(picture)) {
        const long long d = squaredDistance(c.centre, point);
        if (d <= best) {
            best = d;
            nearest = c.place;
        }
    }
    return nearest;
}

std::optional<AnswerPlace> MoveFocus(const TreeLayout &picture, std::optional<AnswerPlace> from,
                                     FocusMove move)
{
    const std::vector<Candidate> all = candidatesOf(picture);
    if (all.empty())
        return std::nullopt;
    // A focus whose place is not in the picture is treated like no focus.
    const auto at = std::find_if(all.begin(), all.end(),
                                 [&](const Candidate &c) { return from && c.place == *from; });
    if (at == all.end()) // nothing focused yet: the topmost place, the root's
        return std::min_element(
                   all.begin(), all.end(),
                   [](const Candidate &a, const Candidate &b) { return a.centre.y < b.centre.y; })
            ->place;
    const Point here = at->centre;
    const bool across = move == FocusMove::Left || move == FocusMove::Right;
    const Candidate *best = nullptr;
    long long bestScore = std::numeric_limits<long long>::max();
    for (const Candidate &c : all) {
        const int dx = c.centre.x - here.x;
        const int dy = c.centre.y - here.y;
        bool ahead = false;
        long long score = 0;
        if (across) {
            // The nearest place on that side, on the same level before any other.
            ahead = move == FocusMove::Left ? dx < 0 : dx > 0;
            // A place 300 across on the same level scores 300, while one 10 across and 40 down
            // scores 1000000 + 10 + 40000 = 1040010 and loses.
            score = (dy == 0 ? 0 : 1000000LL) + std::abs(dx) + std::abs(dy) * 1000LL;
        } else {
            // The nearest place across on the nearest level that way.
            ahead = move == FocusMove::Up ? dy < 0 : dy > 0;
            // Height outweighs width: 40 down and 200 across scores 40000200, less than 80000000
            // for a place 80 straight down.
            score = std::abs(dy) * 1000000LL + std::abs(dx);
        }
        if (ahead && score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    // With nothing ahead in that direction the focus stays where it is.
    return best ? best->place : at->place;
}
