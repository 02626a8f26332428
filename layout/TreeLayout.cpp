/*
 * Turns a binary tree into picture coordinates: the picture's size, then a pre-order list of
 * nodes, each with its centre and its parent's. Trees of up to MaxSlotLevels levels get a layout
 * whose sideways offsets halve at each level; deeper ones get one column per node in key order.
 * Both public layout functions go through layOut, which lets Placing fill the layout's own node
 * list. LabelBounds and ChildCentre then read a finished layout and need the tree it was made
 * from.
 */
#include "TreeLayout.h"

#include <algorithm>
#include <cmath>

using namespace Geometry;

namespace {

struct Placing
{
    std::int32_t Key1;
    std::int32_t Key2;
    std::uint8_t Hit;
    int W;          // the picture's width
    bool keyOrder;  // one column per node in ascending key order
    int columnLeft; // x of the left edge of the first column
    std::vector<PlacedNode> &nodes;

    int columnX(int column) const { return columnLeft + SlotWidth * column + SlotWidth / 2; }

    // Places the subtree's nodes in pre-order. In key order, firstColumn is the column of the
    // subtree's smallest key.
    void place(const TNode *node, Point centre, Point parent, int depth, int firstColumn)
    {
        // Ends the recursion, so the coordinates worked out for a missing child are never used.
        if (!node)
            return;
        // Hit applies to both keys alike: at 1 each marked node is a target, at any other value
        // each is visited.
        const bool marked = node->Key == Key1 || node->Key == Key2;
        const NodeKind kind = !marked    ? NodeKind::Plain
                              : Hit == 1 ? NodeKind::Target
                                         : NodeKind::Visited;
        nodes.push_back({node->Key, kind, centre, parent, node->Id});

        const TNode *left = node->Left.get();
        const TNode *right = node->Right.get();
        int leftX = 0, rightX = 0, rightFirst = 0;
        if (keyOrder) {
            // A subtree's root stands after its whole left subtree. With firstColumn 0 and a left
            // subtree of 3 nodes, whose own left has 1, the left child takes column 1, this node
            // column 3, and the right subtree starts at 4.
            leftX = left ? columnX(firstColumn + NodeCount(left->Left.get())) : 0;
            rightFirst = firstColumn + NodeCount(left) + 1;
            rightX = right ? columnX(rightFirst + NodeCount(right->Left.get())) : 0;
        } else {
            // At W = 800 the root's children lie 200 to either side, theirs 100, then 50.
            const int offset = W / (1 << (depth + 2));
            leftX = centre.x - offset;
            rightX = centre.x + offset;
        }
        const int childY = centre.y + LevelStep;
        place(left, {leftX, childY}, centre, depth + 1, firstColumn);
        place(right, {rightX, childY}, centre, depth + 1, rightFirst);
    }
};

} // namespace

Size PictureSize(const TNode *tree)
{
    const int levels = TreeLevels(tree);
    const int height = std::max(ViewHeight, LevelStep * levels + 30);
    if (levels <= MaxSlotLevels) {
        // The power of two in floating point, rounded: exact for these levels.
        const auto width = std::llround(SlotWidth * std::pow(2.0, levels));
        return {std::max(ViewWidth, int(width)), height};
    }
    // The extra column leaves half a slot free at either side.
    return {std::max(ViewWidth, SlotWidth * (NodeCount(tree) + 1)), height};
}

int ShrunkHeight(Size picture)
{
    const double shrink = double(picture.width) / ViewWidth;
    // The height at the scale that makes the width ViewWidth: a picture twice that wide and 600
    // high gives 300.
    return int(std::lrint(picture.height / shrink));
}

namespace {

TreeLayout layOut(const TNode *tree, std::int32_t Key1, std::int32_t Key2, std::uint8_t Hit,
                  Size size, bool keyOrder)
{
    TreeLayout layout;
    layout.size = size;
    if (!tree)
        return layout;
    const int count = NodeCount(tree);
    Placing placing{Key1, Key2, Hit, layout.size.width, keyOrder, 0, layout.nodes};
    layout.nodes.reserve(std::size_t(count));
    int rootX = layout.size.width / 2;
    if (keyOrder) {
        placing.columnLeft = (layout.size.width - SlotWidth * count) / 2;
        rootX = placing.columnX(NodeCount(tree->Left.get()));
    }
    // The root is its own parent; Transition's Index finds parents by this point and so gives the
    // root its own id.
    placing.place(tree, {rootX, RootY}, {rootX, RootY}, 0, 0);
    // Only Key1 sets the focus, an index into the pre-order list; without a match it keeps its
    // default.
    for (std::size_t i = 0; i < layout.nodes.size(); ++i)
        if (layout.nodes[i].key == Key1)
            layout.focus = int(i);
    return layout;
}

} // namespace

TreeLayout LayOutTree(const TNode *tree, std::int32_t Key1, std::int32_t Key2, std::uint8_t Hit)
{
    return layOut(tree, Key1, Key2, Hit, PictureSize(tree), TreeLevels(tree) > MaxSlotLevels);
}

TreeLayout LayOutTreeInKeyOrder(const TNode *tree, std::int32_t Key1, std::int32_t Key2,
                                std::uint8_t Hit)
{
    // Fits the tree closely, with no minimum from the view's size.
    const Size size{SlotWidth * (NodeCount(tree) + 1), LevelStep * TreeLevels(tree) + RootY};
    return layOut(tree, Key1, Key2, Hit, size, true);
}

std::vector<BoundsLabel> LabelBounds(const TreeLayout &layout, const TNode *tree,
                                     const std::vector<PathPlace> &way,
                                     const std::function<std::string(const KeyInterval &)> &text)
{
    const auto centreOf = [&layout](std::int32_t key) -> const Point * {
        for (const PlacedNode &node : layout.nodes)
            if (node.key == key)
                return &node.centre;
        return nullptr;
    };
    std::vector<BoundsLabel> labels;
    for (const PathPlace &place : way) {
        if (place.key != NoKey) {
            // A key the layout lacks gets no label.
            if (const Point *centre = centreOf(place.key))
                labels.push_back({*centre, true, place.interval, text(place.interval)});
            continue;
        }
        const Point *parent = centreOf(place.parent);
        if (!parent) // the empty tree: no picture to write in
            continue;
        labels.push_back({ChildCentre(layout, tree, *parent, place.left), false, place.interval,
                          text(place.interval)});
    }
    return labels;
}

Point ChildCentre(const TreeLayout &layout, const TNode *tree, Point parent, bool left)
{
    // Half its parent's offset in the doubling layout, between the parent's column and the next
    // in key order.
    const int depth = (parent.y - RootY) / LevelStep;
    // Must match the offset in Placing::place. In key order nodes stand mid-column, so half a slot
    // lands on a column's border, where no node is centred.
    const int offset =
        TreeLevels(tree) > MaxSlotLevels ? SlotWidth / 2 : layout.size.width / (1 << (depth + 2));
    return {parent.x + (left ? -offset : offset), parent.y + LevelStep};
}
