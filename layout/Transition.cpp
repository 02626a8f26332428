#include "Transition.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

using namespace Geometry;

namespace Transition {

double Eased(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

int Length(std::optional<int> automaticPace)
{
    if (!automaticPace)
        return FullLength;
    return std::clamp(int(std::lround(*automaticPace * 0.6)), ShortestLength, FullLength);
}

namespace {

// From a to b by the share e: a itself at 0 and b itself at 1.
double along(double a, double b, double e)
{
    return a + (b - a) * e;
}

PointF along(PointF a, PointF b, double e)
{
    return {along(a.x, b.x, e), along(a.y, b.y, e)};
}

PointF pointF(Point point)
{
    return {double(point.x), double(point.y)};
}

Rgb mixed(Rgb a, Rgb b, double e)
{
    const auto part = [e](std::uint8_t from, std::uint8_t to) {
        return std::uint8_t(std::lround(along(from, to, e)));
    };
    return {part(a.red, b.red), part(a.green, b.green), part(a.blue, b.blue)};
}

// A picture's nodes by their ids and by their keys, and the id of each one's parent.
struct Index
{
    const TreeLayout &layout;
    std::unordered_map<std::uint32_t, std::size_t> byId;
    std::unordered_map<std::int32_t, std::size_t> byKey;
    std::vector<std::uint32_t> parentId; // the node's own for the root

    explicit Index(const TreeLayout &picture) : layout(picture)
    {
        const auto place = [](Point p) { return (std::int64_t(p.x) << 32) ^ std::uint32_t(p.y); };
        std::unordered_map<std::int64_t, std::size_t> byCentre;
        for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
            const PlacedNode &node = layout.nodes[i];
            byId.emplace(node.id, i);
            byKey.emplace(node.key, i);
            byCentre.emplace(place(node.centre), i);
        }
        parentId.reserve(layout.nodes.size());
        for (const PlacedNode &node : layout.nodes) {
            const auto parent = byCentre.find(place(node.parentCentre));
            parentId.push_back(parent == byCentre.end() ? node.id
                                                        : layout.nodes[parent->second].id);
        }
    }

    const PlacedNode *node(std::uint32_t id) const
    {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : &layout.nodes[found->second];
    }
};

// The marks of one kind (intervals, places, answer marks): those only before fade out under
// those after, which fade in unless the picture before had them too.
template <class Mark>
void fadeMarks(const std::vector<Mark> &before, const std::vector<Mark> &after, double e,
               std::vector<Fading<Mark>> &out)
{
    const auto has = [](const std::vector<Mark> &marks, const Mark &mark) {
        return std::find(marks.begin(), marks.end(), mark) != marks.end();
    };
    if (e < 1)
        for (const Mark &mark : before)
            if (!has(after, mark))
                out.push_back({mark, 1 - e});
    for (const Mark &mark : after) {
        const bool stays = has(before, mark);
        if (stays || e > 0)
            out.push_back({mark, stays ? 1 : e});
    }
}

} // namespace

Frame At(const TreeLayout &before, const TreeLayout &after, double t)
{
    const double e = Eased(t);
    const Index was(before), is(after);
    Frame frame;
    frame.size = {int(std::lround(along(before.size.width, after.size.width, e))),
                  int(std::lround(along(before.size.height, after.size.height, e)))};

    // Where each node is now: on its way when it is in both pictures, else at its one place.
    const auto centreNow = [&](std::uint32_t id) {
        const PlacedNode *old = was.node(id), *now = is.node(id);
        if (old && now)
            return along(pointF(old->centre), pointF(now->centre), e);
        return pointF((now ? now : old)->centre);
    };
    // An edge leaves from below its parent's circle, wherever the parent is now and however
    // large: a new node grows, a removed one shrinks.
    const auto below = [&](std::uint32_t parent) {
        const PointF centre = centreNow(parent);
        const bool old = was.node(parent), now = is.node(parent);
        const double scale = old && now ? 1 : now ? e : 1 - e;
        return PointF{centre.x, centre.y + NodeRadius * scale};
    };
    // A node only one picture has: its one edge, all it shows fading with it.
    const auto alone = [&](const PlacedNode &node, std::uint32_t parent, double shown) {
        return Node{node.id, pointF(node.centre),         below(parent), 1,         {}, 0, shown,
                    shown,   StepLook::FillOf(node.kind), node.kind,     node.kind, 1};
    };

    frame.nodes.reserve(before.nodes.size() + after.nodes.size());
    if (e < 1)
        for (std::size_t i = 0; i < before.nodes.size(); ++i)
            if (!is.node(before.nodes[i].id))
                frame.nodes.push_back(alone(before.nodes[i], was.parentId[i], 1 - e));
    for (std::size_t i = 0; i < after.nodes.size(); ++i) {
        const PlacedNode &node = after.nodes[i];
        const std::uint32_t parent = is.parentId[i];
        const auto old = was.byId.find(node.id);
        if (old == was.byId.end()) {
            if (e > 0)
                frame.nodes.push_back(alone(node, parent, e));
            continue;
        }
        const PlacedNode &oldNode = before.nodes[old->second];
        const std::uint32_t oldParent = was.parentId[old->second];
        const bool sameParent = oldParent == parent;
        frame.nodes.push_back(
            {node.id, centreNow(node.id), below(parent), sameParent ? 1 : e, below(oldParent),
             sameParent ? 0 : 1 - e, 1, 1,
             mixed(StepLook::FillOf(oldNode.kind), StepLook::FillOf(node.kind), e), node.kind,
             oldNode.kind, oldNode.kind == node.kind ? 1 : e});
    }

    // Each key from its node's place before to its node's place after, whichever nodes they are.
    const auto cornerOf = [](PointF centre) {
        return PointF{centre.x - TextOffset, centre.y - TextOffset};
    };
    frame.keys.reserve(before.nodes.size() + after.nodes.size());
    if (e < 1)
        for (const PlacedNode &node : before.nodes)
            if (!is.byKey.contains(node.key))
                frame.keys.push_back({node.key, cornerOf(centreNow(node.id)), 1 - e});
    for (const PlacedNode &node : after.nodes) {
        const auto old = was.byKey.find(node.key);
        if (old != was.byKey.end())
            frame.keys.push_back({node.key,
                                  along(pointF(StepLook::KeyCorner(before.nodes[old->second])),
                                        pointF(StepLook::KeyCorner(node)), e),
                                  1});
        else if (e > 0)
            frame.keys.push_back({node.key, cornerOf(centreNow(node.id)), e});
    }

    fadeMarks(StepLook::BoundsTexts(before), StepLook::BoundsTexts(after), e, frame.bounds);
    fadeMarks(before.openPlaces, after.openPlaces, e, frame.openPlaces);
    fadeMarks(before.answerMarks, after.answerMarks, e, frame.answerMarks);

    if (before.focusRing && after.focusRing)
        frame.focusRings.push_back(
            {along(pointF(*before.focusRing), pointF(*after.focusRing), e), 1});
    else if (before.focusRing && e < 1)
        frame.focusRings.push_back({pointF(*before.focusRing), 1 - e});
    else if (after.focusRing && e > 0)
        frame.focusRings.push_back({pointF(*after.focusRing), e});

    if (const std::optional<Point> to = StepLook::FollowedPoint(after)) {
        const std::optional<Point> from = StepLook::FollowedPoint(before);
        frame.followed = along(pointF(from ? *from : *to), pointF(*to), e);
    }
    return frame;
}

} // namespace Transition
